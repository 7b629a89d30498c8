#include "platform/table/internal/rebuild.h"

#include "platform/table/internal/catalogue.h"
#include "platform/table/internal/connection.h"

namespace zepir {

void rebuildTable(const std::shared_ptr<Connection>& connection, const TableDef& before, const TableDef& after)
{
    connection->requireExclusive();
    Transaction transaction(connection);
    Sqlite& sqlite = connection->sqlite();
    dropStoredTags(sqlite, before);
    sqlite.execute("ALTER TABLE " + quoted(before.name) + " RENAME TO \"_rebuilt\"");
    createStoredTable(sqlite, after);
    {
        const StoredTable source(*connection, before);
        StoredTable target(*connection, after);
        Statement query(sqlite, "SELECT " + source.columns() + " FROM \"_rebuilt\"");
        while (query.step()) {
            const Record row = target.conformed(source.decode(query));
            target.insert(row, row.recno());
        }
    }
    sqlite.execute("DROP TABLE \"_rebuilt\"");
    createStoredTags(sqlite, after);
    transaction.commit().orThrow();
}

} // namespace zepir
