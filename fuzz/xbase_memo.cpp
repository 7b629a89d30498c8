#include "harness.h"
#include "platform/os/temp.h"
#include "platform/table/xbase.h"
#include "platform/table/xbase_writer.h"

#include <QFile>

// The memo file beside a table: the table is sound, and its memos point at blocks of the bytes given.
void zepir::fuzz(const QByteArray& bytes)
{
    static const QString table = [] {
        const QString path = privateTempFolder() + "memo.dbf";
        XBaseTableWriter writer({{"ID", 'I', 4}, {"POZN", 'M', 4}, {"OBRAZ", 'G', 4}});
        writer.append({1, QString("Krátká poznámka"), QByteArray("\x89PNG", 4)});
        writer.append({2, QString(200, u'ž'), QByteArray(70, 'x')});
        writer.append({3, QString(), QByteArray()});
        writer.write(path).orThrow();
        return path;
    }();
    QFile memo(privateTempFolder() + "memo.fpt");
    require(memo.open(QIODevice::WriteOnly) && memo.write(bytes) == bytes.size(), "the memo file can be written");
    memo.close();

    const auto opened = XBaseTable::open(table);
    if (!opened)
        return;
    for (qint64 row = 0; row < opened->rowCount(); ++row) {
        for (int field = 0; field < opened->fields().size(); ++field) {
            try {
                (void)opened->value(row, field);
            } catch (const Failure&) {
                // A memo that the file does not hold is refused so.
            }
        }
    }
}
