#include "framework/menu/toolbar_layout.h"

#include "framework/context/aplikace.h"
#include "framework/ui/grid/layout_table.h"
#include "tables/_tb_config.h"

#include <algorithm>
#include <array>

namespace zepir {
namespace {

/// By `dockpos`.
constexpr std::array kAreas{Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::BottomToolBarArea};

RecordOf<_TB_CONFIG> ownRow()
{
    return RecordOf<_TB_CONFIG>()
        .set(_TB_CONFIG::username, oApp.sys_uziv_jmeno.toUpper())
        .set(_TB_CONFIG::hostname, oApp.sys_hostname.toUpper())
        .set(_TB_CONFIG::user, oApp.cUzivatel)
        .set(_TB_CONFIG::firm, oApp.cFirma)
        .set(_TB_CONFIG::docked, true);
}

RowsOf<_TB_CONFIG> ownRows(const Database& database)
{
    const RecordOf<_TB_CONFIG> own = ownRow();
    RowsOf<_TB_CONFIG> rows = database.rows<_TB_CONFIG>();
    for (const auto field : {_TB_CONFIG::username, _TB_CONFIG::hostname, _TB_CONFIG::user, _TB_CONFIG::firm})
        rows = rows.matching(field, own[field]);
    return rows;
}

} // namespace

std::map<int, BarLayout> loadBarLayouts()
{
    std::map<int, BarLayout> layouts;
    withLayoutTable(_TB_CONFIG::definition(), [&](const Database& database) {
        for (const auto& row : ownRows(database)) {
            layouts[row[_TB_CONFIG::skupina]] = {kAreas[std::clamp(row[_TB_CONFIG::dockpos], 0, 3)],
                                                 row[_TB_CONFIG::left], row[_TB_CONFIG::iconsize],
                                                 row[_TB_CONFIG::visible]};
        }
    });
    return layouts;
}

void saveBarLayouts(const std::map<int, BarLayout>& layouts)
{
    withLayoutTable(_TB_CONFIG::definition(), [&](const Database& database) {
        Transaction transaction(database);
        for (const auto& [skupina, layout] : layouts) {
            const auto stored = ownRows(database).matching(_TB_CONFIG::skupina, skupina).first();
            auto row = stored.value_or(ownRow());
            row.set(_TB_CONFIG::skupina, skupina)
                .set(_TB_CONFIG::dockpos, int(std::ranges::find(kAreas, layout.area) - kAreas.begin()))
                .set(_TB_CONFIG::left, layout.position)
                .set(_TB_CONFIG::iconsize, layout.iconsize)
                .set(_TB_CONFIG::visible, layout.visible);
            if (!stored)
                database.append(row);
            else if (!row.hasValuesOf(*stored))
                database.update(row);
        }
        transaction.commit().orThrow();
    });
}

} // namespace zepir
