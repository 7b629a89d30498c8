#include "platform/table/salvage.h"
#include "harness.h"
#include "platform/table/database.h"

#include <QFile>

// What copying a damaged practice does: reads what it can of each table, on a copy. The copy tries 20 000 row numbers
// one by one behind a bad page, each a statement that fails, before its strides double; here it tries 16, which takes
// the same paths with some 400 times fewer probes. So it also has a target of its own beside `database`.
void zepir::fuzz(const QByteArray& bytes)
{
    constexpr qint64 kSingleSteps = 16;
    const QString path = fileWith(bytes);
    QStringList tables;
    if (const auto database = Database::open(path, OpenMode::ReadOnly))
        std::ignore = statusOf([&] { tables = database->tableNames(); });
    if (const auto salvage = Salvage::open(path, kSingleSteps)) {
        for (const QString& table : tables + QStringList{"KARTA", "ZIB_USER"})
            std::ignore = statusOf([&] { salvage->read(table, [](const Record&) {}); });
    }
    for (const char* companion : {".lck", "-journal"})
        QFile::remove(path + companion);
}
