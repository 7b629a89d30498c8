#include "practice/schema/row_rule.h"

#include "framework/context/aplikace.h"
#include "platform/core/text.h"
#include "platform/table/row_rule.h"

namespace zepir {
namespace {

void vl_zurnal(const RowWrite& write)
{
    Record& row = write.row;
    const QString user = isBlank(oApp.cUzivatel) ? "Neznámý" : oApp.cUzivatel;

    // Without a buffer every write counts as a change, and only the missing stamp tells a new row.
    const bool isNew = write.isBuffered ? write.isNew : isBlank(row.get<QString>("vystavil"));
    if (isNew)
        row.set("vystavil", user).set("datvyst", write.now).set("opravil", QString()).set("datopr", DateTime());
    else if (write.isChanged || !write.isBuffered)
        row.set("opravil", user).set("datopr", write.now);
}

} // namespace

void registerPracticeRowRule()
{
    registerRowRule("vl_zurnal", vl_zurnal, {"vystavil"});
}

} // namespace zepir
