#include "platform/table/xbase.h"
#include "harness.h"

void zepir::fuzz(const QByteArray& bytes)
{
    const auto table = XBaseTable::open(fileWith(bytes));
    if (!table)
        return;
    require(!table->fields().isEmpty(), "an opened table has fields");
    for (qint64 row = 0; row < table->rowCount(); ++row) {
        (void)table->isDeleted(row);
        for (int field = 0; field < table->fields().size(); ++field)
            (void)table->value(row, field);
    }
}
