#include "practice/codelists/update/loading.h"

#include "framework/context/uniq.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QFile>

namespace zepir {
namespace {

void removeOldRows(Database& db, const ListLoader& loader)
{
    if (!loader.isReplaced)
        return db.cursor(loader.table).zap();
    db.rows(loader.table).where(loader.isReplaced).remove();
    db.pack(loader.table.name).orThrow();
}

} // namespace

Result<std::vector<Record>> readList(const Database& db, const ListLoader& loader, const QString& path)
{
    return attempt([&]() -> Result<std::vector<Record>> {
        // Read as it goes, so that a file of garbage is refused at its first long line.
        QFile file;
        ZEPIR_TRY(openToRead(file, path));
        const Transaction oneView(db, Transaction::Read);
        std::vector<Record> rows;
        int read = 0;
        ZEPIR_TRY(readDelimited(file, loader.table, loader.format, [&](Record row) {
            ++read;
            if (!loader.complete || loader.complete(row, db))
                rows.push_back(std::move(row));
        }));
        // An empty or cut file would leave the practice without the list; one whose rows a reduced load passes over
        // is the user's choice.
        if (read == 0)
            return Error{0, "Soubor " + fileNameOf(path) + " neobsahuje žádný řádek číselníku."};
        return rows;
    });
}

Status replaceList(Database db, const ListLoader& loader, std::vector<Record> rows,
                   const std::function<void(qint64, qint64)>& onRow)
{
    return attempt([&] {
        const int total = int(rows.size());
        const int firstId = total > 0 ? nove_id(loader.table.name, total) : 0;
        const auto append = [&] {
            const int id = loader.table.positionOf("id");
            for (int i = 0; i < total; ++i)
                rows[i].set(id, firstId + i);
            db.cursor(loader.table).appendAll(std::move(rows), [&](qint64 done) {
                if (onRow)
                    onRow(done, total);
            });
        };
        return db.transact([&] {
            removeOldRows(db, loader);
            // Building the tags at the end is much quicker than keeping them up row by row.
            db.reindex(loader.table.name, append).orThrow();
        });
    });
}

} // namespace zepir
