#include "platform/table/internal/catalogue.h"

#include "platform/table/errors.h"
#include "platform/table/internal/index.h"
#include "platform/table/internal/packed_rows.h"
#include "platform/table/internal/sqlite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtEndian>

namespace zepir {
namespace {

constexpr char kOpening[] = "/* declaration ";
constexpr char kClosing[] = " */";
constexpr int kApplicationIdOffset = 68;

// Stored in every file: members may be added at the end of these lists, but never moved.

QJsonArray toJson(const FieldDef& f)
{
    return {f.name, QString(QLatin1Char(char(f.type))), f.width, f.decimals, f.caption, f.mask, f.comment};
}

FieldDef fieldFrom(const QJsonArray& a)
{
    const auto type = FieldType(a[1].toString().toLatin1().constData()[0]);
    return {a[0].toString(), type, a[2].toInt(), a[3].toInt(), a[4].toString(), a[5].toString(), a[6].toString()};
}

QJsonArray toJson(const KeyPart& p)
{
    return {p.field, p.length, int(p.kind), p.equals, p.whenEqual, p.otherwise};
}

KeyPart partFrom(const QJsonArray& a)
{
    return {a[0].toString(), a[1].toInt(), KeyPart::Kind(a[2].toInt()), a[3].toInt(), a[4].toString(), a[5].toString()};
}

QJsonArray toJson(const TagDef& tag);

template <typename T>
QJsonArray toJson(const QList<T>& list)
{
    QJsonArray array;
    for (const T& each : list)
        array.append(toJson(each));
    return array;
}

template <typename T>
QList<T> listFrom(const QJsonValue& array, T (*convert)(const QJsonArray&))
{
    QList<T> list;
    for (const auto& each : array.toArray())
        list.append(convert(each.toArray()));
    return list;
}

QJsonArray toJson(const TagDef& t)
{
    return {t.name, toJson(t.parts), t.collation == Collation::Czech, int(t.kind), t.descending, t.keyText};
}

TagDef tagFrom(const QJsonArray& a)
{
    const Collation collation = a[2].toBool() ? Collation::Czech : Collation::Machine;
    return {a[0].toString(), listFrom(a[1], partFrom), collation, TagKind(a[3].toInt()),
            a[4].toBool(),   a[5].toString()};
}

QByteArray commentOf(const TableDef& t)
{
    QJsonArray json{t.name, toJson(t.fields), toJson(t.tags), t.comment, t.rowRule};
    if (t.isPacked())
        json.append(t.packedBy);
    // An escaped asterisk can neither open nor close a comment.
    return kOpening + QJsonDocument(json).toJson(QJsonDocument::Compact).replace('*', "\\u002a") + kClosing;
}

TableDef tableFrom(const QByteArray& sql)
{
    const qsizetype start = sql.indexOf(kOpening) + qsizetype(std::size(kOpening)) - 1;
    const QJsonArray a = QJsonDocument::fromJson(sql.mid(start, sql.lastIndexOf(kClosing) - start)).array();
    TableDef table{a[0].toString(), listFrom(a[1], fieldFrom), listFrom(a[2], tagFrom), a[3].toString(),
                   a[4].toString()};
    table.packedBy = a[5].toString();
    return table;
}

QByteArray columnOf(const QByteArray& name, ValueType type)
{
    const char* const kind = type == ValueType::Text    ? " TEXT NOT NULL DEFAULT ''"
                             : type == ValueType::Bytes ? " BLOB NOT NULL DEFAULT x''"
                                                        : " INTEGER NOT NULL DEFAULT 0";
    return "\n  " + name + kind + ',';
}

} // namespace

void markAsOurs(Sqlite& sqlite)
{
    sqlite.execute("PRAGMA application_id = " + QByteArray::number(kApplicationId));
}

bool hasOurHeader(const Sqlite& sqlite)
{
    const QByteArray header = sqlite.readHeader(kApplicationIdOffset + sizeof(quint32));
    return header.startsWith("SQLite format 3") &&
           qFromBigEndian<quint32>(header.constData() + kApplicationIdOffset) == kApplicationId;
}

namespace {

// The chunks of a packed table are stored in a table of their own, which is no table of ours.
constexpr char kNoChunks[] =
    " AND NOT (listed.sql NOT GLOB 'CREATE VIRTUAL TABLE*' AND EXISTS (SELECT 1 FROM sqlite_schema AS"
    " packed WHERE packed.sql GLOB 'CREATE VIRTUAL TABLE*' AND packed.name || '_packed' ="
    " listed.name COLLATE NOCASE))";

bool mayBeChunks(const QString& name)
{
    return name.endsWith(QString::fromLatin1(packedChunksOf({})), Qt::CaseInsensitive);
}

} // namespace

QStringList storedTableNames(Sqlite& sqlite)
{
    QStringList names;
    Statement query(
        sqlite,
        QByteArray("SELECT name FROM sqlite_schema AS listed WHERE type = 'table' AND name NOT GLOB 'sqlite_*'") +
            kNoChunks + " ORDER BY rowid");
    while (query.step())
        names << query.text(0);
    return names;
}

bool hasStoredTable(Sqlite& sqlite, const QString& name)
{
    // SQLite's own tables are none of ours, and no other may be named so.
    if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return false;
    // The schema that the connection holds answers without a scan while the file's is unchanged; the query, which
    // makes the connection read it again, answers after a change, another station's too.
    if (sqlite.isSchemaAsLastSeen() && !mayBeChunks(name))
        return sqlite.hasTable(name);
    Statement query(sqlite,
                    QByteArray("SELECT 1 FROM sqlite_schema AS listed WHERE type = 'table' AND name NOT GLOB 'sqlite_*'"
                               " AND name = ? COLLATE NOCASE") +
                        kNoChunks);
    return query.bindText(name.toUtf8()).step();
}

std::optional<TableDef> storedDefinitionOf(Sqlite& sqlite, const QString& name)
{
    Statement query(sqlite, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE");
    if (!query.bindText(name.toUtf8()).step())
        return {};
    TableDef table = tableFrom(query.bytes(0).toByteArray());
    if (!table.validate() || table.name.compare(name, Qt::CaseInsensitive) != 0)
        throw Failure(TableError::kDamaged, QString("Popis tabulky %1 je poškozen.").arg(name));
    return table;
}

void createStoredTable(Sqlite& sqlite, const TableDef& table)
{
    table.validate().orThrow();
    if (table.isPacked()) {
        // The declaration stands in a comment among the arguments, which SQLite keeps as it keeps a table's.
        QByteArray columns = quoted(table.packedBy);
        for (const FieldDef& field : table.fields)
            columns += ", " + quoted(field.name);
        sqlite.execute("CREATE VIRTUAL TABLE " + quoted(table.name) + " USING " + kPackedRowsModule + "(\n  " +
                       commentOf(table) + "\n  " + columns + ", _deleted)");
        return;
    }
    QByteArray sql = "CREATE TABLE " + quoted(table.name) + " (";
    for (const FieldDef& field : table.fields)
        sql += columnOf(quoted(field.name), field.valueType());
    sql += columnOf("_deleted", ValueType::Logical);
    for (const TagDef& tag : table.tags) {
        if (const Index index(table, tag); index.hasOwnColumn())
            sql += columnOf(index.column(), index.isText() ? ValueType::Bytes : ValueType::Integer);
    }
    sqlite.execute(sql + "\n  _recno INTEGER PRIMARY KEY\n  " + commentOf(table) + "\n)");
}

void createStoredTags(Sqlite& sqlite, const TableDef& table)
{
    // The chunks of a packed table are found by their group and their numbers without the tags' indexes.
    if (table.isPacked())
        return;
    for (const TagDef& tag : table.tags) {
        const Index index(table, tag);
        const bool isKey = tag.kind == TagKind::Primary || tag.kind == TagKind::Candidate;
        sqlite.execute((isKey ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + index.sqlName() + " ON " +
                       quoted(table.name) + " (" + index.column() + ')' + index.partialCondition());
    }
}

bool hasStoredTags(Sqlite& sqlite, const TableDef& table)
{
    if (table.isPacked())
        return true;
    QSet<QByteArray> stored;
    Statement query(sqlite, "SELECT name FROM pragma_index_list(?)");
    for (query.bindText(table.name.toUtf8()); query.step();)
        stored << quoted(query.text(0)).toLower();
    return std::ranges::all_of(table.tags,
                               [&](const TagDef& tag) { return stored.contains(indexNameOf(table, tag).toLower()); });
}

void dropStoredTags(Sqlite& sqlite, const TableDef& table)
{
    if (table.isPacked())
        return;
    for (const TagDef& tag : table.tags)
        sqlite.execute("DROP INDEX IF EXISTS " + indexNameOf(table, tag));
}

} // namespace zepir
