#include "sibling/posting/zibvymazh.h"

#include "framework/context/msg.h"
#include "sibling/core/fiscal.h"
#include "sibling/posting/zibuct.h"

namespace zepir::sibling {
namespace {

/// What each main table fixes: the lines, payments, source rows and advance links it has, orders and a VAT date.
struct Kind {
    const char* table;
    bool lines, payments, sources, advances, orders, vatDate;
    const char* paymentsTable;
};

constexpr Kind kKinds[] = {
    {"POH1", true, true, true, true, true, true, nullptr},
    {"POH2", false, true, false, false, false, true, nullptr},
    {"ZAV1", true, true, false, true, true, true, nullptr},
    {"ZAV2", false, true, false, false, false, true, nullptr},
    {"ZAV_JCD", false, true, false, false, true, true, "ZAVP_JCD"},
    {"POKLAD", false, false, false, false, false, true, nullptr},
    {"UCT5", false, false, false, false, false, true, nullptr},
};

/// An archive table of its own holds its evidence's documents of earlier years, judged as the evidence's own.
QString evidenceOf(const QString& table)
{
    const QString evidence = evidenceOfArchive(table);
    return evidence.isEmpty() ? table : evidence;
}

const Kind* kindOf(const QString& table)
{
    const QString evidence = evidenceOf(table);
    for (const Kind& kind : kKinds)
        if (evidence == kind.table)
            return &kind;
    return nullptr;
}

/// A field that the table lacks reads empty.
Value valueOf(const Record& record, const TableDef& table, const QString& field)
{
    return table.hasField(field) ? record.value(field) : Value();
}

QString textOf(const Record& record, const TableDef& table, const QString& field)
{
    const Value value = valueOf(record, table, field);
    return std::holds_alternative<QString>(value) ? std::get<QString>(value).trimmed() : QString();
}

QDate dateOf(const Record& record, const TableDef& table, const QString& field)
{
    const Value value = valueOf(record, table, field);
    return std::holds_alternative<QDate>(value) ? std::get<QDate>(value) : QDate();
}

const QString kSupply = "Datum uskutečnění zdanitelného plnění";
const QString kClaim = "Datum uplatnění odpočtu";
const QString kCase = "Datumj účetního případu";

/// The fields that hold a document's VAT-relevant dates, with their labels, in the order they are judged.
std::vector<std::pair<QString, QString>> vatDates(const QString& mainTable, const Record& record, const TableDef& def)
{
    const QString table = evidenceOf(mainTable);
    const QString pv = textOf(record, def, "pv").toUpper();
    if (table == "POH1")
        return {isEmpty(valueOf(record, def, "dobropis")) ? std::pair(QString("uskut"), kSupply)
                                                          : std::pair(QString("dobrdat"), QString("Datum opr.dokl."))};
    if (table == "POH2" || table == "ZAV2")
        return {{"pripad", kCase}};
    if (table == "ZAV1") {
        const QString ex = textOf(record, def, "ex").toUpper();
        if (ex == "OS" || ex == "NE")
            return {};
        return {{"uplat", kClaim}};
    }
    if (table == "POKLAD") {
        if (pv == "P")
            return {{"zaplaceno", "Datum zaplacení"}};
        if (pv == "V")
            return {{"uplat", kClaim}};
        return {};
    }
    if (table == "UCT5") {
        if (pv == "P")
            return {{"uskut", kSupply}};
        if (pv == "V")
            return {{"uplat", kClaim}};
        return {};
    }
    if (table == "ZAV_JCD")
        return {{"uskut", kSupply}, {"uplat", kClaim}};
    return {};
}

} // namespace

zibvymazh::zibvymazh(frmapp& owner, const bool* lZibDanEvid, const Preset& preset)
    : cHlavni(preset.cHlavni), cRadky(preset.cRadky), cPlatby(preset.cPlatby), cZdroje(preset.cZdroje), cDZ(preset.cDZ),
      owner_(owner), lZibDanEvid_(lZibDanEvid)
{
    if (cHlavni.isEmpty())
        cHlavni = owner.mainTable().definition().name;
    cHlavni = cHlavni.toUpper();
    const Kind* const kind = kindOf(cHlavni);
    lJsouRadky = preset.lJsouRadky || (kind && kind->lines);
    lJsouPlatby = preset.lJsouPlatby || (kind && kind->payments);
    lJsouZdroje = preset.lJsouZdroje || (kind && kind->sources);
    lJsouDZ = preset.lJsouDZ || (kind && kind->advances);
    lJsouZakazky = preset.lJsouZakazky || (kind && kind->orders);
    lJeDatumProDPH = preset.lJeDatumProDPH || (kind && kind->vatDate);
    const auto name = [&](QString& table, bool on, const QString& general) {
        if (table.isEmpty() && on)
            table = general;
        table = table.toUpper();
    };
    name(cRadky, lJsouRadky, cHlavni + "R");
    name(cPlatby, lJsouPlatby, kind && kind->paymentsTable ? QString(kind->paymentsTable) : cHlavni + "P");
    name(cZdroje, lJsouZdroje, cHlavni + "Z");
    name(cDZ, lJsouDZ, cHlavni + "DZ");
}

bool zibvymazh::test()
{
    if (!owner_.ArchivData)
        return true;
    const QDate yearStart = fiscalYear().current().first;
    const Record record = owner_.mainTable().record();
    nID = owner_.mainTable().definition().hasField("id") ? owner_.mainTable().get<int>("id") : 0;
    const QStringList found = reasons(record, yearStart);
    if (found.isEmpty())
        return true;
    msg::vystraha((QStringList("Záznam nelze vymazat!") + found).join('\r'), owner_.windowTitle());
    return false;
}

QStringList zibvymazh::reasons(const Record& record, QDate yearStart) const
{
    const TableDef& def = owner_.mainTable().definition();
    const Database database = owner_.mainTable().database();
    QStringList found;

    // Documents move into an archive of their own only as they are marked old, so where it keeps no mark, being
    // there is the mark.
    const QString oldFlag = lZibDanEvid_ && *lZibDanEvid_ ? "starde" : "stara";
    const bool marked = def.hasField(oldFlag) || evidenceOfArchive(cHlavni).isEmpty();
    if (marked && isEmpty(valueOf(record, def, oldFlag)))
        found << "Není označen jako stará.";

    if (lJeDatumProDPH) {
        for (const auto& [field, label] : vatDates(cHlavni, record, def)) {
            const QDate day = dateOf(record, def, field);
            if (!day.isValid())
                found << "Není vyplněné " + label + ".";
            else if (day >= yearStart)
                found << label + " je po začátku aktuálního účetního období.";
        }
    }

    const auto rowsOf = [&](const QString& table) {
        return database.hasTable(table) ? std::optional(database.rows(table).matching("id_hlava", nID))
                                        : std::optional<Rows>();
    };
    if (lJsouZakazky) {
        const bool orders = database.hasTable("ZAK1");
        const auto isOpen = [&](const QString& order) {
            if (order.isEmpty() || !orders)
                return false;
            const std::optional<Record> found = database.rows("ZAK1").matching("zakazka", order).first();
            return found && isEmpty(valueOf(*found, found->definition(), "splneno"));
        };
        const QString header = textOf(record, def, "zakazka");
        if (isOpen(header))
            found << "Zakázka z hlavičky dokladu není uzavřena.";
        int lines = 0;
        if (const auto rows = lJsouRadky ? rowsOf(cRadky) : std::nullopt) {
            const TableDef& linesDef = rows->definition();
            if (linesDef.hasField("zakazka") && linesDef.field("zakazka").isText())
                for (const Record& line : *rows) {
                    const QString order = textOf(line, linesDef, "zakazka");
                    if (order != header && isOpen(order))
                        ++lines;
                }
        }
        if (lines > 0)
            found << QString::number(lines) + "x Zakázka z řádku dokladu není uzavřena.";
    }

    if (const auto rows = lJsouPlatby ? rowsOf(cPlatby) : std::nullopt) {
        int undated = 0, current = 0;
        for (const Record& payment : *rows) {
            const QDate day = dateOf(payment, rows->definition(), "zapldatum");
            if (!day.isValid())
                ++undated;
            else if (day >= yearStart)
                ++current;
        }
        if (undated > 0)
            found << QString::number(undated) + "x není vyplněné datum platby.";
        if (current > 0)
            found << QString::number(current) + "x je datum platby po začátku aktuálního účetního období.";
    }
    return found;
}

} // namespace zepir::sibling
