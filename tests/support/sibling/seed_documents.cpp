#include "support/sibling/seed_documents.h"

#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "platform/table/data_session.h"
#include "sibling/documents/document_definition.h"
#include "sibling/documents/line_amounts.h"
#include "tables/cispobo.h"
#include "tables/cisskl.h"
#include "tables/dphevi.h"
#include "tables/dphpriz_a.h"
#include "tables/sklkarta.h"
#include "tables/sklrozp.h"

#include <map>

namespace zepir {
namespace {

const DateTime kCreated(QDate(2025, 3, 1));

class DocumentSeed {
public:
    DocumentSeed(Database database, Bookkeeping kind) : database_(std::move(database)), kind_(kind) {}

    /// Appends the row with the next id of its table, and returns the id.
    int add(Record row)
    {
        const QString table = row.definition().name;
        if (!lastIds_.contains(table)) {
            int last = 0;
            for (const Record& stored : database_.rows(row.definition()))
                last = std::max(last, stored.get<int>("id"));
            lastIds_[table] = last;
        }
        const int id = ++lastIds_[table];
        row.set("id", id).set("vystavil", "Vzor").set("datvyst", kCreated);
        database_.append(row);
        return id;
    }

    /// Sets those of `values` that the table has.
    static Record filled(const TableDef& table, const std::map<QString, Value>& values)
    {
        Record row(table);
        for (const auto& [field, value] : values) {
            if (table.hasField(field))
                row.set(field, value);
        }
        return row;
    }

    void addDocuments();
    /// The partner's issued and received invoice that the set-offs settle, and the set-offs' lines.
    void addSetOffs(const std::vector<std::pair<int, TableDef>>& setOffs);
    void addStock();
    void addReturns();

    void moveCounters() const
    {
        for (const auto& [table, id] : lastIds_)
            oApp.oUniq->nastav_id(table, id).orThrow();
    }

    Database database_;
    Bookkeeping kind_;
    std::map<QString, int> lastIds_;
};

/// The seeded series of the table's documents, or none: payroll documents come with no series of their own.
QString seriesOf(const QString& table)
{
    static const std::map<QString, QString> series = {
        {"POH1", "FV"},     {"POH3", "ZF"},  {"POKLAD", "PP"}, {"POKLADC", "PP"}, {"POKLAD_Z", "PE"},
        {"POKLADZC", "PE"}, {"BANKA", "BV"}, {"BANKAC", "BV"}, {"ZAPOC1", "ZT"},  {"ZAPOC1C", "ZT"},
        {"POH2", "OH"},     {"ZAV1", "FD"},  {"ZAV2", "OZ"},   {"ZAV_JCD", "JC"}, {"DANZAL", "DZ"},
        {"DPH_ODNA", "DO"}, {"UCT5", "IN"},  {"UCT5C", "IN"}};
    const auto found = series.find(table);
    return found == series.end() ? QString() : found->second;
}

/// The accounts that a line of the table's documents names: those of its series, so that the posting overview finds
/// the pair among the series' prescriptions.
std::pair<QString, QString> lineAccountsOf(const QString& table)
{
    // The live statement pays an issued invoice; the archived one is a deposit of takings that no invoice billed.
    if (table == "BANKA")
        return {"221000", "311000"};
    if (table.startsWith("BANKA"))
        return {"221000", "604000"};
    if (table.startsWith("UCT5"))
        return {"518000", "395001"};
    // Wages are the employees' due, not cash.
    if (table.startsWith("MZD6"))
        return {"521000", "331000"};
    return {"211000", "604000"};
}

/// Cash in euros: fifty of them at the rate of the day, which make the document's amount in crowns. Its items are in
/// euros, its header's bases and VAT by rate in crowns.
bool inEuros(const QString& table)
{
    return table == "POKLAD_Z" || table == "POKLADZC";
}

void DocumentSeed::addSetOffs(const std::vector<std::pair<int, TableDef>>& setOffs)
{
    const QDate day(2025, 4, 20);
    const std::map<QString, Value> common = {{"ico", QString("27074358")},
                                             {"nazev", QString("Zdravotnické potřeby Brno s.r.o.")},
                                             {"icoodb", QString("27074358")},
                                             {"nazodb", QString("Zdravotnické potřeby Brno s.r.o.")},
                                             {"icodod", QString("27074358")},
                                             {"nazdod", QString("Zdravotnické potřeby Brno s.r.o.")},
                                             {"vystavena", day},
                                             {"datum", day},
                                             {"uskut", day},
                                             {"uctduskut", day},
                                             {"dosla", day},
                                             {"pripad", day},
                                             {"splatnost", day.addDays(14)},
                                             {"mena", QString("CZK")},
                                             {"kurz", Value(Decimal(1))},
                                             {"zaklad22", Value(Decimal(1000))},
                                             {"dan22", Value(Decimal(210))},
                                             {"kcs", Value(Decimal(1210))},
                                             {"zaplkcs", Value(Decimal(1210))},
                                             {"zaplaceno", QDate(2025, 4, 30)},
                                             {"text", QString("Vzorový doklad: započtená faktura")}};
    const auto invoice = [&](const char* form, const char* doklad, const char* series) {
        const sibling::DocumentDefinition& definition = *sibling::documentDefinition(form);
        std::map<QString, Value> header = common;
        header["doklad"] = QString(doklad);
        header["variabil"] = QString(doklad);
        header["druh"] = QString(series);
        header["typfa"] = QString("FA");
        const int id = add(filled(definition.header, header));
        add(filled(definition.lines,
                   {{"id_hlava", id},
                    {"text", QString("Zdravotnický materiál")},
                    {"nazev", QString("Zdravotnický materiál")},
                    {"material", QString("RUK-100")},
                    {"dan", QString("21.0")},
                    {"pocet", Value(Decimal(1))},
                    {"mer_jed", QString("bal")},
                    {"cena", Value(Decimal(1000))},
                    {"kcraduct", Value(Decimal(1000))},
                    {"zaklad", Value(Decimal(1000))},
                    {"dph", Value(Decimal(210))},
                    // A priced line is net, an item at a rate carries its VAT.
                    {"kcs", Value(definition.lines.hasField("dph") ? Decimal(1210) : Decimal(1000))}}));
        return QString(doklad);
    };
    const QString issued = invoice("Poh1", "250096", "FV"), received = invoice("Zav1", "250097", "FD");
    for (const auto& [id, lines] : setOffs) {
        for (const QString& settled : {issued, received})
            add(filled(lines, {{"id_hlava", id},
                               {"faktura", settled},
                               {"variabil", settled},
                               {"text", "Zápočet " + settled},
                               {"kcs", Value(Decimal(605))}}));
    }
}

void DocumentSeed::addDocuments()
{
    int number = 0;
    std::map<QString, int> ids;
    std::vector<std::pair<int, TableDef>> setOffs;
    for (const sibling::DocumentDefinition& form : sibling::documentDefinitions()) {
        const QString table = form.header.name;
        if (table == "SKLPOH")
            continue;
        ++number;
        const QDate day(2025, 4, number);
        const QString doklad = QString("25%1").arg(number, 4, 10, QChar('0'));
        const bool euros = inEuros(table);
        // A customs document carries only the VAT that it pays.
        const bool customs = table == "ZAV_JCD";
        const Decimal base = customs ? Decimal() : euros ? "999.94"_d : Decimal(1000);
        const Decimal vat = euros ? "210.06"_d : Decimal(210);
        // A set-off settles as much of a receivable as of a payable: in double entry half of each of the two invoices
        // below. The tax records' sample keeps its set-offs of a column, which name no invoice.
        const bool setOff = table.startsWith("ZAPOC1") && kind_ == Bookkeeping::DoubleEntry;
        // A receivable or payable is paid by other documents, which give it the day: these are unpaid.
        const bool paidByOthers = form.header.hasField("zaplkcs") || form.header.hasField("zaplcastka");
        std::map<QString, Value> header = {
            {"doklad", doklad},
            {"druh", seriesOf(table)},
            // An internal document of the series of expenses is an expense.
            {"pv", QString(table.startsWith("UCT5") ? "V" : "P")},
            {"typfa", QString("FA")},
            {"ico", QString("27074358")},
            {"nazev", QString("Zdravotnické potřeby Brno s.r.o.")},
            // As the forms keep the partner: also as the customer or the supplier that the lists read.
            {"icoodb", QString("27074358")},
            {"nazodb", QString("Zdravotnické potřeby Brno s.r.o.")},
            {"icodod", QString("27074358")},
            {"nazdod", QString("Zdravotnické potřeby Brno s.r.o.")},
            {"text", "Vzorový doklad: " + form.caption},
            {"pokladna", QString(euros ? "P2" : "P1")},
            {"banucet", QString("B1")},
            {"uct", QString(table.startsWith("BANKA") ? "221000"
                            : euros                   ? "211100"
                                                      : "211000")},
            {"vystavena", day},
            {"datum", day},
            {"datzaver", QDate(2025, 4, 30)},
            {"uskut", day},
            {"uctduskut", day},
            {"uplat", day},
            {"dosla", day},
            {"splatnost", day.addDays(14)},
            {"pripad", day},
            {"odvod_dat", day},
            {"narok_dat", day},
            {"mesic", QString("04")},
            {"rok", QString("2025")},
            {"variabil", doklad},
            {"ex", QString("  ")},
            {"mena", QString(euros ? "EUR" : "CZK")},
            {"kurz", Value(euros ? "24.2"_d : Decimal(1))},
            {"castka", Value(euros ? Decimal(50) : Decimal())},
            {"zaklad22", Value(base)},
            {"dan22", Value(vat)},
            {"zaklad2", Value(base)},
            {"dan2", Value(vat)},
            {"castka_dan", Value(vat)},
            {"kcs", Value(setOff ? Decimal(605) : base + vat)},
        };
        if (!paidByOthers)
            header["zaplaceno"] = day;
        const int id = add(filled(form.header, header));
        ids[table] = id;
        if (setOff) {
            setOffs.emplace_back(id, form.lines);
            continue;
        }
        const auto [md, d] = lineAccountsOf(table);
        add(filled(form.lines, {{"id_hlava", id},
                                {"text", QString("Zdravotnický materiál")},
                                {"nazev", QString("Zdravotnický materiál")},
                                {"material", QString("RUK-100")},
                                {"sklad", QString("001")},
                                {"dan", QString("21.0")},
                                {"pocet", Value(Decimal(1))},
                                {"mer_jed", QString("bal")},
                                {"cena", Value(Decimal(1000))},
                                {"zaklad", Value(euros ? "41.32"_d : base)},
                                {"dph", Value(euros ? "8.68"_d : Decimal(210))},
                                {"zaklad22", Value(base)},
                                {"dan22", Value(Decimal(210))},
                                {"md", md},
                                {"d", d},
                                {"kcs", Value(euros ? Decimal(50) : base + Decimal(210))}}));
    }
    if (!setOffs.empty())
        addSetOffs(setOffs);
    // The statement's item pays the issued invoice of this list whole, paired with it as the pick of a payment pairs;
    // the statement of that one payment carries its symbol.
    const std::optional<Record> invoice = database_.rows("POH1").matching("id", ids["POH1"]).first();
    if (!invoice)
        return;
    for (Record statement : database_.rows("BANKA").matching("id", ids["BANKA"]))
        database_.update(statement.set("variabil", invoice->get<QString>("variabil")));
    for (Record item : database_.rows("BANKAR").matching("id_hlava", ids["BANKA"])) {
        item.set("variabil", invoice->get<QString>("variabil"))
            .set("sparovano", true)
            .set("sparevid", "FAK")
            .set("id_evid", invoice->get<int>("id"));
        database_.update(item);
    }
    // ...which it has paid, on the statement's day.
    if (const std::optional<Record> statement = database_.rows("BANKA").matching("id", ids["BANKA"]).first()) {
        Record paid = *invoice;
        paid.set("zaplkcs", paid.value("kcs")).set("zaplaceno", statement->value("zaplaceno"));
        database_.update(paid);
    }
}

void DocumentSeed::addStock()
{
    add(filled(CISPOBO::definition(), {{"pobocka", 0}, {"nazev", QString("Centrála")}}));
    add(filled(CISPOBO::definition(), {{"pobocka", 3}, {"nazev", QString("Pobočka Pardubice")}}));
    const sibling::DocumentDefinition& receipts = *sibling::documentDefinition("frmsklpri");
    struct Movement {
        const char* typ;
        const char* doklad;
        int pocet;
    };
    for (const Movement& movement : {Movement{"P", "P250001", 10}, Movement{"V", "V250001", 4}}) {
        const QDate day(2025, 4, movement.typ[0] == 'P' ? 2 : 3);
        const int id = add(filled(receipts.header, {{"doklad", QString(movement.doklad)},
                                                    {"druh", QString(movement.typ[0] == 'P' ? "SP" : "SV")},
                                                    {"typ", QString(movement.typ)},
                                                    {"sklad", QString("001")},
                                                    {"pobocka", 0},
                                                    {"datump", DateTime(day)},
                                                    {"text", QString("Vzorový skladový pohyb")},
                                                    {"cenacelk", Value(Decimal(movement.pocet * 89))}}));
        const auto card = database_.rows<SKLKARTA>().matching(SKLKARTA::material, "RUK-100").first();
        add(filled(receipts.lines, {{"id_hlava", id},
                                    {"id_karta", (*card)[SKLKARTA::id]},
                                    {"material", QString("RUK-100")},
                                    {"nazev", (*card)[SKLKARTA::nazev]},
                                    {"pocet", Value(Decimal(movement.pocet))},
                                    {"mer_jed", QString("bal")},
                                    {"cena", Value(Decimal(89))},
                                    {"kcs", Value(Decimal(movement.pocet * 89))}}));
    }
    // The gloves' stock before these movements is their opening stock.
    RecordOf<SKLKARTA> gloves = *database_.rows<SKLKARTA>().matching(SKLKARTA::material, "RUK-100").first();
    gloves.set(SKLKARTA::stavpoc, gloves[SKLKARTA::stavpj] - Decimal(10) + Decimal(4));
    database_.update(gloves);
    // The thermometers are kept by batch on receipt and issue.
    const auto thermometer = database_.rows<SKLKARTA>().matching(SKLKARTA::material, "TEP-010").first();
    RecordOf<SKLKARTA> tracked = *thermometer;
    tracked.set(SKLKARTA::nsn, 3);
    database_.update(tracked);
    for (const char* batch : {"T2025-01", "T2025-02"})
        add(filled(
            SKLROZP::definition(),
            {{"id_hlava", (*thermometer)[SKLKARTA::id]}, {"sarze", QString(batch)}, {"pocet", Value(Decimal(2))}}));
}

void DocumentSeed::addReturns()
{
    const QDate day(2025, 2, 10);
    const sibling::DocumentDefinition& invoices = *sibling::documentDefinition("Poh1");
    const int invoice = add(filled(invoices.header, {{"doklad", QString(kLockedInvoice)},
                                                     {"druh", QString("FV")},
                                                     {"typfa", QString("FA")},
                                                     {"ico", QString("27074358")},
                                                     {"nazev", QString("Zdravotnické potřeby Brno s.r.o.")},
                                                     {"vystavena", day},
                                                     {"datum", day},
                                                     {"uskut", day},
                                                     {"uctduskut", day},
                                                     {"pripad", day},
                                                     {"splatnost", day.addDays(14)},
                                                     {"variabil", QString(kLockedInvoice)},
                                                     {"mena", QString("CZK")},
                                                     {"zaklad22", Value(Decimal(1000))},
                                                     {"dan22", Value(Decimal(210))},
                                                     {"kcs", Value(Decimal(1210))}}));
    add(filled(invoices.lines, {{"id_hlava", invoice},
                                {"material", QString("TEP-010")},
                                {"nazev", QString("Teploměr bezdotykový")},
                                {"dan", QString("21.0")},
                                {"pocet", Value(Decimal(2))},
                                {"mer_jed", QString("ks")},
                                {"cena", Value(Decimal(500))},
                                {"kcs", Value(Decimal(1210))}}));
    const int locked = add(filled(DPHPRIZ_A::definition(), {{"obdobiod", QDate(2025, 1, 1)},
                                                            {"obdobido", QDate(2025, 3, 31)},
                                                            {"zamek", QString("Podáno")},
                                                            {"text", QString("Přiznání DPH za 1. čtvrtletí 2025")}}));
    add(filled(DPHPRIZ_A::definition(), {{"obdobiod", QDate(2025, 4, 1)},
                                         {"obdobido", QDate(2025, 6, 30)},
                                         {"text", QString("Přiznání DPH za 2. čtvrtletí 2025")}}));
    add(filled(DPHEVI::definition(), {{"soubor", QString("POH1")}, {"id_soubor", invoice}, {"id_dph", locked}}));
}

} // namespace

void sumSeededDocuments(Database database)
{
    // The evidences whose save fills its lines and sums its header from them.
    static const std::pair<const char*, const char*> documents[] = {{"POH1", "POH1R"},       {"POKLAD", "POKLADR"},
                                                                    {"POKLADC", "POKLADRC"}, {"UCT5", "UCT5R"},
                                                                    {"UCT5C", "UCT5RC"},     {"SKLPOH", "SKLPOHR"}};
    for (const auto& [headerTable, linesTable] : documents) {
        DataSession session;
        Cursor& headers = session.open(database, headerTable, Buffering::OptimisticTable);
        Cursor& lines = session.open(database, linesTable, Buffering::OptimisticTable);
        for (const RecNo header : database.rows(headerTable).numbers()) {
            headers.goTo(header);
            // Each line as the form leaves it: priced by its quantity, a cash item's total its base and VAT; then the
            // header summed from the lines as a save sums it.
            lines.update(lines.allRows().matching("id_hlava", headers.get<int>("id")).numbers(), [](Record& line) {
                const TableDef& table = line.definition();
                if (table.hasField("pocet") && table.hasField("cena")) {
                    const Decimal price = line.get<Decimal>("pocet") * line.get<Decimal>("cena");
                    const Decimal discount = table.hasField("sleva") ? line.get<Decimal>("sleva") : Decimal();
                    line.set("kcs", (price * (Decimal(100) - discount) / Decimal(100)).rounded(2));
                } else if (table.hasField("dph")) {
                    line.set("kcs", line.get<Decimal>("zaklad") + line.get<Decimal>("dph"));
                } else {
                    line.set("kcs", line.get<Decimal>("kcs"));
                }
            });
            sibling::completeLines(headers, lines);
            lines.save().orThrow();
        }
        headers.save().orThrow();
    }
}

void countSeededBalances(Database database)
{
    // A desk holds the cash documents on it, live and archived, in crowns and in its own currency; an account what
    // its statements' lines moved.
    for (Record desk : database.rows("POKLADNY").toList()) {
        Decimal in, out, inOwn, outOwn;
        for (const QString table : {"POKLAD", "POKLADC", "POKLAD_Z", "POKLADZC"}) {
            const bool foreign = inEuros(table);
            for (const Record& document : database.rows(table).matching("pokladna", desk.get<QString>("pokladna"))) {
                const bool income = document.get<QString>("pv").trimmed() == "P";
                const Decimal own = foreign ? document.get<Decimal>("castka") : document.get<Decimal>("kcs");
                (income ? in : out) += document.get<Decimal>("kcs");
                (income ? inOwn : outOwn) += own;
            }
        }
        desk.set("prijem", in).set("vydej", out).set("stav", desk.get<Decimal>("pocstav") + in - out);
        desk.set("prijemc", inOwn).set("vydejc", outOwn).set("stavc", desk.get<Decimal>("pocstavc") + inOwn - outOwn);
        database.update(desk);
    }
    for (Record account : database.rows("BANUCTY").toList()) {
        Decimal in, out;
        for (const auto& [table, lines] : {std::pair{"BANKA", "BANKAR"}, {"BANKAC", "BANKARC"}}) {
            for (const Record& statement : database.rows(table).matching("banucet", account.get<QString>("banucet"))) {
                const sibling::BankMoves moves = sibling::bankMoves(
                    database, statement, database.rows(lines).matching("id_hlava", statement.value("id")));
                in += moves.in;
                out += moves.out;
            }
        }
        account.set("prijem", in).set("vydej", out).set("stav", account.get<Decimal>("pocstav") + in - out);
        database.update(account);
    }
}

void fillDocumentSeed(Database database, Bookkeeping kind)
{
    DocumentSeed seed(database, kind);
    seed.addReturns();
    seed.addDocuments();
    seed.addStock();
    if (oApp.oUniq)
        seed.moveCounters();
}

} // namespace zepir
