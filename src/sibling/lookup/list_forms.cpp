#include "sibling/lookup/list_forms.h"

#include "framework/context/registry.h"
#include "platform/core/no_case.h"
#include "sibling/forms/host_form.h"
#include "sibling/schema/document_tables.h"
#include "tables/banka.h"
#include "tables/cenik.h"
#include "tables/ces2.h"
#include "tables/cisbarev.h"
#include "tables/cisdopr.h"
#include "tables/cisfu.h"
#include "tables/cisgrup.h"
#include "tables/cismj.h"
#include "tables/cisphe.h"
#include "tables/cispobo.h"
#include "tables/cispsc.h"
#include "tables/cisrady.h"
#include "tables/cissaz.h"
#include "tables/cissklprv.h"
#include "tables/cissklrad.h"
#include "tables/cissklsl.h"
#include "tables/cissklum.h"
#include "tables/ciszbo.h"
#include "tables/ciszdrpo.h"
#include "tables/ciszemi.h"
#include "tables/danzal.h"
#include "tables/nab.h"
#include "tables/obj1.h"
#include "tables/obj2.h"
#include "tables/objpri.h"
#include "tables/objvyd.h"
#include "tables/perzon.h"
#include "tables/poh1.h"
#include "tables/poh2.h"
#include "tables/poh3.h"
#include "tables/poh4.h"
#include "tables/poklad_z.h"
#include "tables/skl1.h"
#include "tables/skl2.h"
#include "tables/sklkarta.h"
#include "tables/sklmk.h"
#include "tables/sklpoh.h"
#include "tables/uct1.h"
#include "tables/uct10.h"
#include "tables/uct11.h"
#include "tables/uct6.h"
#include "tables/uctosn.h"
#include "tables/ukoly.h"
#include "tables/vyk1.h"
#include "tables/vyk2.h"
#include "tables/zav1.h"
#include "tables/zav1_z.h"
#include "tables/zav2.h"
#include "tables/zav3.h"
#include "tables/zav3_z.h"
#include "tables/zav4.h"
#include "tables/zav_jcd.h"

namespace zepir::sibling {
namespace {

using Columns = std::vector<FormDefinition::Column>;

/// A list form whose card shows the list's columns.
FormDefinition listForm(const char* name, const TableDef& table, const char* caption, const char* order,
                        Columns columns)
{
    std::vector<FormDefinition::CardField> card;
    for (const FormDefinition::Column& column : columns)
        card.push_back({column.caption, column.field});
    return {name, table, caption, order, std::move(columns), std::move(card)};
}

const Columns kInvoicesIssued = {{"Číslo", "doklad"},         {"Var. symbol", "variabil"}, {"IČO", "icoodb"},
                                 {"Odběratel", "nazodb", 30}, {"Celkem", "kcs"},           {"Splatnost", "splatnost"},
                                 {"Zaplaceno", "zaplaceno"}};
const Columns kInvoicesReceived = {{"Číslo", "doklad"},         {"Var. symbol", "variabil"}, {"IČO", "icodod"},
                                   {"Dodavatel", "nazdod", 30}, {"Celkem", "kcs"},           {"Splatnost", "splatnost"},
                                   {"Zaplaceno", "zaplaceno"}};
const Columns kOtherDocuments = {{"Číslo", "doklad"},       {"Var. symbol", "variabil"}, {"IČO", "ico"},
                                 {"Partner", "kdo", 30},    {"Celkem", "kcs"},           {"Splatnost", "splatnost"},
                                 {"Zaplaceno", "zaplaceno"}};
const Columns kRecurring = {{"Evidenční číslo", "evidcis"}, {"Var. symbol", "variabil"}, {"IČO", "ico"},
                            {"Firma", "firma", 30},         {"Splátka", "splatkauhr"},   {"Zaplaceno", "zaplaceno"}};
const Columns kCash = {{"Číslo", "doklad"},
                       {"Zaplaceno", "zaplaceno"},
                       {"Komu/od koho", "kdo", 30},
                       {"Var. symbol", "variabil"},
                       {"Celkem", "kcs"}};
const Columns kStockCards = {
    {"Sklad", "sklad"}, {"Označení", "oznaceni"}, {"Název", "nazev", 40},       {"Zkrácený název", "nazevz"},
    {"Stav", "stavpj"}, {"MJ", "mer_jed"},        {"Prodejní cena", "cenapj0"}, {"Cena dodavatele", "cenadod1"}};
const Columns kStockMoves = {
    {"Číslo", "doklad"}, {"Datum", "datump"}, {"IČO", "ico"}, {"Firma", "firma", 30}, {"Sklad", "sklad"}};
const Columns kOldStockMoves = {
    {"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "ico"}, {"Firma", "firma", 30}, {"Celkem", "kcs"}};
const Columns kAccounts = {{"Účet", "ucet"}, {"Název", "nazev", 40}};
const Columns kOffers = {{"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "icoodb"}, {"Partner", "nazodb", 30}};

} // namespace

const std::vector<FormDefinition>& lookupListForms()
{
    // clang-format off
    static const std::vector<FormDefinition> forms = {
        listForm("Banka", BANKA::definition(), "Bankovní výpisy", "doklad",
                 {{"Číslo", "doklad"}, {"Zaplaceno", "zaplaceno"}, {"Partner", "organ", 30}, {"Var. symbol", "variabil"},
                  {"Celkem", "kcs"}}),
        listForm("Cenik", CENIK::definition(), "Ceník", "nazev",
                 {{"Označení", "oznaceni"}, {"Zkrácený název", "nazevz"}, {"Název", "nazev", 40}, {"Cena", "cena"}}),
        listForm("Ces2", CES2::definition(), "Vozidla", "spz", {{"SPZ", "spz"}, {"Vozidlo", "nazev", 30},
                 {"Sazba", "sazba"}}),
        listForm("CisBarev", CISBAREV::definition(), "Barvy", "barva",
                 {{"Barva", "barva"}, {"R", "r"}, {"G", "g"}, {"B", "b"}}),
        listForm("CisDopr", CISDOPR::definition(), "Způsoby dopravy", "doprava",
                 {{"Doprava", "doprava"}, {"Název", "nazev", 30}}),
        listForm("CisFu", CISFU::definition(), "Finanční úřady", "finurad",
                 {{"Finanční úřad", "finurad", 30}, {"Místo", "misto"}, {"Číslo", "cislofu"}}),
        listForm("CisGrup", CISGRUP::definition(), "Skupiny odběratelů", "grupa",
                 {{"Skupina", "grupa"}, {"Název", "nazev", 30}, {"Cenová skupina", "censkup"}}),
        listForm("CisMj", CISMJ::definition(), "Měrné jednotky", "mer_jed", {{"MJ", "mer_jed"},
                 {"Název", "nazev", 30}}),
        listForm("CisPhe", CISPHE::definition(), "Kódy", "kod", {{"Kód", "kod"}, {"Název", "nazev", 40}}),
        listForm("CisPsc", CISPSC::definition(), "Poštovní směrovací čísla", "misto",
                 {{"Místo", "misto", 30}, {"PSČ", "psc"}, {"Pošta", "uto", 30}}),
        listForm("CisRady", CISRADY::definition(), "Řady dokladů", "rada",
                 {{"Řada", "rada"}, {"Název", "nazev", 30}, {"Skupina", "skupina"}, {"Pobočka", "pobocka"}}),
        listForm("CisSaz", CISSAZ::definition(), "Celní sazebník", "jkpov",
                 {{"Položka", "jkpov"}, {"Název", "nazev", 40}, {"Sazba DPH", "dan"}}),
        listForm("CisSklPrv", CISSKLPRV::definition(), "Prvky čísel skladových karet", "prvek",
                 {{"Prvek", "prvek"}, {"Název", "nazev", 30}, {"Délka", "delka"}}),
        listForm("CisSklRad", CISSKLRAD::definition(), "Řady skladových karet", "rada",
                 {{"Řada", "rada"}, {"Název", "nazev", 30}}),
        listForm("CisSklSl", CISSKLSL::definition(), "Pravidla slev", "vaha",
                 {{"Název", "nazevsl", 30}, {"Čítač", "citac"}, {"Platí od", "termod"}, {"Platí do", "termdo"},
                  {"Procento", "procento"}}),
        listForm("CisSklUm", CISSKLUM::definition(), "Umístění ve skladu", "umisteni",
                 {{"Umístění", "umisteni"}, {"Název", "nazev", 30}}),
        listForm("CisZbo1", CISZBO::definition(), "Skupiny zboží", "skuzbo",
                 {{"Skupina", "skuzbo"}, {"Název", "nazev", 30}}),
        listForm("CisZdrPo", CISZDRPO::definition(), "Zdravotní pojišťovny", "zdrpoj",
                 {{"Pojišťovna", "zdrpoj"}, {"Název", "nazev", 40}}),
        listForm("CisZemi", CISZEMI::definition(), "Číselník zemí", "stat",
                 {{"Stát", "stat", 30}, {"Kód", "kod2"}, {"Kód 3", "kod3"}, {"Telefon", "telefon"}}),
        listForm("NabPrij", NAB::definition(), "Přijaté nabídky", "doklad", kOffers),
        listForm("NabVys", NAB::definition(), "Vystavené nabídky", "doklad", kOffers),
        listForm("Obj1", OBJ1::definition(), "Přijaté objednávky", "doklad",
                 {{"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "icoodb"}, {"Odběratel", "nazodb", 30},
                  {"Vykryto", "vykryto"}}),
        listForm("Obj2", OBJ2::definition(), "Vydané objednávky", "doklad",
                 {{"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "icodod"}, {"Dodavatel", "nazdod", 30},
                  {"Sklad", "sklad"}, {"Vykryto", "vykryto"}}),
        listForm("Obj4", SKLKARTA::definition(), "Skladové karty k objednání", "nazev", kStockCards),
        listForm("ObjPri", OBJPRI::definition(), "Přijaté objednávky", "doklad",
                 {{"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "icoodb"}, {"Odběratel", "nazodb", 30},
                  {"Stav", "stavobj"}}),
        listForm("ObjVyd", OBJVYD::definition(), "Vydané objednávky", "doklad",
                 {{"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "icodod"}, {"Dodavatel", "nazdod", 30},
                  {"Stav", "stavobj"}}),
        listForm("Perzon", PERZON::definition(), "Pracovníci", "prijmeni",
                 {{"Osobní číslo", "oscislo"}, {"Příjmení", "prijmeni", 20}, {"Jméno", "jmeno"}, {"Titul", "titul"}}),
        listForm("Poh1", POH1::definition(), "Vydané faktury", "doklad", kInvoicesIssued),
        listForm("Poh2", POH2::definition(), "Ostatní pohledávky", "doklad", kOtherDocuments),
        listForm("Poh3", POH3::definition(), "Vydané zálohové faktury", "doklad", kInvoicesIssued),
        listForm("Poh4", POH4::definition(), "Opakované pohledávky", "evidcis", kRecurring),
        listForm("Poklad", siblingPoklad(), "Pokladní doklady", "doklad", kCash),
        listForm("Poklad_Z", POKLAD_Z::definition(), "Pokladní doklady v cizí měně", "doklad",
                 {{"Číslo", "doklad"}, {"Zaplaceno", "zaplaceno"}, {"Komu/od koho", "kdo", 30}, {"Měna", "mena"},
                  {"Částka", "castka"}}),
        listForm("PopPrij", siblingPop(), "Přijaté poptávky", "doklad", kOffers),
        listForm("PopVys", siblingPop(), "Vystavené poptávky", "doklad", kOffers),
        listForm("Skl1", SKL1::definition(), "Skladové karty (starší)", "sklad",
                 {{"Sklad", "sklad"}, {"Kód zboží", "material"}, {"Název", "nazev", 40}, {"Cena", "cena"}}),
        listForm("Skl2", SKL2::definition(), "Skladové pohyby (starší)", "doklad", kOldStockMoves),
        listForm("Skl2B", SKL2::definition(), "Skladové pohyby (starší)", "doklad", kOldStockMoves),
        listForm("Skl3", SKL2::definition(), "Skladové pohyby (starší)", "doklad", kOldStockMoves),
        listForm("Skl3B", SKL2::definition(), "Skladové pohyby (starší)", "doklad", kOldStockMoves),
        listForm("SklInv", CISRADY::definition(), "Řady inventur", "rada",
                 {{"Řada", "rada"}, {"Název", "nazev", 30}}),
        listForm("SklKartaV", SKLKARTA::definition(), "Skladové karty", "nazev", kStockCards),
        listForm("SklMK", SKLMK::definition(), "Karty s označením a názvy", "nazev",
                 {{"Označení", "oznaceni"}, {"Název", "nazev", 40}, {"Zkrácený název", "nazevz"}}),
        listForm("SklPri", SKLPOH::definition(), "Příjemky", "doklad", kStockMoves),
        listForm("SklVyd", SKLPOH::definition(), "Výdejky", "doklad", kStockMoves),
        listForm("Uct1", UCT1::definition(), "Soubor účtů", "ucet", {{"Účet", "ucet"}, {"Středisko", "stred"},
                 {"Zůstatek", "zustatek"}}),
        listForm("Uct1S", UCT10::definition(), "Sloupce přehledu", "sloupec",
                 {{"Sloupec", "sloupec"}, {"Středisko", "stred"}, {"Zůstatek", "zustatek"}}),
        listForm("Uct1S2", UCT11::definition(), "Řádky výkazů", "radek", {{"Řádek", "radek"},
                 {"Název", "nazev", 40}}),
        listForm("Uct6", UCT6::definition(), "Účty s názvy", "ucet", kAccounts),
        listForm("UctOsnS", UCTOSN::definition(), "Účtový rozvrh", "ucet", kAccounts),
        listForm("UctOsnS2", UCTOSN::definition(), "Účtový rozvrh", "ucet", kAccounts),
        listForm("Vyk1", VYK1::definition(), "Výkony", "vykon",
                 {{"Výkon", "vykon"}, {"Název", "nazev", 40}, {"MJ", "mer_jed"}, {"Cena", "cena"}}),
        listForm("Vyk2", VYK2::definition(), "Doklady výkonů", "doklad",
                 {{"Číslo", "doklad"}, {"Datum", "datum"}, {"IČO", "icoodb"}, {"Odběratel", "nazodb", 30},
                  {"Celkem", "kcs"}}),
        listForm("Zav1", ZAV1::definition(), "Přijaté faktury", "doklad", kInvoicesReceived),
        listForm("Zav1N", ZAV1::definition(), "Přijaté faktury", "doklad", kInvoicesReceived),
        listForm("Zap2", ZAV1::definition(), "Přijaté faktury k zápočtu", "doklad", kInvoicesReceived),
        listForm("Zav1_Z", ZAV1_Z::definition(), "Přijaté faktury v cizí měně", "doklad",
                 {{"Číslo", "doklad"}, {"Var. symbol", "variabil"}, {"Dodavatel", "nazdod", 30}, {"Měna", "mena"},
                  {"Částka", "castka"}, {"Zaplaceno", "zaplaceno"}}),
        listForm("Zav2", ZAV2::definition(), "Ostatní závazky", "doklad", kOtherDocuments),
        listForm("Zav3", ZAV3::definition(), "Přijaté zálohové faktury", "doklad",
                 {{"Číslo", "doklad"}, {"Var. symbol", "variabil"}, {"IČO", "icodod"}, {"Dodavatel", "nazdod", 30},
                  {"Celkem", "kcs"}, {"Zaplaceno", "zaplaceno"}}),
        listForm("Zav3_Z", ZAV3_Z::definition(), "Přijaté zálohové faktury v cizí měně", "doklad",
                 {{"Číslo", "doklad"}, {"Var. symbol", "variabil"}, {"Dodavatel", "nazdod", 30}, {"Měna", "mena"},
                  {"Částka", "castka"}}),
        listForm("Zav4", ZAV4::definition(), "Opakované závazky", "evidcis", kRecurring),
        listForm("Zav_Jcd", ZAV_JCD::definition(), "Jednotné celní doklady", "doklad",
                 {{"Číslo", "doklad"}, {"Var. symbol", "variabil"}, {"Celní úřad", "nazcel", 30}, {"Celkem", "kcs"},
                  {"Zaplaceno", "zaplaceno"}}),
        listForm("CisPobo", CISPOBO::definition(), "Pobočky", "pobocka", {{"Pobočka", "pobocka"},
                 {"Název", "nazev", 30}}),
        listForm("DanZal", DANZAL::definition(), "Daňové doklady k zálohám", "doklad",
                 {{"Číslo", "doklad"}, {"IČO", "ico"}, {"Partner", "nazev", 30}, {"Celkem", "kcs"},
                  {"Čerpáno", "cerpkcs"}}),
        listForm("Ukoly2", UKOLY::definition(), "Úkoly", "termin",
                 {{"Úkol", "ukol", 30}, {"Termín", "termin"}, {"Komu", "komu"}, {"Splněno", "splneno"}}),
    };
    // clang-format on
    return forms;
}

const FormDefinition* lookupListForm(const QString& list)
{
    for (const FormDefinition& form : lookupListForms()) {
        if (equalsNoCase(form.name, list))
            return &form;
    }
    return nullptr;
}

void registerLookupListForms()
{
    for (const FormDefinition& definition : lookupListForms()) {
        // An agenda of the host that lists the same table stays the list's full form.
        if (!forms().contains(definition.name))
            forms().add(definition.name,
                        [&definition](const std::any&) { return std::make_unique<HostForm>(definition); });
    }
}

} // namespace zepir::sibling
