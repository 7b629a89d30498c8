#include "framework/menu/frmslofra.h"

#include "framework/db/dbcontrol.h"

namespace zepir {

frmslofra::frmslofra()
    : frmhlav("frmslofra", "Nastavení slovníčků frází"), slonaz_(open<SLONAZ>(commonDatabase())),
      slofra_(open<SLOFRA>(commonDatabase()))
{
    setHelpContextId(920400);
    makeModal(true);
    using enum AgendaAction;
    actions.withdraw({pridejh, vymazh, hledej, suma, tisk, vyber, copydok, mmedia});

    Zibpgf1.setTabText(kListPage, "Seznam slovníků");
    Zibpgf1.setTabText(kCardPage, "Karta slovníku");
    zibgrd& list = Zibgrd1();
    list.column("Číslo", SLONAZ::id);
    list.column("Název slovníku", SLONAZ::nazev).chars(40);

    Page2.display("Pořadí", {slonaz_, SLONAZ::id}).named("txtId");
    txtNazev_ = &Page2.field("Název", {slonaz_, SLONAZ::nazev}).named("txtNazev").hint("Název slovníku.");

    Panel& phrases = addPage("Úprava frází");
    Panel& heading = phrases.row("Slovník");
    heading.display("", {slonaz_, SLONAZ::id}).named("txtSlovnikId");
    heading.display("", {slonaz_, SLONAZ::nazev}).named("txtSlovnikNazev");
    grdFraze_ = &addLineGrid(phrases, slofra_, "grdFraze");
    grdFraze_->column("Fráze", SLOFRA::fraze).chars(60).editor();

    slonaz_.setOrder(SLONAZ::tags::id);
    slofra_.setOrder(SLOFRA::tags::fraze);
    slonaz_.first();
    followDictionary();
}

void frmslofra::followDictionary()
{
    const int dictionary = slonaz_.eof() ? 0 : slonaz_[SLONAZ::id];
    if (dictionary == shownDictionary_)
        return;
    shownDictionary_ = dictionary;
    slofra_.setRowTest([dictionary](const Record& phrase) { return phrase[SLOFRA::id_hlava] == dictionary; });
    slofra_.first();
}

void frmslofra::pohyb()
{
    followDictionary();
    frmhlav::pohyb();
}

void frmslofra::pageActivated()
{
    setdbe(activePage() == kPhrasePage ? &slofra_ : nullptr);
    pohyb();
    if (activePage() == kPhrasePage)
        slofra_.setOrder(SLOFRA::tags::fraze);
    if (luloz() && activePage() == kCardPage)
        txtNazev_->focus();
    else if (activePage() == kPhrasePage)
        grdFraze_->setFocus();
}

bool frmslofra::pridejv()
{
    if (activePage() != kPhrasePage || slonaz_.eof() || !commit())
        return false;
    appendWithId(slofra_);
    // The practice's counter of ids does not know the phrases that other practices of the data source added.
    int highest = 0;
    for (const Record& phrase : slofra_.allRows())
        if (phrase.recno() != slofra_.recno())
            highest = std::max(highest, phrase.get<int>("id"));
    if (slofra_[SLOFRA::id] <= highest)
        slofra_.set(SLOFRA::id, highest + 1);
    edit_.lpridanov = true;
    pridef();
    if (!luloz() && !zmena())
        return false;
    pohyb();
    grdFraze_->focusColumn(*grdFraze_->columns().front());
    return true;
}

void frmslofra::pridef()
{
    if (&aktalias() == &slofra_ && lpridanov())
        slofra_.set(SLOFRA::id_hlava, slonaz_[SLONAZ::id]);
}

bool frmslofra::zmena()
{
    if (!frmhlav::zmena())
        return false;
    if (lpridanov() && activePage() == kPhrasePage)
        grdFraze_->focusColumn(*grdFraze_->columns().front());
    return true;
}

} // namespace zepir
