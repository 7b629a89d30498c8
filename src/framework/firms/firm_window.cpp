#include "framework/firms/firm_window.h"

#include "framework/db/practice.h"
#include "framework/firms/zibfirma.h"
#include "framework/sys/files.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/look.h"
#include "platform/widgets/splitter.h"

#include <QLabel>
#include <QStatusBar>

namespace zepir {
namespace {

constexpr char kPracticeApplication[] = "ZEPIR";

QString numberOrNothing(int number)
{
    return number == 0 ? QString() : QString::number(number);
}

/// Only the practice's own application has kind texts; another product's firm shows none.
QString kindOf(const Firm& firm)
{
    if (firm.aplikace.trimmed().compare(kPracticeApplication, Qt::CaseInsensitive) != 0)
        return {};
    return firm.zepirtype == "P" ? "Vol" : firm.zepirtype == "D" ? "Kor" : " ? ";
}

struct Detail {
    const char* name;
    const char* tip;
    QString (*text)(const Firm&);
    int stretch = 0; ///< a long text is shortened rather than widen the window
    Qt::TextElideMode shortened = Qt::ElideRight;
};

const Detail kDetails[] = {
    {"datapath", "Cesta k datům je ", [](const Firm& firm) { return firm.datapath; }, 5, Qt::ElideMiddle},
    {"zepirtype", "Typ dat", kindOf},
    {"poznamka", "Info o firmě", [](const Firm& firm) { return firm.poznamka.trimmed(); }, 1},
    {"zpracrok", "Rok dat", [](const Firm& firm) { return numberOrNothing(firm.zpracrok); }},
    {"verzedat", "Verze dat", [](const Firm& firm) { return firm.verzedat; }},
    {"varianta", "Varianta dat", [](const Firm& firm) { return numberOrNothing(firm.varianta); }},
};

} // namespace

FirmWindow::FirmWindow(const QString& name, const QString& title)
    : zibdialog(name, title), splitter(body().fill(new Splitter(*this, Qt::Horizontal, 0.1, 0.9))),
      strom(splitter.first().fill(new zibstrom)), side(splitter.second())
{
    makeModal(false);
    setOpeningSize(860, 440);
    addStatusBar();
    connect(&strom, &QTreeWidget::currentItemChanged, this, [this] { refresh(); });
}

void FirmWindow::reload(int selectedId, FirmCache cache)
{
    if (std::optional<FirmList> list = dejfirmy(cache)) {
        strom.init_faze2(std::move(*list));
        strom.select(selectedId);
    }
    strom.setFocus();
}

void FirmWindow::addLogo(Panel& panel)
{
    const auto logo = [this] {
        const QString own = selectedFirm() ? selectedFirm()->bitmapa.trimmed() : QString();
        return own.isEmpty() || own.endsWith(kEmptyLogo, Qt::CaseInsensitive) ? sys_dej_img("vitejtex.svg") : own;
    };
    panel.stretch();
    Panel& centred = panel.row();
    centred.stretch();
    zibfirma(centred, logo, {300, 200});
    centred.stretch();
    panel.stretch();
}

void FirmWindow::addStatusBar()
{
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    for (const Detail& detail : kDetails) {
        auto* caption = new QLabel(QString(detail.tip) + ':');
        setTextColour(caption, look::kMutedText);
        bar->addWidget(caption);
        QLabel* label = detail.stretch ? new ElidedLabel(detail.shortened) : new QLabel;
        label->setObjectName(detail.name);
        label->setTextFormat(Qt::PlainText);
        label->setContentsMargins(0, 0, look::kSpacing, 0);
        bar->addWidget(label, detail.stretch);
        onRefresh(label, [this, caption, label, &detail] {
            const Firm* firm = selectedFirm();
            const QString tip = detail.tip;
            label->setText(firm ? detail.text(*firm) : QString());
            caption->setVisible(detail.stretch == 0 && !label->text().isEmpty());
            label->setToolTip(!firm ? QString() : tip.endsWith(' ') ? tip + label->text() : tip);
        });
    }
    body().add(bar);
}

} // namespace zepir
