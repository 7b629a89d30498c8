#include "practice/addressbook/countries.h"

#include "framework/context/picker.h"
#include "framework/ui/kody/cursors.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

constexpr char kCaption[] = "Číselník zemí";

QString given(const prenosy& transfer, const QString& property)
{
    const auto found = transfer.row.find(property);
    return found == transfer.row.end() ? QString() : toDisplay(found->second).trimmed();
}

} // namespace

frmCisZemi::frmCisZemi(prenosy* oParametry) : frmhlav("frmCisZemi", kCaption)
{
    cpristup = &uprava.iZibCisel;
    setHelpContextId(507330);
    actions.withdraw({AgendaAction::mmedia});

    zibgrd& list = Zibgrd1();
    list.column(CISZEMI::stat).chars(30);
    list.column(CISZEMI::kod2);
    list.column(CISZEMI::kod3);
    list.column(CISZEMI::telefon);
    list.column(CISZEMI::eu);

    txtStat_ = &Page2.field("Stát", {ciszemi_, CISZEMI::stat}).named("txtStat").hint("Název státu.");
    Page2.field("Mezinárodní název", {ciszemi_, CISZEMI::stat_mezin}).named("txtStat_mezin").hint("Anglický název.");
    Page2.field("Kód 2místný", {ciszemi_, CISZEMI::kod2}).named("txtKod2").hint("Kód země.").upperCase();
    Page2.field("Kód 3místný", {ciszemi_, CISZEMI::kod3}).named("txtKod3").hint("Číselný kód země.");
    Page2.field("Telefon", {ciszemi_, CISZEMI::telefon}).named("txtTelefon").hint("Mezinárodní předvolba.");
    Page2.check("Člen EU", {ciszemi_, CISZEMI::eu}).named("chkEu");
    Page2.field("EU DIČ", {ciszemi_, CISZEMI::eudic}).named("txtEudic").hint("Předpona DIČ v EU.");

    ciszemi_.setOrder(CISZEMI::tags::stat);
    if (!oParametry) {
        ciszemi_.first();
        return;
    }
    oParametry->lRet = false;
    makePicker("Vyhledejte stát:", [oParametry](const Record& country) {
        oParametry->lRet = true;
        oParametry->nId = country[CISZEMI::id];
        oParametry->row["cZapisStat"] = country[CISZEMI::stat];
        oParametry->row["cZapisKod2"] = country[CISZEMI::kod2];
        oParametry->row["cZapisUto"] = country[CISZEMI::telefon];
    });
    setCancelButton(buttons().button("Storno", [this] { fkonec(); }).named("cmdZrus1"));
    const QString code = given(*oParametry, "cDejKod2");
    const QString name = given(*oParametry, "cDejStat");
    if (!code.isEmpty() && ciszemi_.seek(CISZEMI::tags::kod2, KeyValues(code)))
        return;
    if (name.isEmpty() || !ciszemi_.seekNearest(name))
        ciszemi_.first();
}

bool frmCisZemi::validace()
{
    if (ciszemi_[CISZEMI::stat].trimmed().isEmpty()) {
        msg::varovani("Název státu nemůže být prázdný!", kCaption);
        txtStat_->focus();
        return false;
    }
    return true;
}

} // namespace zepir
