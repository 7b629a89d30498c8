#include "practice/codelists/code_list_form.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "tables/karta.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"

namespace zepir {
namespace {

void layOutAddress(const Card& address)
{
    address.box("Adresát", POJISTOV::jmeno, "Adresa - název.");
    address.box("Ulice", POJISTOV::nazev, "Adresa - ulice.");
    address.box("Místo", POJISTOV::adr1, "Adresa - místo.");
    address.box("PSČ", POJISTOV::psc, "Adresa - PSČ.").upperCase();
    address.box("Místo 2", POJISTOV::adr2, "Adresa - místo2.");
    address.box("Telefon", POJISTOV::telefon);
}

void layOutBilling(const Card& billing)
{
    billing.box("Sazba za bod", POJISTOV::bod).mask("9.99");
    if (!LicZepir("D"))
        billing.box("Sazba Kč/Km", POJISTOV::sazbakm).mask("9999.99");
    billing->spin("Doba splatnosti faktur", billing.of(POJISTOV::dobasplat), 0, 99).unit("dnů");
    billing->check("V hlavičkách účtů jako IČP používat IČZ", billing.of(POJISTOV::iczjeicp));
    const Choices prescriptionForms = {
        {QString(), "(nepřiřazen)"}, {QString("3"), "Recept VZP-10/2009"}, {QString("6"), "Průvodka eReceptu"}};
    billing->combo("Formulář receptu", billing.of(POJISTOV::recept), prescriptionForms).lzeprazdne();
    billing->check("Tisk do formuláře", billing.of(POJISTOV::recdoform))
        .hint("Tisk přřazeného receptu do předtištěného formuláře nebo na bílý papír?");
}

void layOut(CodeListForm& form)
{
    form.toolbar().withdraw({AgendaAction::copydok});
    zibgrd& list = form.Zibgrd1();
    list.column("Kód", POJISTOV::kod);
    list.column("Název", POJISTOV::naz).chars(50);
    list.column("Sazba/bod", POJISTOV::bod);

    const Card card = form.card();
    form.codeBox(card, "Kód pojišťovny");
    card.box("Název", POJISTOV::naz);
    const Card groups = card.row();
    layOutAddress(groups.group("Adresa"));
    layOutBilling(groups.group("Vyúčtování a recepty"));
}

/// The cards and the open accounts that name the insurer: its code may not go from under them.
Status inUse(const Database& database, const Record& insurer)
{
    const QString code = insurer.get<QString>("kod");
    if (code.trimmed().isEmpty())
        return {};
    const qint64 cards = database.matching(KARTA::hpoj, code).count();
    const qint64 accounts = database.matching(UCTY::hukl, "").matching(UCTY::hpoj, code).count();
    QStringList users;
    if (cards > 0)
        users << QString("karty pacientů: %1").arg(cards);
    if (accounts > 0)
        users << QString("otevřené účty: %1").arg(accounts);
    if (users.isEmpty())
        return {};
    return Error{0, QString("Pojišťovnu %1 nelze vymazat, protože ji používají %2. Nejprve jim zapište jinou "
                            "pojišťovnu.")
                        .arg(code.trimmed(), users.join(" a "))};
}

} // namespace

CodeList pojistov()
{
    return {
        .name = "Pojistov",
        .table = POJISTOV::definition(),
        .caption = "Číselník pojišťoven",
        .pickCaption = "Vyhledejte pojišťovnu:",
        .rights = uprava.iZibObsluha,
        .helpId = 507100,
        .print = {"cisel", "Výpis číselníku pojišťoven"},
        .warnings = {"Číselník pojišťoven", "Kód pojišťovny nemůže být prázdný!", "Kód pojišťovny již byl zapsán!"},
        .layout = layOut,
        .inUse = inUse,
    };
}

} // namespace zepir
