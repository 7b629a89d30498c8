#include "framework/firms/shared_tables.h"

#include "framework/config/users.h"
#include "framework/db/folders.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "tables/_design.h"
#include "tables/_profile.h"
#include "tables/_reports.h"
#include "tables/_tb_config.h"
#include "tables/_templates.h"

namespace zepir {
namespace {

TableDef widened(TableDef stored, const TableDef& wanted)
{
    for (const FieldDef& field : wanted.fields) {
        if (const int index = stored.indexOf(field.name); index < 0)
            stored.fields << field;
        else if (stored.fields[index].type == field.type)
            stored.fields[index].width = std::max(stored.fields[index].width, field.width);
    }
    return stored;
}

} // namespace

void upgrade_freetables()
{
    struct Shared {
        TableDef definition;
        bool upgraded;
    };
    // The users' reports are widened too: an older table would cut the longer names of forms and grids kept today.
    const Shared tables[] = {
        {_DESIGN::definition(), true},    {_PROFILE::definition(), true}, {_REPORTS::definition(), true},
        {_TEMPLATES::definition(), true}, {users::definition(), true},    {_TB_CONFIG::definition(), false},
    };
    const QString folder = commonFolder();
    makeFolder(folder).orThrow();
    for (const auto& [definition, upgraded] : tables) {
        const QString path = joinPath(folder, definition.name + ".DBF");
        if (!fileExists(path))
            Database::openOrCreate(path, {definition}).orThrow();
        else if (upgraded)
            (void)widenTable(path, definition);
    }
}

Status widenTable(const QString& path, const TableDef& wanted)
{
    return attempt([&]() -> Status {
        Database table = Database::open(path).orThrow();
        const TableDef stored = table.storedDefinition(wanted.name);
        TableDef wider = widened(stored, wanted);
        if (wider == stored)
            return {};
        wider.tags = wanted.tags;
        ZEPIR_TRY(table.reopen(OpenMode::Exclusive));
        return table.restructure(wider);
    });
}

} // namespace zepir
