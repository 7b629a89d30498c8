#include "framework/selection/frmfulltext.h"

#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/selection/fulltext.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>

namespace zepir {
namespace {

// How often the keyboard is looked at while rows are indexed.
constexpr int kRowsBetweenLooks = 500;
const QString kTitle = "Fulltextové indexování";

QString longDate(QDate date)
{
    return date.isValid() ? QLocale(QLocale::Czech).toString(date, "d. MMMM yyyy") : QString();
}

} // namespace

frmfulltext::frmfulltext(const QString& text) : frmteplo("frmfulltext", text.isEmpty() ? "Tvorba fulltextu..." : text)
{
    body().text("Klávesou ESC přerušíte indexaci").named("lblKlavesa");
}

bool frmfulltext::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escape_ = true;
        return true;
    }
    return frmteplo::eventFilter(watched, event);
}

bool frmfulltext::break_it()
{
    if (!std::exchange(escape_, false))
        return false;
    return msg::lanone("Přerušit tvorbu fulltext indexu?", true, "Prosím, odpovězte!");
}

bool frmfulltext::do_it()
{
    const QDate last = firconfig.dZibFullTextDatum();
    // Without an index there is no date to name, and the question then comes after what is told.
    const QString question =
        last.isValid() ? "Přejete si spustit fulltextové indexování,\nIndex byl naposledy vytvořen " + longDate(last)
                       : QString("Fulltextový index dosud nebyl vytvořen.\nPřejete si spustit fulltextové indexování?");
    if (!msg::lanone(question, false, kTitle))
        return false;
    return rebuild();
}

bool frmfulltext::rebuild()
{
    bool built = false;
    run([&] {
        cusfulltext builder(practiceDatabase());
        qint64 total = 0;
        qint64 done = 0;
        builder.zobraz_soucet = [&](qint64 rows) { total = rows; };
        builder.zobraz_zaznam = [&] { kresliteplo({}, ++done, total); };
        builder.break_it = [&] {
            if (done % kRowsBetweenLooks == 0) {
                qApp->installEventFilter(this);
                QCoreApplication::processEvents();
                qApp->removeEventFilter(this);
            }
            return break_it();
        };
        builder.betweenPortions = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        built = builder.indexuj_databazi();
        if (!built) {
            giveUp();
            return;
        }
        firconfig.dZibFullTextDatum.save(Clock::today()).orThrow();
        finish("Fulltextový index je vytvořen.");
    });
    if (built)
        msg::info("Fulltextový index byl vytvořen.", kTitle);
    return built;
}

void ind_full()
{
    // The index is the practice's, as are the indexes that its menu's other maintenance rebuilds.
    if (!uziprava.lZibIndexovani()) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return;
    }
    frmfulltext().do_it();
}

} // namespace zepir
