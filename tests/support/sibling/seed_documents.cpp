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
    explicit DocumentSeed(Database database) : database_(std::move(database)) {}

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
    void addStock();
    void addReturns();

    void moveCounters() const
    {
        for (const auto& [table, id] : lastIds_)
            oApp.oUniq->nastav_id(table, id).orThrow();
    }

    Database database_;
    std::map<QString, int> lastIds_;
};

/// A seeded series of the table's documents, or none: a form that proposes a number asks for the series.
QString seriesOf(const QString& table)
{
    static const std::map<QString, QString> series = {
        {"POH1", "FV"}, {"POH3", "ZF"}, {"POKLAD", "PP"}, {"BANKA", "BV"}};
    const auto found = series.find(table);
    return found == series.end() ? QString() : found->second;
}

void DocumentSeed::addDocuments()
{
    int number = 0;
    for (const sibling::DocumentDefinition& form : sibling::documentDefinitions()) {
        if (form.header.name == "SKLPOH")
            continue;
        ++number;
        const QDate day(2025, 4, number);
        const std::map<QString, Value> header = {
            {"doklad", QString("25%1").arg(number, 4, 10, QChar('0'))},
            {"druh", seriesOf(form.header.name)},
            {"pv", QString("P")},
            {"typfa", QString("FA")},
            {"ico", QString("27074358")},
            {"nazev", QString("Zdravotnické potřeby Brno s.r.o.")},
            {"text", "Vzorový doklad: " + form.caption},
            {"pokladna", QString("001")},
            {"banucet", QString("001")},
            {"vystavena", day},
            {"datum", day},
            {"uskut", day},
            {"uctduskut", day},
            {"uplat", day},
            {"dosla", day},
            {"zaplaceno", day},
            {"splatno", day.addDays(14)},
            {"pripad", day},
            {"odvod_dat", day},
            {"narok_dat", day},
            {"mesic", QString("04")},
            {"rok", QString("2025")},
            {"variabil", QString("25%1").arg(number, 4, 10, QChar('0'))},
            {"ex", QString("  ")},
            {"mena", QString("CZK")},
            {"kurz", Value(Decimal(1))},
            {"zaklad22", Value(Decimal(1000))},
            {"dan22", Value(Decimal(210))},
            {"zaklad2", Value(Decimal(1000))},
            {"dan2", Value(Decimal(210))},
            {"castka_dan", Value(Decimal(210))},
            {"kcs", Value(Decimal(1210))},
        };
        const int id = add(filled(form.header, header));
        add(filled(form.lines, {{"id_hlava", id},
                                {"text", QString("Zdravotnický materiál")},
                                {"nazev", QString("Zdravotnický materiál")},
                                {"material", QString("RUK-100")},
                                {"sklad", QString("001")},
                                {"dan", QString("21.0")},
                                {"pocet", Value(Decimal(1))},
                                {"mer_jed", QString("bal")},
                                {"cena", Value(Decimal(1000))},
                                {"zaklad", Value(Decimal(1000))},
                                {"dph", Value(Decimal(210))},
                                {"md", QString("211000")},
                                {"d", QString("604000")},
                                {"kcs", Value(Decimal(1210))}}));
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
                                                     {"splatno", day.addDays(14)},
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

void sumSeededInvoices(Database database)
{
    DataSession session;
    Cursor& headers = session.open(database, "POH1", Buffering::OptimisticTable);
    Cursor& lines = session.open(database, "POH1R", Buffering::OptimisticTable);
    for (const RecNo header : database.rows("POH1").numbers()) {
        headers.goTo(header);
        // Each line is priced as the form prices it, and then the header summed from the lines as a save sums it.
        lines.update(lines.allRows().matching("id_hlava", headers.get<int>("id")).numbers(), [](Record& line) {
            const Decimal price = line.get<Decimal>("pocet") * line.get<Decimal>("cena");
            line.set("kcs", (price * (Decimal(100) - line.get<Decimal>("sleva")) / Decimal(100)).rounded(2));
        });
        sibling::completeLines(headers, lines);
        lines.save().orThrow();
    }
    headers.save().orThrow();
}

void fillDocumentSeed(Database database, Bookkeeping)
{
    DocumentSeed seed(database);
    seed.addReturns();
    seed.addDocuments();
    seed.addStock();
    if (oApp.oUniq)
        seed.moveCounters();
}

} // namespace zepir
