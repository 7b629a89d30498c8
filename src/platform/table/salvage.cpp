#include "platform/table/salvage.h"

#include "platform/os/files.h"
#include "platform/os/temp.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"
#include "platform/table/internal/connection.h"

#include <QFile>
#include <QtEndian>

namespace zepir {
namespace {

// Places in SQLite's file header; the tree of the schema begins right after it.
constexpr int kPageSizeAt = 16;
constexpr int kPageCountAt = 28;
constexpr int kFreeListAt = 32;
constexpr int kHeaderSize = 100;

constexpr qint64 kLastRowNumber = qint64(1) << 32;

Error cannotRepair(const QString& path)
{
    return {TableError::kDamaged, QString("Pracovní kopii souboru %1 nelze opravit.").arg(path)};
}

bool patch(QFile& file, qint64 offset, const QByteArray& bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size() && file.flush();
}

qint64 pageSizeOf(const QByteArray& header)
{
    const quint16 size = qFromBigEndian<quint16>(header.constData() + kPageSizeAt);
    return size == 1 ? 65536 : size;
}

/// Brings the header's page count and the file's length into agreement. A page that is cut short is dropped, and
/// missing ones become zeros, which read as errors and never as rows.
bool alignLength(const QString& path)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadWrite) ? file.read(kHeaderSize) : QByteArray();
    if (header.size() < kHeaderSize || pageSizeOf(header) < 512)
        return false;
    const qint64 pageSize = pageSizeOf(header);
    const qint64 present = file.size() / pageSize;
    const qint64 promised = qFromBigEndian<quint32>(header.constData() + kPageCountAt);
    // A count that is itself nonsense must not fill the disk.
    const qint64 pages = std::clamp(promised, present, present * 16);
    QByteArray count(sizeof(quint32), '\0');
    qToBigEndian(quint32(pages), count.data());
    return present > 0 && file.resize(present * pageSize) && file.resize(pages * pageSize) &&
           patch(file, kPageCountAt, count);
}

/// Makes the schema an empty leaf page, and forgets the free pages so that none is written over.
bool eraseSchema(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray emptyLeaf("\x0d\0\0\0\0\0\0\0", 8);
    qToBigEndian(quint16(pageSizeOf(file.read(kHeaderSize))), emptyLeaf.data() + 5);
    return patch(file, kFreeListAt, QByteArray(8, '\0')) && patch(file, kHeaderSize, emptyLeaf);
}

std::unique_ptr<Sqlite> openLeniently(const QString& path)
{
    auto sqlite = std::make_unique<Sqlite>(path, Sqlite::Access::ReadWrite);
    sqlite->execute("PRAGMA writable_schema = ON; PRAGMA cell_size_check = ON; PRAGMA locking_mode = EXCLUSIVE");
    return sqlite;
}

bool stepsToRow(Statement& query, bool& failed)
{
    try {
        return query.step();
    } catch (const Failure&) {
        failed = true;
        return false;
    }
}

/// Selects `columns` of a table, the last of which is the row number, feeling its way past what cannot be read.
/// Returns whether nothing had to be passed over.
bool readAround(Sqlite& sqlite, const QByteArray& table, const QByteArray& columns, int numberColumn,
                qint64 singleSteps, const std::function<void(const Statement&)>& take)
{
    const QByteArray sql = "SELECT " + columns + " FROM " + table + " NOT INDEXED WHERE _rowid_ > ?";
    bool isWhole = true;
    for (qint64 start = 0, misses = 0; start < kLastRowNumber;) {
        Statement query(sqlite, sql);
        query.bind(start);
        bool failed = false;
        qint64 last = start;
        while (stepsToRow(query, failed)) {
            // Rows out of order mean a page in the wrong place, and the rows behind it are still good.
            const qint64 number = query.number(numberColumn);
            isWhole = isWhole && number > last;
            take(query);
            last = std::clamp(number, start, kLastRowNumber);
            misses = 0;
        }
        if (!failed)
            break;
        isWhole = false;
        start = last + (++misses <= singleSteps ? 1 : qint64(1) << (misses - singleSteps));
    }
    return isWhole;
}

/// SQLite gives up on a schema at its first bad page. So it gets a new one: every table whose entry can be read, and
/// no index, as any of those may be what is damaged.
bool rewriteSchema(const QString& path, qint64 singleSteps)
{
    struct Entry {
        QByteArray name;
        qint64 rootPage;
        QByteArray sql;
    };
    std::vector<Entry> tables;
    readAround(*openLeniently(path), "sqlite_schema", "type,name,rootpage,sql,_rowid_", 4, singleSteps,
               [&](const Statement& entry) {
                   if (entry.text(0) == "table")
                       tables.push_back({entry.bytes(1).toByteArray(), entry.number(2), entry.bytes(3).toByteArray()});
               });
    if (!eraseSchema(path))
        return false;
    const auto sqlite = openLeniently(path);
    sqlite->execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    for (const Entry& table : tables) {
        Statement insert(*sqlite, "INSERT INTO sqlite_schema VALUES ('table', ?1, ?1, ?2, ?3)");
        insert.bindText(table.name).bind(table.rootPage).bindText(table.sql).step();
    }
    sqlite->execute("COMMIT");
    return true;
}

} // namespace

Result<Salvage> Salvage::open(const QString& path, qint64 singleSteps)
{
    return attempt([&]() -> Result<Salvage> {
        if (!isDatabaseFile(path))
            return Error{TableError::kForeignFile, QString("Soubor %1 není databází tohoto programu.").arg(path)};
        Salvage salvage;
        salvage.singleSteps_ = singleSteps;
        salvage.folder_ = std::make_shared<WorkFolder>();
        const QString copy = salvage.folder_->path() + "kopie";
        ZEPIR_TRY(copyFile(path, copy));
        if (fileExists(journalOf(path))) {
            ZEPIR_TRY(copyFile(journalOf(path), journalOf(copy)));
            // Opening plays the journal back, whatever it then finds.
            std::ignore = Database::open(copy);
        }
        if (!alignLength(copy) || !rewriteSchema(copy, singleSteps))
            return cannotRepair(path);
        salvage.connection_ = std::make_shared<Connection>(path, openLeniently(copy));
        return salvage;
    });
}

Salvage::Outcome Salvage::read(const QString& table, const std::function<void(const Record&)>& take) const
{
    const StoredTable* stored = nullptr;
    const auto prepare = [&] {
        stored = &connection_->table(table);
        Statement(stored->sqlite(), "SELECT " + stored->columns() + " FROM " + stored->sqlName());
    };
    if (!statusOf(prepare))
        return Outcome::Lost;

    bool isAnyRead = false;
    const int numberColumn = int(stored->definition().fields.size()) + 1;
    const bool isWhole = readAround(stored->sqlite(), stored->sqlName(), stored->columns(), numberColumn, singleSteps_,
                                    [&](const Statement& row) {
                                        isAnyRead = true;
                                        take(stored->decode(row));
                                    });
    return isWhole ? Outcome::Whole : isAnyRead ? Outcome::Partly : Outcome::Lost;
}

} // namespace zepir
