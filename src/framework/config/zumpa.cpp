#include "framework/config/zumpa.h"

#include "framework/context/msg.h"
#include "platform/core/text.h"

#include <QFileInfo>

#include <limits>

namespace zepir {

namespace {

struct TypedColumn {
    char letter;
    const char* field;
    ValueType type;
};

constexpr TypedColumn kTypedColumns[] = {
    {'I', "hodn_int", ValueType::Integer}, {'C', "hodn_chr", ValueType::Text},   {'L', "hodn_int", ValueType::Logical},
    {'D', "hodn_dat", ValueType::Date},    {'N', "hodn_num", ValueType::Number},
};

Result<TypedColumn> columnOf(const QString& typ, const QString& key)
{
    if (typ.isEmpty() || key.isEmpty())
        return Error{1010, "Chyba č.1010 - chybný typ parametrů."};
    for (const TypedColumn& column : kTypedColumns) {
        if (key[0].toUpper() == QLatin1Char(column.letter))
            return column;
    }
    return Error{1011, "Chyba č.1011 - chybný typ hodnoty."};
}

// Counts every counter set anew, by any station, so that each can tell that the ids it holds may be issued again.
const QString kCountersSet = "#NASTAVENO";

RowKey counter(const QString& table)
{
    if (table.trimmed().isEmpty())
        throw Failure(1010, "Chyba č.1010 - chybný typ parametrů.");
    return {"UNIQ", table.trimmed().toUpper()};
}

/// A text wider than its row goes on in rows of the same kind, owner and key, numbered in `nazev3` from 2, which
/// hold its whole length in `hodn_int`: the blanks at a piece's end, which reading drops, are then given back.
constexpr int kPieceWidth = 80;
const QString kPieceMark = "~";

int pieceNumber(const Record& row)
{
    const QString name = row.get<QString>("nazev3");
    return name.startsWith(kPieceMark) ? name.mid(1).toInt() : 0;
}

RowKey pieceKey(const QString& typ, const QString& owner, const QString& key, int number)
{
    return {typ, owner, key, kPieceMark + QString::number(number)};
}

QString joinedText(const QString& first, std::map<int, Record> pieces)
{
    if (pieces.empty())
        return first;
    const int length = pieces.begin()->second.get<int>("hodn_int");
    QString text = first.leftJustified(kPieceWidth, ' ', true);
    for (int number = 2; pieces.contains(number); ++number)
        text += pieces[number].get<QString>("hodn_chr").leftJustified(kPieceWidth, ' ', true);
    return rtrim(text.left(length));
}

} // namespace

TableDef zumpa::definition(Table table)
{
    return {table == Table::Firm ? "ZIB_USER" : "ZIB_APPL",
            {{"pkid", FieldType::Integer},
             {"typ", FieldType::Character, 8},
             {"nazev1", FieldType::Character, 16},
             {"nazev2", FieldType::Character, 16},
             {"nazev3", FieldType::Character, 16},
             {"hodn_chr", FieldType::Character, 80},
             {"hodn_int", FieldType::Integer},
             {"hodn_num", FieldType::Numeric, 18, 4},
             {"hodn_dat", FieldType::Date}},
            {{"pkid"}, {"typ"}},
            "Konfigurace"};
}

Result<std::shared_ptr<zumpa>> zumpa::create(const QString& path, Table table)
{
    auto database = Database::create(path, {definition(table)});
    ZEPIR_TRY(database);
    return std::make_shared<zumpa>(*database, table);
}

Result<std::shared_ptr<zumpa>> zumpa::open(const QString& path, Table table)
{
    if (!QFileInfo::exists(path))
        return Error{1007, "Chyba č.1007 - soubor nenalezen.\n" + path};
    auto database = Database::open(path);
    ZEPIR_TRY(database);
    const QStringList tables = database->tableNames();
    if (tables.size() != 1 || !database->storedDefinition(tables.first()).hasField("hodn_num"))
        return Error{1013, "Chyba č.1013 - v ZIB_USER chybí položka HODN_NUM."};
    return std::make_shared<zumpa>(*database, table);
}

zumpa::zumpa(Database database, Table table)
    : database_(std::move(database)), table_(table), path_(database_.path()), blank_(database_.cursor().blank())
{
}

Status zumpa::reopen_file()
{
    if (!QFileInfo::exists(path_)) {
        const QString text = "Chyba č.1011 - soubor " + path_ + "nenalezen.";
        msg::fatalchyba(text);
        return Error{1011, text, true};
    }
    return database_.isOpen() ? Status() : database_.reopen(OpenMode::Shared);
}

Record zumpa::keyed(const RowKey& key) const
{
    Record row = blank_;
    row.set("typ", key.typ).set("nazev1", key.nazev1.value_or(""));
    return row.set("nazev2", key.nazev2.value_or("")).set("nazev3", key.nazev3.value_or(""));
}

Rows zumpa::rows(const RowKey& key) const
{
    const Record stored = keyed(key);
    Rows rows = database_.rows().matching("typ", stored.value("typ"));
    if (key.nazev1)
        rows = rows.matching("nazev1", stored.value("nazev1"));
    if (key.nazev2)
        rows = rows.matching("nazev2", stored.value("nazev2"));
    if (key.nazev3)
        rows = rows.matching("nazev3", stored.value("nazev3"));
    return rows.inStoredOrder();
}

void zumpa::write(const RowKey& key, AnyField field, const Value& value)
{
    atomically([&] {
        if (auto row = find(key))
            database_.update(row->set(field, value));
        else
            add(key, [&](Record& added) { added.set(field, value); });
    });
}

int zumpa::add(const RowKey& key, const std::function<void(Record&)>& fill)
{
    Record row = keyed(key);
    if (fill)
        fill(row);
    atomically([&] { database_.append(row.set("pkid", dejuniq(ownCounter()))); });
    return row.get<int>("pkid");
}

qint64 zumpa::remove(const Rows& rows)
{
    return rows.update([](Record& row) {
        for (const FieldDef& field : row.definition().fields) {
            if (field.name != "pkid")
                row.set(field.name, emptyValue(typeOf(row.value(field.name))));
        }
        row.setDeleted(true);
    });
}

std::optional<Value> zumpa::typedValue(const Record& row)
{
    const auto column = columnOf(row.get<QString>("typ"), row.get<QString>("nazev2"));
    if (!column)
        return std::nullopt;
    return column->type == ValueType::Logical ? Value(row.get<int>(column->field) != 0) : row.value(column->field);
}

std::map<QString, std::pair<Record, Value>> zumpa::typedValues(const Rows& rows)
{
    std::map<QString, std::pair<Record, Value>> values;
    std::map<std::tuple<QString, QString, QString>, std::map<int, Record>> pieces;
    for (const Record& row : rows) {
        const QString key = row.get<QString>("nazev2");
        if (const int number = pieceNumber(row); number > 1)
            pieces[{row.get<QString>("typ"), row.get<QString>("nazev1"), key}].emplace(number, row);
        else if (const auto value = typedValue(row); value && !values.contains(key))
            values.emplace(key, std::pair(row, *value));
    }
    for (auto& [key, entry] : values) {
        auto& [row, value] = entry;
        const auto found = pieces.find({row.get<QString>("typ"), row.get<QString>("nazev1"), key});
        if (const auto* text = std::get_if<QString>(&value); text && found != pieces.end())
            value = joinedText(*text, found->second);
    }
    return values;
}

Result<std::optional<Value>> zumpa::dejhodnotu(const QString& typ, const QString& key, const QString& owner) const
{
    ZEPIR_TRY(columnOf(typ, key));
    const auto values = typedValues(rows({typ, owner, key}));
    const auto found = values.find(keyed({typ, owner, key}).get<QString>("nazev2"));
    return found == values.end() ? std::nullopt : std::optional(found->second.second);
}

Status zumpa::ulozhodnotu(const QString& typ, const QString& key, const Value& value, const QString& owner)
{
    const auto column = columnOf(typ, key);
    ZEPIR_TRY(column);
    if (typeOf(value) != column->type && !(isNumeric(column->type) && isNumeric(typeOf(value))))
        return Error{1014, "Chyba č.1014 - chybný typ hodnoty. " + key};
    return database_.transact([&] {
        const bool logical = column->type == ValueType::Logical;
        Value stored = logical ? Value(int(as<bool>(value))) : converted(value, column->type);
        if (column->type == ValueType::Text)
            stored = writePieces(typ, owner, key, as<QString>(stored));
        write({typ, owner, key, QString()}, column->field, stored);
    });
}

QString zumpa::writePieces(const QString& typ, const QString& owner, const QString& key, const QString& text)
{
    const QString whole = rtrim(text);
    int number = 2;
    for (; (number - 1) * kPieceWidth < whole.size(); ++number) {
        const RowKey piece = pieceKey(typ, owner, key, number);
        write(piece, "hodn_chr", whole.mid((number - 1) * kPieceWidth, kPieceWidth));
        write(piece, "hodn_int", int(whole.size()));
    }
    // A shorter text leaves no piece of the longer one behind.
    remove(rows({typ, owner, key}).where([number](const Record& row) { return pieceNumber(row) >= number; }));
    return whole.left(kPieceWidth);
}

int zumpa::dejuniq(const QString& table, int count)
{
    const RowKey key = counter(table);
    int first = 0;
    // The transaction keeps other stations out from the reading to the writing.
    atomically([&] {
        if (key.nazev1 == ownCounter() && !find(key))
            database_.append(keyed(key).set("pkid", 1).set("hodn_int", 1));
        const int last = dejlastid(table);
        if (count < 1 || last > std::numeric_limits<int>::max() - count)
            throw Failure(kErrorNumericOverflow, "Tabulce " + *key.nazev1 + " nelze přidělit další ID.");
        write(key, "hodn_int", last + count);
        first = last + 1;
    });
    return first;
}

Status zumpa::ulozuniq(const QString& table, int id)
{
    ++resets_;
    countersSetSeen_.reset();
    return database_.transact([&] {
        write(counter(table), "hodn_int", id);
        write(counter(kCountersSet), "hodn_int", dejlastid(kCountersSet) + 1);
    });
}

int zumpa::counterResets() const
{
    // Read at every id drawn, so the row is read again only when another opening of the file has committed.
    const qint64 version = database_.dataVersion();
    if (!countersSetSeen_ || countersSetSeen_->dataVersion != version)
        countersSetSeen_ = Seen{version, dejlastid(kCountersSet)};
    return resets_ + countersSetSeen_->countersSet;
}

int zumpa::dejlastid(const QString& table) const
{
    return read<int>(counter(table), "hodn_int");
}

} // namespace zepir
