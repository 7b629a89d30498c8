#include "framework/db/shipped_rows.h"

#include "platform/table/delimited.h"

#include <QFile>

namespace zepir {

Cursor shippedRows(const QString& folder, const TableDef& table)
{
    Cursor rows = Cursor::temporary(table);
    QFile file(":/data/" + folder + '/' + table.name.toLower() + ".csv");
    if (!file.open(QIODevice::ReadOnly))
        return rows;

    TableDef layout{table.name};
    for (const QString& name : QString::fromUtf8(file.readLine()).trimmed().split(u';'))
        layout.fields << table.field(name);
    const bool needsIds = table.hasField("id") && !layout.hasField("id");
    int id = 0;
    const auto take = [&](const Record& line) {
        Record row = rows.blank().assign(line);
        rows.append(needsIds ? row.set("id", ++id) : row);
    };
    readDelimited(encode(QString::fromUtf8(file.readAll())), layout, {u';', CodePage::Windows1250}, take).orThrow();
    return rows;
}

} // namespace zepir
