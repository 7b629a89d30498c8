#include "platform/table/database.h"
#include "harness.h"

#include <QFile>

namespace zepir {
namespace {

/// What a restore, an import or a takeover does with a practice's file: reads every table by its own declaration,
/// checks the file and builds the tags anew.
void readWhole(const QString& path)
{
    auto database = Database::open(path, OpenMode::Exclusive);
    if (!database)
        return;
    QStringList tables;
    // The layer's calls that give no result throw its Failure, which is how bad bytes end there.
    std::ignore = statusOf([&] { tables = database->tableNames(); });
    for (const QString& table : tables) {
        std::ignore = statusOf([&] {
            database->storedDefinition(table);
            for (const Record& row : database->rows(table)) {
                for (int field = 0; field < int(row.definition().fields.size()); ++field)
                    std::ignore = row.value(field);
            }
        });
    }
    std::ignore = statusOf([&] { database->checkIntegrity(); });
    std::ignore = database->reindex();
}

} // namespace
} // namespace zepir

// The salvage of a damaged file, which feels its way past each bad page row by row, is the target `salvage`.
void zepir::fuzz(const QByteArray& bytes)
{
    const QString path = fileWith(bytes);
    readWhole(path);
    for (const char* companion : {".lck", "-journal"})
        QFile::remove(path + companion);
}
