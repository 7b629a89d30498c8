#include "platform/table/xbase.h"
#include "harness.h"
#include "platform/core/error.h"
#include "platform/os/temp.h"

#include <QFile>
#include <QtEndian>

// The table is the input; what follows the rows that its header counts is also the memo file beside it, under both
// names, so that mutated memo pointers meet mutated memo blocks.
void zepir::fuzz(const QByteArray& bytes)
{
    const QString path = fileWith(bytes);
    QByteArray memo;
    if (bytes.size() >= 12) {
        const qint64 rows = qFromLittleEndian<quint32>(bytes.constData() + 4);
        const qint64 first = qFromLittleEndian<quint16>(bytes.constData() + 8);
        const qint64 length = qFromLittleEndian<quint16>(bytes.constData() + 10);
        memo = bytes.mid(std::min<qint64>(bytes.size(), first + rows * length));
    }
    // Without bytes after the rows there is no memo file, as a table without memos has none.
    for (const char* kind : {".FPT", ".DBT"}) {
        QFile file(path + kind);
        if (memo.isEmpty())
            file.remove();
        else
            require(file.open(QIODevice::WriteOnly) && file.write(memo) == memo.size(), "the memo file can be written");
    }

    const auto table = XBaseTable::open(path);
    if (!table)
        return;
    require(!table->fields().isEmpty(), "an opened table has fields");
    for (qint64 row = 0; row < table->rowCount(); ++row) {
        (void)table->isDeleted(row);
        for (int field = 0; field < table->fields().size(); ++field) {
            for (const MemoReading reading : {MemoReading::AsDeclared, MemoReading::AsText}) {
                try {
                    (void)table->value(row, field, reading);
                } catch (const Failure&) {
                    // A memo that its file does not hold is refused so.
                    require(table->fields()[field].isMemo(), "only a memo throws");
                }
            }
        }
    }
}
