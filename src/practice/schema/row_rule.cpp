#include "practice/schema/row_rule.h"

#include "framework/context/aplikace.h"
#include "platform/core/text.h"
#include "platform/table/row_rule.h"

namespace zepir {
namespace {

/// Where the stamp's fields stand, found once for each table rather than by name for every row written. The copy of
/// the fields keeps them alive, so a table whose fields are shared with it is the same table.
struct StampFields {
    QList<FieldDef> fields;
    int vystavil = -1;
    int datvyst = -1;
    int opravil = -1;
    int datopr = -1;
};

const StampFields& stampFieldsOf(const TableDef& table)
{
    thread_local StampFields known;
    if (known.fields.isEmpty() || !known.fields.isSharedWith(table.fields)) {
        known = {table.fields, table.positionOf("vystavil"), table.positionOf("datvyst"), table.positionOf("opravil"),
                 table.positionOf("datopr")};
    }
    return known;
}

void vl_zurnal(const RowWrite& write)
{
    Record& row = write.row;
    const StampFields& stamp = stampFieldsOf(row.definition());
    const QString user = isBlank(oApp.cUzivatel) ? "Neznámý" : oApp.cUzivatel;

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

void registerPracticeRowRule()
{
    registerRowRule("vl_zurnal", vl_zurnal, {"vystavil"});
}

} // namespace zepir
