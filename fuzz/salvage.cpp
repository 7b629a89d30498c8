#include "platform/table/salvage.h"
#include "harness.h"
#include "platform/table/database.h"

#include <QFile>

// What copying a damaged practice does: reads what it can of each table, on a copy. It is slow by design, as it
// tries the row numbers behind a bad page one by one, so it has a target of its own beside `database`.
void zepir::fuzz(const QByteArray& bytes)
{
    const QString path = fileWith(bytes);
    QStringList tables;
    if (const auto database = Database::open(path, OpenMode::ReadOnly))
        std::ignore = statusOf([&] { tables = database->tableNames(); });
    if (const auto salvage = Salvage::open(path)) {
        for (const QString& table : tables + QStringList{"KARTA", "ZIB_USER"})
            std::ignore = statusOf([&] { salvage->read(table, [](const Record&) {}); });
    }
    for (const char* companion : {".lck", "-journal"})
        QFile::remove(path + companion);
}
