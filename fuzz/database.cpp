#include "platform/table/database.h"
#include "harness.h"
#include "platform/table/salvage.h"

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

/// What copying a damaged practice does: reads what it can of each table, on a copy.
void salvage(const QString& path, const QStringList& tables)
{
    const auto salvage = Salvage::open(path);
    if (!salvage)
        return;
    for (const QString& table : tables + QStringList{"KARTA", "ZIB_USER"})
        std::ignore = statusOf([&] { salvage->read(table, [](const Record&) {}); });
}

} // namespace
} // namespace zepir

void zepir::fuzz(const QByteArray& bytes)
{
    const QString path = fileWith(bytes);
    QStringList tables;
    if (const auto database = Database::open(path, OpenMode::ReadOnly))
        std::ignore = statusOf([&] { tables = database->tableNames(); });
    readWhole(path);
    // The reindex may have changed the file; the salvage gets the bytes as they came.
    salvage(fileWith(bytes), tables);
    for (const char* companion : {".lck", "-journal"})
        QFile::remove(path + companion);
}
