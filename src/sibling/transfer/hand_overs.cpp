#include "sibling/transfer/hand_overs.h"

#include <QMap>

namespace zepir::sibling {
namespace {

/// The documents and code lists of the family's products by their hand-over codes.
const QMap<int, QString>& keys()
{
    static const QMap<int, QString> table = {
        {1, "uct1.ucet"},           {2, "uct2.doklad"},      {3, "uct5.doklad"},       {4, "mzd6.doklad"},
        {5, "uct6.ucet"},           {6, "uct7.doklad"},      {7, "pokladny.uct"},      {8, "poklad.doklad"},
        {9, "kurzy.mena"},          {10, "poklad_z.doklad"}, {11, "vratky.vratka"},    {12, "banucty.uct"},
        {13, "banka.doklad"},       {14, "zapoc1.doklad"},   {15, "poh1.doklad"},      {16, "poh2.doklad"},
        {17, "poh3.doklad"},        {18, "poh4.evidcis"},    {19, "zav1.doklad"},      {20, "zav2.doklad"},
        {21, "zav3.doklad"},        {22, "zav4.evidcis"},    {23, "zav_jcd.doklad"},   {24, "objpri.doklad"},
        {25, "objvyd.doklad"},      {26, "sklmk.oznaceni"},  {27, "zak1.zakazka"},     {29, "perzon.oscislo"},
        {30, "maj1.invent"},        {31, "dmaj1.invent"},    {32, "ces2.spz"},         {33, "ces1.cislo"},
        {34, "posta1.cisjed"},      {35, "posta2.doklad"},   {36, "ukoly.ukol"},       {37, "cisrady.cisrada"},
        {38, "cisdokl.druh"},       {39, "cisico.ico"},      {40, "cispsc.psc"},       {41, "ciszemi.stat"},
        {42, "ciszdrpo.zdrpoj"},    {43, "uctosn.ucet"},     {44, "cisstred.stred"},   {45, "cisakt.aktivita"},
        {46, "kurzy.mena"},         {47, "majtri.trida"},    {48, "majsku.skupina"},   {49, "cisks.konstsym"},
        {50, "cisuhr.foruhr"},      {51, "cisfu.finurad"},   {52, "cispobo.pobocka"},  {53, "cisskl.sklad"},
        {54, "ciscash.pokladna"},   {55, "cissklprv.prvek"}, {56, "cissklrad.rada"},   {57, "ciszbo.skuzbo"},
        {58, "cisgrup.grupa"},      {59, "ciscsk.censkup"},  {60, "cisslev.prirazka"}, {61, "cissklsl.nazcit"},
        {62, "cissklcs.skuzbo"},    {63, "cissaz.jkpov"},    {64, "cismj.mer_jed"},    {65, "cisbarev.barva"},
        {66, "cisdopr.doprava"},    {67, "danzal.doklad"},   {68, "dph_odna.doklad"},  {69, "cenik.oznaceni"},
        {70, "uct10.sloupec"},      {71, "uct11.radek"},     {73, "uctosn.ucet"},      {74, "uctosn.ucet"},
        {75, "dphpriz_a.obdobiod"}, {76, "cissklac.kod"},    {77, "banprik."},         {78, "cispdp.kod"},
    };
    return table;
}

/// Two keys are compared as the joined pair of their fields.
QStringList keyFieldsOf(int code, const QString& field)
{
    if (code == 11)
        return {"vratser", "vratcis"};
    if (code == 61)
        return {"nazevsl", "citac"};
    return field.isEmpty() ? QStringList() : QStringList{field};
}

/// The archives, each of which shares the code of its evidence, and the tables of their lines.
struct Archive {
    const char* table;
    const char* evidence;
    const char* lines;
};
constexpr Archive kArchives[] = {
    {"POKLADC", "POKLAD", "POKLADRC"}, {"POKLADZC", "POKLAD_Z", "POKLAD_ZRC"},
    {"BANKAC", "BANKA", "BANKARC"},    {"ZAPOC1C", "ZAPOC1", "ZAPOC1RC"},
    {"UCT5C", "UCT5", "UCT5RC"},
};

/// The code whose key table this is, the first where two codes share one.
int codeOf(const QString& table)
{
    for (auto key = keys().begin(); key != keys().end(); ++key) {
        if (key.value().section('.', 0, 0).compare(table, Qt::CaseInsensitive) == 0)
            return key.key();
    }
    return 0;
}

/// The agendas that name their key themselves: the kinds of invoice, whose present rows the user decides about.
struct OwnKey {
    const char* table;
    const char* key;
    const char* mode;
};
constexpr OwnKey kOwnKeys[] = {{"DRUHFA", "druhfa.typfa", "X"}};

} // namespace

QString handOverKey(int code)
{
    return keys().value(code);
}

QString prihr_keyfield(int code, int part, const QString& prihrej_uni)
{
    const QString key = keys().contains(code) ? keys().value(code) : prihrej_uni;
    if (part == 1)
        return key.section('.', 0, 0);
    if (part == 2)
        return key.section('.', 1);
    return key;
}

std::optional<AgendaHandOver> handOverOf(const Database& firm, const QString& table)
{
    const QString name = table.trimmed().toUpper();
    if (name.isEmpty() || !firm.hasTable(name))
        return std::nullopt;
    AgendaHandOver agenda;
    QString lines = name + "R";
    QString journal = "UCT2";
    QString journalLines = "UCT2R";
    agenda.keyTable = name;
    if (const auto archive = std::ranges::find_if(kArchives, [&](const Archive& one) { return name == one.table; });
        archive != std::end(kArchives)) {
        // An archive hands over as its evidence does, its documents keyed in the archive itself.
        agenda.code = codeOf(archive->evidence);
        agenda.archive = true;
        lines = archive->lines;
        journal = "UCT2C";
        journalLines = "UCT2RC";
        agenda.keyFields = keyFieldsOf(agenda.code, prihr_keyfield(agenda.code, 2));
    } else if (const auto own = std::ranges::find_if(kOwnKeys, [&](const OwnKey& one) { return name == one.table; });
               own != std::end(kOwnKeys)) {
        agenda.keyFields = {prihr_keyfield(0, 2, own->key)};
        agenda.mode = own->mode;
        agenda.prihrej_cfg = 2;
    } else {
        agenda.code = codeOf(name);
        if (agenda.code == 0)
            return std::nullopt;
        agenda.keyFields = keyFieldsOf(agenda.code, prihr_keyfield(agenda.code, 2));
    }
    for (const QString& field : agenda.keyFields) {
        if (!firm.storedDefinition(name).hasField(field))
            return std::nullopt;
    }

    agenda.tables.append({.soub = name});
    const TableDef header = firm.storedDefinition(name);
    // The documents' own tables: their lines, payments, source rows and links to VAT advances.
    const QString payments = name == "ZAV_JCD" ? QString("ZAVP_JCD") : name + "P";
    for (const QString& items : {lines, payments, name + "Z", name + "DZ"}) {
        if (firm.hasTable(items) && firm.storedDefinition(items).hasField("id_hlava"))
            agenda.tables.append({.soub = items, .nadriz = name});
    }
    // A posted document names its journal entry, which comes along with the entry's lines.
    if (header.hasField("id_denik") && firm.hasTable(journal) && firm.hasTable(journalLines)) {
        agenda.tables.append({.soub = journal, .nadriz = name, .idnad = "id", .netreba = true, .IdVhlav = "id_denik"});
        agenda.tables.append({.soub = journalLines, .nadriz = journal, .netreba = true});
    }
    return agenda;
}

} // namespace zepir::sibling
