#include "framework/db/dbxfixer.h"

#include "framework/db/row_transfer.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/table/database_file.h"
#include "platform/table/salvage.h"

namespace zepir::dbxfixer {

Result<QStringList> create_database(const QString& path, const QList<TableDef>& tables)
{
    return attempt([&]() -> Result<QStringList> {
        const DatabaseClaim claim = DatabaseClaim::take(path).orThrow();
        const Salvage salvage = Salvage::open(path).orThrow();
        const WorkFolder work;
        Database fresh = Database::create(work.path() + fileNameOf(path), tables).orThrow();
        fresh.setRowRulesEnabled(false);

        QStringList incomplete;
        ZEPIR_TRY(fresh.transact([&] {
            for (const TableDef& table : tables) {
                RowMover mover(fresh, table.name);
                if (salvage.read(table.name, [&](const Record& row) { mover.move(row); }) != Salvage::Outcome::Whole)
                    incomplete << table.name;
            }
        }));
        ZEPIR_TRY(copyFile(path, path + ".poskozeno"));
        ZEPIR_TRY(fresh.snapshot(path));
        return incomplete;
    });
}

} // namespace zepir::dbxfixer
