#include "practice/codelists/code_list_form.h"
#include "practice/codelists/lookup.h"
#include "practice/core/settings.h"
#include "tables/pojistov.h"
#include "tables/stomagdo.h"
#include "tables/stomagvy.h"
#include "tables/stomav.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

constexpr char kPriceMask[] = "99 999.99";
// Three whole digits where two were asked, as a fully reimbursed product holds 100 %, which two digits would cut.
constexpr char kPercentMask[] = "999.99";

void demandOneOf(CodeListForm& form, zibtxt& box, const QStringList& codes, const QString& warning)
{
    const auto isOneOf = [&box, codes] { return codes.contains(as<QString>(box.value())); };
    form.demand(box.upperCase(), isOneOf, warning);
}

/// The boxes of the rules for the two positions of a tooth's localisation.
void positionRules(CodeListForm& form, const Card& card, const QString& quadrantTip, const QString& toothTip)
{
    const QString rules = "\n\n   A - povinná\n   N - nepovinná\n   Z - zakázané vyplnění";
    demandOneOf(form, card.box("Lokalizace kvadrantu", "pvk", quadrantTip), {"A", "N", "Z"},
                "Lokalizace kvadrantu může být:" + rules);
    demandOneOf(form, card.box("Lokalizace zubu", "pvz", toothTip), {"A", "N", "Z"},
                "Lokalizace zubu může být:" + rules);
}

void layOutProducts(CodeListForm& form)
{
    zibgrd& list = form.Zibgrd1();
    list.column("Kód", STOMAGDO::kod);
    list.column("Název", STOMAGDO::naz).chars(48);
    list.column("Poj.", STOMAGDO::pojistov);
    list.column("UPO", STOMAGDO::upo);
    list.column("PVK", STOMAGDO::pvk);
    list.column("PVZ", STOMAGDO::pvz);
    list.column("LOK", STOMAGDO::lok);

    const Card card = form.card();
    const Card key = card.row();
    // The insurers take a product only under its seven digits, so a shorter code could never be billed; one that the
    // list holds already may still be edited.
    zibtxt& code = form.codeBox(key, "Kód výrobku", "Identifikační kód stomatologického výrobku a ZUM.");
    code.rule(
        [&code] {
            return isEmpty(code.value()) || code.value() == code.puvvalue() ||
                   as<QString>(code.value()).trimmed().size() == 7;
        },
        "Kód výrobku musí mít 7 znaků (například 0080001), jinak jej pojišťovna v dávce nepřijme.");
    withLookup(key.box("Pojišťovna", STOMAGDO::pojistov), {POJISTOV::definition(), "Vyhledání pojišťovny."});
    card.box("Název", STOMAGDO::naz, "Název stomatologického výrobku a ZUM.");
    card.box("Měrná jednotka", STOMAGDO::mjd);

    const Card groups = card.row();
    const Card prices = groups.group("Ceny a úhrada");
    prices.box("Maximální úhrada", STOMAGDO::max).mask(kPriceMask);
    prices.box("Orientační cena", STOMAGDO::orc, "Celková orientační kalkulace ceny.").mask(kPriceMask);
    prices.box("Způsob úhrady", STOMAGDO::upo, "Způsob úhrady pojišťovnou.");
    prices.box("Procento úhrady", STOMAGDO::uhp).mask(kPercentMask).unit("%");
    prices.box("Cena laboratoře", STOMAGDO::kal, "Kalkulace ceny laboratoře.").mask(kPriceMask);
    prices.box("Cena ordinace", STOMAGDO::kao, "Kalkulace ceny ordinace.").mask(kPriceMask);
    const Card teeth = groups.group("Lokalizace");
    positionRules(form, teeth, "PVK - vykazování lokalizace kvadrantu.", "PVZ - vykazování lokalizace zubu.");
    demandOneOf(form,
                teeth.box("Rozlišení lokalizace", STOMAGDO::lok, "LOK - rozlišení povinného vykazování lokalizace."),
                {"", "Z", "Č"}, "Rozlišení vykazování lokalizace může být:\n\n   Z - na zub\n   Č - na čelist");
    card.lifetime();
}

void layOutToothProcedures(CodeListForm& form)
{
    zibgrd& list = form.Zibgrd1();
    list.column("Kód výkonu", STOMAGVY::kod);
    list.column("Název", STOMAGVY::naz).chars(50);
    list.column("Lok.K", STOMAGVY::pvk);
    list.column("Lok.Z", STOMAGVY::pvz);

    const Card card = form.card();
    withLookup(form.codeBox(card, "Kód výkonu"),
               {VYKONY::definition(), "Vyhledání kódu výkonu v sazebníku.", false,
                [&form](const prenosy& chosen) { form.mainTable().set(STOMAGVY::naz, chosen.cNaz); }})
        .aplLostFocus([&entry = form.mainTable()] {
            if (const auto procedure = entryOf(VYKONY::definition(), entry[STOMAGVY::kod]))
                entry.set(STOMAGVY::naz, (*procedure)[VYKONY::naz]);
        });
    card.box("Název", STOMAGVY::naz);
    positionRules(form, card, "Lokalizace kvadrantu.", "Lokalizace zubu.");
}

} // namespace

CodeList stomagdo()
{
    return {
        .name = "StomagDo",
        .table = STOMAGDO::definition(),
        .caption = "Stomatologické výrobky",
        .pickCaption = "Vyhledejte stomatologický výrobek:",
        .rights = uprava.iZibCisel,
        .helpId = 508170,
        .order = "naz",
        .search = CodeList::Search::CodeThenName,
        .handsBack = {{"cKod", "kod"}, {"cNaz", "naz"}, {"nCena", "max"}, {"nKal", "kal"}},
        .print = {"stomagdo", "Výpis stomatologických výrobků"},
        .warnings = {"Stomatologické výrobky", "Kód výrobku nemůže být prázdný!",
                     "Kód výrobku pro pojišťovnu \"%1\" již byl zapsán!", "pojistov"},
        .layout = layOutProducts,
    };
}

CodeList stomagvy()
{
    return {
        .name = "StomagVy",
        .table = STOMAGVY::definition(),
        .caption = "Výkony s povinnou lokalizací zubů",
        .pickCaption = "Vyhledejte výkon:",
        .rights = uprava.iZibCisel,
        .helpId = 508180,
        .handsBack = {},
        .print = {"stomagvy", "Výpis výkonů s povinnou lokalizací zubů", "Výpis výkonů s povinnou lokalizací"},
        .warnings = {"Výkony s povinnou lokalizací", "Kód výkonu nemůže být prázdný!", "Kód výkonu již byl zapsán!"},
        .layout = layOutToothProcedures,
    };
}

CodeList stomav()
{
    return {
        .name = "Stomav",
        .table = STOMAV::definition(),
        .caption = "Stomatologické výrobky podle laboratoří",
        .pickCaption = "Vyhledejte variantu výrobku:",
        .rights = uprava.iZibCisel,
        .print = {"cisel", "Výpis stomatologických výrobků podle laboratoří"},
        .warnings = {"Stomatologické výrobky podle laboratoří", "Kód varianty nemůže být prázdný!",
                     "Kód varianty již byl zapsán!"},
        .layout =
            [](CodeListForm& form) {
                form.Zibgrd1().column("Kód", STOMAV::kod);
                form.Zibgrd1().column("Název", STOMAV::naz).chars(60);
                const Card card = form.card();
                form.codeBox(card, "Kód varianty", "Kód varianty výrobku (dle číselníku laboratoří).");
                card.box("Název", STOMAV::naz, "Název varianty výrobku.");
            },
    };
}

} // namespace zepir
