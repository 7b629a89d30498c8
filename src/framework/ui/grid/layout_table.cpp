#include "framework/ui/grid/layout_table.h"

#include "framework/context/aplikace.h"
#include "framework/context/zurnal.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace zepir {

void withLayoutTable(const TableDef& table, const std::function<void(const Database&)>& work)
{
    if (oApp.datovy_zdroj.isEmpty())
        return;
    if (const Status done = useLayoutTable(table, work); !done)
        zurnal::logger(table.name + ": " + done.error().text);
}

Status useLayoutTable(const TableDef& table, const std::function<void(const Database&)>& work)
{
    if (oApp.datovy_zdroj.isEmpty())
        return Error{0, "Není otevřen datový zdroj."};
    return attempt([&]() -> Status {
        const QString folder = joinPath(oApp.datovy_zdroj, "spolecne");
        ZEPIR_TRY(makeFolder(folder));
        work(*Database::openOrCreate(resolvePath(joinPath(folder, table.name + ".DBF")), {table}));
        return {};
    });
}

} // namespace zepir
