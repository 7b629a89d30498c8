#include "practice/schema/row_rule.h"

#include "practice/schema/areas.h"

#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "platform/core/text.h"
#include "platform/table/row_rule.h"

namespace zepir {
namespace {

/// Where the stamp's fields stand, found once for each table rather than by name for every row written. The copy of
/// the fields keeps them alive, so a table whose fields are shared with it is the same table.
struct StampFields {
    QList<FieldDef> fields;
    AnyField vystavil = "vystavil";
    AnyField datvyst = "datvyst";
    AnyField opravil = "opravil";
    AnyField datopr = "datopr";
    const Right* area = nullptr;
    AnyField areaBy = QString(); ///< a field that names the table whose area holds for the row
    bool hasAreaBy = false;
};

const StampFields& stampFieldsOf(const TableDef& table)
{
    thread_local StampFields known;
    if (known.fields.isEmpty() || !known.fields.isSharedWith(table.fields)) {
        // A field that the table lacks keeps its name, so that a write which needs it fails as it always has.
        const auto at = [&](const char* name) { return table.hasField(name) ? AnyField(table.indexOf(name)) : name; };
        const TableDef* declared = practiceDeclaration(table.name);
        const QString areaBy = declared ? declared->areaBy : table.areaBy;
        known = {table.fields, at("vystavil"), at("datvyst"), at("opravil"), at("datopr"), areaOf(table)};
        if (!areaBy.isEmpty() && table.hasField(areaBy)) {
            known.areaBy = table.indexOf(areaBy);
            known.hasAreaBy = true;
        }
    }
    return known;
}

/// At the level as the user stands now: another station may have lowered or removed him since his window opened.
/// His standing is read once for each transaction, and for each write outside one.
bool mayWriteNow(const Right& area, quint64 run)
{
    // Nobody can lower the built-in administrator's rights, so his writes read nothing.
    if (isSpravce(oApp.cUzivatel))
        return muzu_tam(area, Access::Add);
    thread_local quint64 readFor = 0;
    thread_local Standing standing = Standing::Stands;
    if (run == 0 || run != readFor) {
        standing = standingNow();
        readFor = run;
    }
    return standing == Standing::Stands && muzu_tam(area, Access::Add);
}

void vl_zurnal(const RowWrite& write)
{
    Record& row = write.row;
    const StampFields& stamp = stampFieldsOf(row.definition());
    const QString user = isBlank(oApp.cUzivatel) ? "Neznámý" : oApp.cUzivatel;
    const bool writes = write.isNew || write.isChanged || !write.isBuffered;
    // Whatever window or run writes, a user who may only look at an area writes nothing of it. Before a login the
    // program works on its own.
    const Right* area = writeAreaOf(row);
    if (writes && area && !isBlank(oApp.cUzivatel) && !mayWriteNow(*area, write.run))
        throw Failure(0, "Pro uskutečnění této operace nemáte dostatečné oprávnění!");

    // Without a buffer every write counts as a change, and only the missing stamp tells a new row.
    const bool isNew = write.isBuffered ? write.isNew : isBlank(row.get<QString>(stamp.vystavil));
    if (isNew)
        row.set(stamp.vystavil, user)
            .set(stamp.datvyst, write.now)
            .set(stamp.opravil, QString())
            .set(stamp.datopr, DateTime());
    else if (write.isChanged || !write.isBuffered)
        row.set(stamp.opravil, user).set(stamp.datopr, write.now);
}

} // namespace

const Right* writeAreaOf(const Record& row)
{
    const StampFields& stamp = stampFieldsOf(row.definition());
    if (!stamp.hasAreaBy)
        return stamp.area;
    const TableDef* record = practiceDeclaration(row.get<QString>(stamp.areaBy).trimmed());
    return record ? areaOf(*record) : nullptr;
}

void registerPracticeRowRule()
{
    registerRowRule("vl_zurnal", vl_zurnal, {"vystavil"});
}

} // namespace zepir
