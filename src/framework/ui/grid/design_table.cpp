#include "framework/ui/grid/design_table.h"

#include "framework/context/aplikace.h"
#include "framework/ui/grid/layout_table.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "tables/_design.h"

namespace zepir {
namespace {

constexpr int kKeyWidth = 16;

QString keyPart(const QString& text)
{
    return rtrim(text.toUpper().left(kKeyWidth));
}

/// The stored rows of one grid, by their column's name.
std::map<QString, RecordOf<_DESIGN>> storedRows(const Database& database, const DesignKey& key)
{
    const KeyValues grid(keyPart(oApp.sys_hostname), keyPart(oApp.sys_uziv_jmeno), keyPart(key.formname),
                         keyPart(key.parename), keyPart(key.gridname));
    std::map<QString, RecordOf<_DESIGN>> rows;
    for (const auto& row : database.rows<_DESIGN>().withKey(_DESIGN::tags::group111, grid))
        rows.emplace(row[_DESIGN::colname], row);
    return rows;
}

RecordOf<_DESIGN> newRow(const DesignKey& key, const ColumnDesign& column, int id)
{
    return RecordOf<_DESIGN>()
        .set(_DESIGN::hostname, keyPart(oApp.sys_hostname))
        .set(_DESIGN::username, keyPart(oApp.sys_uziv_jmeno))
        .set(_DESIGN::formname, keyPart(key.formname))
        .set(_DESIGN::parename, keyPart(key.parename))
        .set(_DESIGN::gridname, keyPart(key.gridname))
        .set(_DESIGN::colname, keyPart(column.name))
        .set(_DESIGN::id, id);
}

RecordOf<_DESIGN> withLayout(RecordOf<_DESIGN> row, const ColumnDesign& column)
{
    return row.set(_DESIGN::columnord, column.layout.position)
        .set(_DESIGN::columnvis, column.layout.visible)
        .set(_DESIGN::colwidth, column.layout.width)
        .set(_DESIGN::recsource, column.source)
        .set(_DESIGN::hdrcaption, column.caption);
}

} // namespace

bool loadDesign(const DesignKey& key, std::vector<ColumnDesign>& columns)
{
    size_t found = 0;
    withLayoutTable(_DESIGN::definition(), [&](const Database& database) {
        const auto rows = storedRows(database, key);
        for (ColumnDesign& column : columns) {
            const auto stored = rows.find(keyPart(column.name));
            if (stored == rows.end() || stored->second[_DESIGN::recsource] != column.source)
                continue;
            const auto& row = stored->second;
            column.layout = {row[_DESIGN::columnord], row[_DESIGN::colwidth], row[_DESIGN::columnvis]};
            ++found;
        }
    });
    return found == columns.size();
}

void saveDesign(const DesignKey& key, const std::vector<ColumnDesign>& columns)
{
    const int id = Clock::now().time().msecsSinceStartOfDay();
    withLayoutTable(_DESIGN::definition(), [&](const Database& database) {
        Transaction transaction(database);
        const auto rows = storedRows(database, key);
        for (const ColumnDesign& column : columns) {
            const auto stored = rows.find(keyPart(column.name));
            if (stored == rows.end())
                database.append(withLayout(newRow(key, column, id), column));
            else if (const auto row = withLayout(stored->second, column); !row.hasValuesOf(stored->second))
                database.update(row);
        }
        transaction.commit().orThrow();
    });
}

} // namespace zepir
