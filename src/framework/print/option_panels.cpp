#include "framework/print/option_panels.h"

#include "framework/config/print_memory.h"
#include "framework/context/settings.h"
#include "framework/ui/dialogs/tool_windows.h"
#include "platform/report/page_view.h"

namespace zepir {
namespace {

constexpr char kBackground[] = "LCHKBACKGROUND";
constexpr char kPagesPerSheet[] = "CCMBPAGESPERSH";
constexpr char kZoom[] = "CCMBZOOMFACTOR";

QString rememberedChoice(const QString& report, const char* key, const QStringList& choices)
{
    const QString stored = as<QString>(dejdlgtisk(report, key).value_or(QString()));
    return choices.contains(stored) ? stored : choices.front();
}

} // namespace

cntprnpreview::cntprnpreview(Panel& panel, QString report, bool llBackground) : lcTemplate(std::move(report))
{
    if (!aplconfig.lZibPrinting2014()) {
        cntprnpreview_old(panel);
        return;
    }
    background_ = llBackground && as<bool>(dejdlgtisk(lcTemplate, kBackground).value_or(false));
    pagesPerSheet_ = rememberedChoice(lcTemplate, kPagesPerSheet, pagesPerSheetChoices());
    zoom_ = rememberedChoice(lcTemplate, kZoom, zoomChoices());

    panel.text("Náhled dokumentu").heading();
    firstControl_ = &panel.check("Souběžné prohlížení ", background_)
                         .named("zibchkbackground")
                         .readOnlyIf([llBackground] { return !llBackground; })
                         .bubbleTip("Zaškrtnutím této volby budete moci souběžně prohlížet výstupní dokument spolu s "
                                    "evidencí nebo jinými tiskovými dokumenty.");
    panel.combo("Forma zobrazení :", pagesPerSheet_, pagesPerSheetChoices())
        .named("cmbpagespersheet")
        .chars(14)
        .bubbleTip(
            "Můžete si zvolit i jinou formu zobrazení dokumentu, například více stránek vedle sebe anebo i nad sebou.");
    panel.combo("Přizpůsobení :", zoom_, zoomChoices())
        .named("cmbzoomfactor")
        .chars(14)
        .bubbleTip("Zvolte si, zda dokument bude využívat celou šířku zobrazovacího okna, anebo zda jej chcete "
                   "zobrazovat po celých stránkách.");
}

void cntprnpreview::remember() const
{
    if (!firstControl_)
        return;
    ulozdlgtisk(lcTemplate, kBackground, background_);
    ulozdlgtisk(lcTemplate, kPagesPerSheet, pagesPerSheet_);
    ulozdlgtisk(lcTemplate, kZoom, zoom_);
}

PreviewOptions cntprnpreview::options(const QString& caption) const
{
    if (!firstControl_)
        return {true, "1x1", PageView::kWholePage, caption};
    return {!background_, pagesPerSheet_, zoomOf(zoom_), caption};
}

cntprnprint::cntprnprint(Panel& panel)
{
    panel.text("Vytisknout dokument").heading();
    firstControl_ = &panel.spin("Počet kopií:", spnPocet, 1, 1000).named("spnPocet");
    panel.radio("Rozsah stránek :", Zibopgrange, {"všechny ", "interval (od-do)"})
        .named("Zibopgrange")
        .horizontal()
        .optionHint(1, "všechny stránky dokumentu");
    Panel& interval = panel.row(" ").enabledIf([this] { return Zibopgrange == Range::Interval; });
    interval.spin("od", spn_Od, 1, 9999).named("spn_Od");
    interval.spin("do", spn_Do, 1, 9999).named("spn_Do");
    panel.check("před tiskem nastavit tiskárnu", Zibchkprompt)
        .named("Zibchkprompt")
        .hint("Zobrazí dialog s nastavením vlastností tiskárny");
}

} // namespace zepir
