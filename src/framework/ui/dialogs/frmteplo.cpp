#include "framework/ui/dialogs/frmteplo.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/zibkostka.h"
#include "framework/ui/base/progress_bar.h"
#include "framework/ui/dialogs/operation_result.h"
#include "platform/core/clock.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/notice.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScopeGuard>

namespace zepir {
namespace {

using namespace std::chrono_literals;

constexpr int kCells = 40;
constexpr auto kDrawInterval = 60ms;

int percentOf(qint64 done, qint64 total)
{
    return total > 0 ? int((done * 200 + total) / (total * 2)) : 100;
}

} // namespace

frmteplo::frmteplo(const QString& name, const QString& title, int nPocetTeplo) : zibfrm(name, title)
{
    makeModal(false);
    setOpeningSize(480, 0);
    Panel& line = body().row();
    line.add(new zibkostka(&line)).ncisloavi = 2;
    Panel& bars = line.column();
    addBar(bars, bars_[0], "bar1");
    if (nPocetTeplo > 1) {
        bars.separator();
        addBar(bars, bars_[1], "bar2");
    }
}

void frmteplo::addBar(Panel& panel, const Bar& bar, const QString& name)
{
    // Labels of their own, as the window must not change its size with their texts.
    const auto addLabel = [&](const char* suffix) {
        QLabel* label = &panel.add(new ElidedLabel(Qt::ElideRight, &panel));
        label->setObjectName(name + suffix);
        return label;
    };
    QLabel* above = addLabel("_nad");
    s_therm* cells = &panel.add(new s_therm(kCells, &panel));
    QLabel* below = addLabel("_pod");
    cells->setObjectName(name);
    onRefresh(cells, [=, &bar] {
        above->setText(bar.above.isEmpty() ? "Počítám. Čekejte..." : bar.above);
        cells->go(bar.percent * kCells / 100);
        below->setText(bar.below.isEmpty() ? QString("Hotovo: %1 %").arg(bar.percent) : bar.below);
    });
}

bool frmteplo::run(Action work)
{
    work_ = std::move(work);
    showModal();
    return lRetVal;
}

void frmteplo::Vypocet()
{
    if (work_)
        work_();
}

void frmteplo::showModal()
{
    if (std::exchange(running_, true))
        return;
    const auto end = qScopeGuard([this] {
        running_ = false;
        hide();
        tblrevert();
        sysunlock();
    });
    lRetVal = true;
    showOverActiveWindow();
    repaintWindows();
    Vypocet();
    store();
}

void frmteplo::store()
{
    if (tblupdate())
        return;
    giveUp();
    msg::info("Nepodařilo se uložit změny!", "Chyba");
}

void frmteplo::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!running_);
}

void frmteplo::draw(Bar& bar, const QString& above, const QString& below, int percent)
{
    // A bar that comes to its end is drawn at once, so that none is left short when its job ends.
    const bool completes = percent >= 100 && bar.percent < 100;
    bar = {above, below, std::clamp(percent, 0, 100)};
    if (!completes && lastDrawn_ && Clock::ticks() - *lastDrawn_ < kDrawInterval)
        return;
    refresh();
    repaintWindows();
    lastDrawn_ = Clock::ticks();
}

void frmteplo::kresliteplo(const QString& lcTextNad, const QString& lcTextPod, const Decimal& percent)
{
    draw(bars_[0], lcTextNad, lcTextPod, percent.rounded().toInt());
}

void frmteplo::kresliteplo(const QString& lcTextNad, qint64 done, qint64 total)
{
    draw(bars_[0], lcTextNad, {}, percentOf(done, total));
}

void frmteplo::kresliteplo2(const QString& lcTextNad, const QString& lcTextPod, const Decimal& percent)
{
    draw(bars_[1], lcTextNad, lcTextPod, percent.rounded().toInt());
}

void frmteplo::kresliteplo2(const QString& lcTextNad, qint64 done, qint64 total)
{
    draw(bars_[1], lcTextNad, {}, percentOf(done, total));
}

void frmteplo::finish(const QString& first, const QString& second)
{
    bars_[0] = {first, {}, 100};
    bars_[1] = {second, {}, 100};
    refresh();
    Clock::pause(500ms);
    if (nPocChyb != 0)
        chyba(nPocChyb);
}

void frmteplo::giveUp()
{
    hide();
    lRetVal = false;
    oApp.oPub.set(publics::lRetVal, false);
}

void frmteplo::zapisakci(const QString& action)
{
    logRow_.emplace(action);
}

OperationLogRow& frmteplo::logRow()
{
    if (!logRow_)
        zapisakci("Nespecifikovaná akce ");
    return *logRow_;
}

void frmteplo::zapistextchyby(const QString& line)
{
    logRow().addLine(line);
}

void frmteplo::chyba(int errors)
{
    logRow().setErrorCount(errors);
    hide();
    oApp.oPub.set(publics::nAktId, logRow().id());
    showOperationResult(logRow().read());
}

} // namespace zepir
