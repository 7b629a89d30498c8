#include "sibling/lookup/handbacks.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "sibling/core/settings.h"
#include "sibling/lookup/pedal.h"

namespace zepir::sibling {
namespace {

Value field(const pedal& p, const char* name)
{
    return p.table().value(QString(name));
}

/// The cash desk's documents are in the accounting currency.
void poklad(pedal& p)
{
    PickValues& in = p.values();
    in.write("cZapisMena", oApp.oPub.get(publics::UcetniMena));
    in.write("nZapisKurz", Decimal(1));
    in.write("nZapisCastka", field(p, "kcs"));
}

/// What is left of the tax advance, its bases and its VAT scaled by the share not yet drawn.
void danzal(pedal& p)
{
    PickValues& in = p.values();
    p.oParametry->lRet = p.table().get<int>("id") > 0;
    if (!p.oParametry->lRet)
        return;
    const Decimal total = p.table().get<Decimal>("kcs");
    const Decimal drawn = p.table().get<Decimal>("cerpkcs");
    // An advance without a total has nothing left to draw.
    const auto scaled = [&](const char* name) {
        return total == 0 ? Decimal() : p.table().get<Decimal>(name) * (total - drawn) / total;
    };
    in.write("cZapisDoklad", field(p, "doklad"));
    in.write("nZapisKcs", total - drawn);
    in.write("nZapisZaklad0", scaled("zaklad0"));
    in.write("nZapisZakladOsv", scaled("zakladosv"));
    in.write("nZapisZaklad5", scaled("zaklad1"));
    in.write("nZapisZaklad22", scaled("zaklad2"));
    in.write("nZapisDan5", scaled("dan1"));
    in.write("nZapisDan22", scaled("dan2"));
    in.write("nZapisId", field(p, "id"));
    in.write("cZapisEx", field(p, "ex"));
    in.write("dZapisZaplaceno", field(p, "zaplaceno"));
    in.write("cZapisMena", field(p, "mena"));
    in.write("nZapisKurz", field(p, "kurz"));
    in.write("nZapisCastka", p.table().get<Decimal>("castka") - p.table().get<Decimal>("cerpcast"));
    in.write("cZapisVariabil", field(p, "variabil"));
}

/// The item's price by the valuation of the stock, and its selling price by the caller's price group.
void skl1(pedal& p)
{
    PickValues& in = p.values();
    const int method = fconfig.nZibZpusobSkladu().toInt();
    if (method == 1 || method == 2) {
        in.write("cZapisCena", field(p, "cena"));
    } else {
        Cursor rows = p.table().database().cursor("skl1r");
        rows.setOrder(QString("id_hlava"));
        in.write("cZapisCena",
                 rows.seek(p.table().get<int>("id")) ? rows.value(QString("cena")) : emptyValue(ValueType::Number));
    }
    const QString group = in.text("cDejCsk").trimmed();
    const bool ofGroup = group.size() == 1 && group[0] >= '1' && group[0] <= '6';
    in.write("cZapisProd", ofGroup ? field(p, qPrintable("prod_" + group)) : field(p, "cena"));
}

// clang-format off
const std::vector<ListHandBack> kHandBacks = {
    {{"BANKA"}, "banka", {{"cZapisStred", "stred"}, {"cZapisDoklad", "doklad"}, {"cZapisIco", "ico"},
        {"cZapisNazev", "organ"}, {"cZapisVariabil", "variabil"}, {"nZapisKcs", "kcs"}, {"cZapisD", "zaplaceno"},
        {"nZapisId", "id"}, {"cZapisMena", "mena"}, {"nZapisKurz", "kurz"}, {"nZapisCastka", "castka"},
        {"cZapisPoznamka", "poznamka"}}},
    {{"CENIK"}, "cenik", {{"nZapisId", "id"}}},
    {{"CISRADY", "SKLINV"}, "cisrady", {{"nZapisId", "id"}}},
    {{"CES2"}, "ces2", {{"cZapisSPZ", "spz"}, {"nZapisKcs", "sazba"}}},
    {{"CISAKT"}, "cisakt", {{"cZapisAkt", "aktivita"}}},
    {{"CISBAREV"}, "cisbarev", {{"cZapisBarvu", "barva"}, {"cZapisBarvuR", "r"}, {"cZapisBarvuG", "g"},
        {"cZapisBarvuB", "b"}}},
    {{"CISDOKL"}, "cisdokl", {{"cZapisDruh", "druh"}, {"cZapisMd", "md"}, {"cZapisD", "d"}}},
    {{"CISDOPR"}, "cisdopr", {{"cZapisDoprava", "doprava"}}},
    {{"CISFU"}, "cisfu", {{"cZapisNazev", "nazev"}, {"cZapisUlice", "ulice"}, {"cZapisMisto", "misto"},
        {"cZapisPsc", "psc"}, {"cZapisTelefon", "telefon"}, {"cZapisTelefax", "telefax"}, {"cZapisCisloFu", "cislofu"}}},
    {{"CISGRUP"}, "cisgrup", {{"cZapisGrupa", "grupa"}, {"cZapisCsk", "censkup"}}},
    {{"CISICO"}, "cisico", {{"cZapisIco", "ico"}, {"cZapisNazev", "nazev"}, {"cZapisDic", "dic"},
        {"cZapisCsk", "censkup"}, {"cZapisForUhr", "foruhr"}, {"cZapisSkontoAno", "skontoano"},
        {"cZapisSkonto", "skonto"}, {"cZapisSkontoPr", "skontopr"}, {"cZapisPrijemce", "prijemce"},
        {"cZapisPrijemce2", "prijemce2"}, {"cZapisDoprava", "doprava"}, {"nZapisTermDod", "termdod"},
        {"cZapisUcet", "ucet"}, {"cZapisIBAN", "iban"}, {"cZapisBIC", "bic"}, {"cZapisMena", "mena"},
        {"lZapisPlatceDph", "platcedph"}}},
    {{"CISMJ"}, "cismj", {{"cZapisMj", "mer_jed"}}},
    {{"CISPHE"}, "cisphe", {{"cZapisKod", "kod"}}},
    {{"CISPSC"}, "cispsc", {{"cZapisMisto", "misto"}, {"cZapisPsc", "psc"}, {"cZapisUto", "uto"}}},
    {{"CISSAZ"}, "cissaz", {{"cZapisJkpov", "jkpov"}, {"cZapisDan", "dan"}}},
    {{"CISSKLPRV"}, "cissklprv", {{"cZapisPrvek", "prvek"}, {"cZapisNazev", "nazev"}, {"nZapisDelku", "delka"}}},
    {{"CISSKLRAD"}, "cissklrad", {{"cZapisRadu", "rada"}}},
    {{"CISSKLSL"}, "cissklsl", {{"cZapisNazev", "nazevsl"}, {"cZapisKod", "citac"}}},
    {{"CISSKLUM"}, "cissklum", {{"cZapisUmisteni", "umisteni"}}},
    {{"CISSTRED"}, "cisstred", {{"cZapisStred", "stred"}, {"cZapisCsk", "censkup"}}},
    {{"CISZBO1"}, "ciszbo", {{"cZapisSkuZbo", "skuzbo"}}},
    {{"CISZDRPO"}, "ciszdrpo", {{"cZapisZdrpoj", "zdrpoj"}}},
    {{"CISZEMI"}, "ciszemi", {{"cZapisStat", "stat"}, {"cZapisStatM", "stat_mezin"}, {"cZapisKod3", "kod3"},
        {"cZapisKod2", "kod2"}, {"cZapisUto", "telefon"}}},
    {{"DANZAL"}, "danzal", {}, danzal, false},
    {{"OBJ1"}, "obj1", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"},
        {"nZapisId", "id"}, {"lZapisVykryto", "vykryto"}}},
    {{"OBJ2"}, "obj2", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"},
        {"nZapisId", "id"}, {"lZapisVykryto", "vykryto"}}},
    {{"OBJPRI"}, "objpri", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"},
        {"nZapisId", "id"}}},
    {{"NABPRIJ", "NABVYS"}, "nab", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"},
        {"nZapisId", "id"}}},
    {{"POPPRIJ", "POPVYS"}, "pop", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"},
        {"nZapisId", "id"}}},
    {{"OBJVYD"}, "objvyd", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"},
        {"nZapisId", "id"}}},
    {{"OBJ4", "SKLKARTA", "SKLKARTAV"}, "sklkarta", {{"nZapisId", "id"}, {"cZapisOznaceni", "oznaceni"},
        {"cZapisZkrNazev", "nazevz"}}},
    {{"SKLMK"}, "sklmk", {{"cZapisOznaceni", "oznaceni"}, {"cZapisNazev", "nazev"}, {"cZapisZkrNazev", "nazevz"}}},
    {{"PERZON"}, "perzon", {{"cZapisOscislo", "oscislo"}, {"cZapisPrijmeni", "prijmeni"}, {"cZapisJmeno", "jmeno"},
        {"cZapisTitul", "titul"}, {"cZapisRod_cis", "rod_cis"}, {"dZapisDat_nar", "dat_nar"},
        {"nZapisMuz_zena", "muz_zena"}, {"nZapisPodil", "podil"}}},
    {{"POH1"}, "poh1", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"}, {"cZapisVariabil", "variabil"},
        {"cZapisKonstSym", "konstsym"}, {"cZapisPredmet", "predmet"}, {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"},
        {"lZapisZaplaceno", "zaplaceno"}, {"dZapisDatum", "splatnost"}, {"cZapisMena", "mena"},
        {"nZapisCastka", "castka"}, {"nZapisZaplCastka", "zaplcastka"}, {"nZapisId", "id"}}},
    {{"POH2"}, "poh2", {{"cZapisStred", "stred"}, {"cZapisDruh", "druh"}, {"cZapisDoklad", "doklad"},
        {"cZapisIco", "ico"}, {"cZapisNazev", "kdo"}, {"cZapisVariabil", "variabil"}, {"dZapisDatum", "splatnost"},
        {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"}, {"lZapisZaplaceno", "zaplaceno"},
        {"cZapisPredmet", "predmet"}, {"nZapisId", "id"}}},
    {{"ZAV2"}, "zav2", {{"cZapisStred", "stred"}, {"cZapisDruh", "druh"}, {"cZapisDoklad", "doklad"},
        {"cZapisIco", "ico"}, {"cZapisNazev", "kdo"}, {"cZapisVariabil", "variabil"}, {"dZapisDatum", "splatnost"},
        {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"}, {"lZapisZaplaceno", "zaplaceno"},
        {"cZapisPredmet", "predmet"}, {"nZapisId", "id"}}},
    {{"POH3"}, "poh3", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"}, {"cZapisVariabil", "variabil"},
        {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"}, {"lZapisZaplaceno", "zaplaceno"},
        {"nZapisZakladOsv", "zakladosv"}, {"nZapisZaklad0", "zaklad0"}, {"nZapisZaklad5", "zaklad5"},
        {"nZapisZaklad22", "zaklad22"}, {"nZapisDan5", "dan5"}, {"nZapisDan22", "dan22"}, {"nZapisId", "id"},
        {"cZapisKonecna", "konecnafa"}, {"cZapisDodlist", "dodlist"}, {"lZapisZrusena", "zrusena"},
        {"cZapisMena", "mena"}, {"lZapisRadkyCizi", "radkycizi"}, {"nZapisCastka", "castka"},
        {"nZapisZaplCastka", "zaplcastka"}, {"cZapisPredmet", "predmet"}}},
    {{"POH4"}, "poh4", {{"cZapisStred", "stred"}, {"cZapisDruh", "druh"}, {"cZapisDoklad", "evidcis"},
        {"cZapisIco", "ico"}, {"cZapisNazev", "firma"}, {"cZapisVariabil", "variabil"}, {"nZapisKcs", "splatkauhr"},
        {"lZapisZaplaceno", "zaplaceno"}, {"nZapisId", "id"}}},
    {{"ZAV4"}, "zav4", {{"cZapisStred", "stred"}, {"cZapisDruh", "druh"}, {"cZapisDoklad", "evidcis"},
        {"cZapisIco", "ico"}, {"cZapisNazev", "firma"}, {"cZapisVariabil", "variabil"}, {"nZapisKcs", "splatkauhr"},
        {"lZapisZaplaceno", "zaplaceno"}, {"nZapisId", "id"}}},
    {{"POKLAD"}, "poklad", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDoklad", "doklad"},
        {"cZapisIco", "ico"}, {"cZapisNazev", "kdo"}, {"cZapisVariabil", "variabil"}, {"nZapisKcs", "kcs"},
        {"cZapisD", "zaplaceno"}, {"cZapisJmeno", "obsah"}, {"nZapisId", "id"}}, poklad},
    {{"POKLAD_Z"}, "poklad_z", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDoklad", "doklad"},
        {"cZapisIco", "ico"}, {"cZapisNazev", "kdo"}, {"cZapisVariabil", "variabil"}, {"nZapisKcs", "kcs"},
        {"cZapisD", "zaplaceno"}, {"cZapisJmeno", "obsah"}, {"nZapisId", "id"}, {"cZapisMena", "mena"},
        {"nZapisKurz", "kurz"}, {"nZapisCastka", "castka"}}},
    {{"SKL1"}, "skl1", {{"cZapisMaterial", "material"}, {"cZapisNazev", "nazev"}, {"cZapisMj", "mer_jed"},
        {"cZapisDan", "dan"}, {"cZapisSkuZbo", "skuzbo"}, {"nZapisId", "id"}}, skl1},
    {{"SKL2", "SKL2B", "SKL3", "SKL3B"}, "skl2", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "ico"},
        {"cZapisNazev", "firma"}, {"nZapisKcs", "kcs"}, {"nZapisId", "id"}, {"cZapisKonecna", "faktura"}}},
    {{"SKLPRI"}, "sklpoh", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "ico"}, {"cZapisNazev", "firma"},
        {"nZapisId", "id"}}},
    {{"SKLVYD"}, "sklpoh", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "ico"}, {"cZapisNazev", "firma"},
        {"nZapisKcs", "kcradsdph"}, {"nZapisId", "id"}, {"cZapisKonecna", "cisfak"}}},
    {{"UCT1"}, "uct1", {{"cZapisUcet", "ucet"}}},
    {{"UCT1S"}, "uct10", {{"cZapisUcet", "sloupec"}}},
    {{"UCT1S2"}, "uct11", {{"cZapisUcet", "radek"}}},
    {{"UCT6"}, "uct6", {{"cZapisUcet", "ucet"}, {"cZapisNazev", "nazev"}}},
    {{"UCTOSN", "UCTOSNS2"}, "uctosn", {{"cZapisUcet", "ucet"}, {"cZapisNazev", "nazev"}}},
    {{"UCTOSNS"}, "uctosn", {{"cZapisUcet", "ucet"}, {"cZapisNazev", "nazev"}, {"cZapisPV", "pv"}}},
    {{"VYK1"}, "vyk1", {{"cZapisMaterial", "vykon"}, {"cZapisNazev", "nazev"}, {"cZapisMj", "mer_jed"},
        {"cZapisDan", "dan"}, {"cZapisSkuZbo", "skuzbo"}, {"cZapisCena", "cena"}, {"cZapisProd", "cena"}}},
    {{"VYK2"}, "vyk2", {{"cZapisDoklad", "doklad"}, {"cZapisIco", "icoodb"}, {"cZapisNazev", "nazodb"},
        {"nZapisKcs", "kcs"}, {"nZapisId", "id"}, {"cZapisKonecna", "faktura"}}},
    {{"ZAK1"}, "zak1", {{"cZapisZak", "zakazka"}, {"nZapisId", "id"}, {"cZapisNazev", "zakaznik"}, {"cZapisIco", "ico"},
        {"cZapisPredmet", "popis"}, {"nZapisZustatek", "zus"}}},
    {{"ZAV1", "ZAV1N"}, "zav1", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"}, {"cZapisVariabil", "variabil"},
        {"cZapisKonstSym", "konstsym"}, {"cZapisPredmet", "predmet"}, {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"},
        {"lZapisZaplaceno", "zaplaceno"}, {"dZapisDatum", "splatnost"}, {"nZapisZaklad22", "zaklad22"},
        {"nZapisZaklad5", "zaklad5"}, {"nZapisZaklad0", "zaklad0"}, {"cZapisMena", "mena"}, {"nZapisCastka", "castka"},
        {"nZapisZaplCastka", "zaplcastka"}, {"nZapisZakZal22C", "zakzal22c"}, {"nZapisZakZal5C", "zakzal5c"},
        {"nZapisZakZal0C", "zakzal0c"}, {"nZapisKurz", "kurz"}, {"dZapisDatum1", "vystavena"},
        {"dZapisDatum2", "uplat"}, {"nZapisId", "id"}}},
    {{"ZAP2"}, "zav1", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"}, {"cZapisVariabil", "variabil"},
        {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"}, {"lZapisZaplaceno", "zaplaceno"},
        {"nZapisZaklad22", "zaklad22"}, {"nZapisZaklad5", "zaklad5"}, {"nZapisZaklad0", "zaklad0"},
        {"cZapisMena", "mena"}, {"nZapisCastka", "castka"}, {"nZapisZaplCastka", "zaplcastka"},
        {"nZapisZakZal22C", "zakzal22c"}, {"nZapisZakZal5C", "zakzal5c"}, {"nZapisZakZal0C", "zakzal0c"},
        {"nZapisKurz", "kurz"}, {"dZapisDatum1", "vystavena"}, {"dZapisDatum2", "uplat"}, {"nZapisId", "id"}}},
    {{"ZAV1_Z"}, "zav1_z", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"}, {"cZapisPredmet", "predmet"},
        {"cZapisVariabil", "variabil"}, {"cZapisMena", "mena"}, {"nZapisCastka", "castka"},
        {"nZapisZCastka", "zakladcast"}, {"nZapisZKcs", "zakladkcs"}, {"nZapisKcs", "kcs"}, {"nZapisKurz", "kurz"},
        {"nZapisZaplCastka", "zaplcastka"}, {"lZapisZaplaceno", "zaplaceno"}}},
    {{"ZAV3"}, "zav3", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"}, {"cZapisVariabil", "variabil"},
        {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"}, {"lZapisZaplaceno", "zaplaceno"},
        {"cZapisKonecna", "konecnafa"}, {"lZapisZrusena", "zrusena"}, {"nZapisZakladOsv", "zakladosv"},
        {"nZapisZaklad0", "zaklad0"}, {"nZapisZaklad5", "zaklad5"}, {"nZapisZaklad22", "zaklad22"},
        {"nZapisDan5", "dan5"}, {"nZapisDan22", "dan22"}, {"cZapisKonstSym", "konstsym"}, {"cZapisPrijemce", "prijemce"},
        {"cZapisPrijemce2", "prijemce2"}, {"cZapisForUhr", "foruhr"}, {"cZapisDoprava", "doprava"},
        {"cZapisPredmet", "predmet"}, {"cZapisEx", "ex"}, {"nZapisZakladOsvC", "zakladosvc"},
        {"nZapisZaklad0C", "zaklad0c"}, {"nZapisZaklad5C", "zaklad5c"}, {"nZapisZaklad22C", "zaklad22c"},
        {"nZapisDan5C", "dan5c"}, {"nZapisDan22C", "dan22c"}, {"cZapisMena", "mena"}, {"cZapisKurz", "kurz"},
        {"nZapisCastka", "castka"}, {"nZapisZaplCastka", "zaplcastka"}, {"nZapisId", "id"}}},
    {{"ZAV3_Z"}, "zav3_z", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icodod"}, {"cZapisNazev", "nazdod"}, {"cZapisVariabil", "variabil"},
        {"cZapisMena", "mena"}, {"nZapisCastka", "castka"}, {"nZapisZaplCastka", "zaplcastka"},
        {"lZapisZaplaceno", "zaplaceno"}, {"cZapisKonecna", "konecnafa"}, {"lZapisZrusena", "zrusena"},
        {"cZapisKonstSym", "konstsym"}, {"cZapisPrijemce", "prijemce"}, {"cZapisPrijemce2", "prijemce2"},
        {"cZapisForUhr", "foruhr"}, {"cZapisDoprava", "doprava"}, {"cZapisPredmet", "predmet"}}},
    {{"ZAV_JCD"}, "zav_jcd", {{"cZapisStred", "stred"}, {"cZapisZak", "zakazka"}, {"cZapisDruh", "druh"},
        {"cZapisDoklad", "doklad"}, {"cZapisIco", "icocel"}, {"cZapisNazev", "nazcel"}, {"cZapisVariabil", "variabil"},
        {"nZapisKcs", "kcs"}, {"nZapisZaplKcs", "zaplkcs"}, {"lZapisZaplaceno", "zaplaceno"}, {"nZapisId", "id"},
        {"cZapisPredmet", "predmet"}}},
    {{"CISPOBO", "UKOLY2"}, {}, {}},
};
// clang-format on

} // namespace

const std::vector<ListHandBack>& listHandBacks()
{
    return kHandBacks;
}

const ListHandBack* listHandBack(const QString& list)
{
    return rowOfList(kHandBacks, list);
}

void declareHandBacks(prenosy& transfer, const QString& list)
{
    transfer.row["lBlokujPedal"] = false;
    const ListHandBack* handBack = listHandBack(list);
    if (!handBack)
        return;
    for (const auto& [property, name] : handBack->fields) {
        switch (QChar(property[0]).toLatin1()) {
        case 'n':
            transfer.row[property] = Decimal();
            break;
        case 'i':
            transfer.row[property] = 0;
            break;
        case 'l':
            transfer.row[property] = false;
            break;
        case 'd':
            transfer.row[property] = QDate();
            break;
        case 't':
            transfer.row[property] = DateTime();
            break;
        default:
            transfer.row[property] = QString();
        }
    }
}

void writeHandBack(const ListHandBack& handBack, const Record& row, PickValues& values)
{
    for (const auto& [property, name] : handBack.fields) {
        if (values.has(property))
            values.write(property, row.value(QString(name)));
    }
}

void ok_form(pedal& lookup, const QString& list)
{
    const ListHandBack* handBack = listHandBack(list);
    if (!handBack)
        return;
    if (handBack->setsRet)
        lookup.oParametry->lRet = true;
    writeHandBack(*handBack, lookup.table().record(), lookup.values());
    if (handBack->special)
        handBack->special(lookup);
}

} // namespace zepir::sibling
