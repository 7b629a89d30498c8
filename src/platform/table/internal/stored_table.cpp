#include "platform/table/internal/stored_table.h"

#include "platform/table/errors.h"
#include "platform/table/internal/cells.h"
#include "platform/table/internal/connection.h"
#include "platform/table/internal/packed_rows.h"

#include <QThread>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <numeric>
#include <optional>

namespace zepir {
namespace {

/// Of one bulk INSERT, well under the most that SQLite takes.
constexpr qint64 kParametersPerStatement = 4096;

} // namespace

StoredTable::StoredTable(Connection& connection, const TableDef& definition)
    : connection_(connection), locks_(definition.name)
{
    redefine(definition);
}

void StoredTable::adopt(const TableDef& declared)
{
    if (!declared.hasStructureOf(*definition_)) {
        throw Failure(TableError::kStructure,
                      QString("Tabulka %1 v souboru %2 má jinou strukturu, než program očekává.")
                          .arg(declared.name, connection_.path()));
    }
    if (!declared.fields.isSharedWith(definition_->fields)) {
        // How the rows are stored is the file's, whatever the program declares.
        TableDef adopted = declared;
        adopted.packedBy = definition_->packedBy;
        definition_ = std::make_shared<const TableDef>(std::move(adopted));
        // The rows answered before carry the old captions.
        answers_ = {};
    }
}

void StoredTable::redefine(const TableDef& definition)
{
    definition_ = std::make_shared<const TableDef>(definition);
    const size_t fieldCount = definition.fields.size();
    sqlName_ = quoted(definition.name);
    holdsBytes_.clear();
    assignments_.clear();
    std::vector<int> fields;
    for (const FieldDef& field : definition.fields) {
        fields.push_back(int(holdsBytes_.size()));
        holdsBytes_.push_back(Cells::holdsBytes(field));
        assignments_.push_back(',' + quoted(field.name) + "=?");
    }
    whole_ = readingOf(fields);

    tags_.clear();
    keyColumns_.clear();
    leadingTags_.assign(fieldCount, nullptr);
    plainColumns_.assign(fieldCount, nullptr);
    for (const TagDef& tag : definition.tags) {
        const IndexPtr& index = tags_.emplace_back(std::make_shared<const Index>(definition, tag));
        if (index->hasOwnColumn())
            keyColumns_.push_back(index);
        if (const int field = index->leadingField(); field >= 0) {
            IndexPtr& best = leadingTags_[field];
            if (!best || (index->isWholeField() && !best->isWholeField()))
                best = index;
        }
    }
    readSql_ = "SELECT " + whole_.columns + " FROM " + sqlName_ + " WHERE _recno = ?";
    insertForms_.clear();
    markChanged();
}

Sqlite& StoredTable::sqlite() const
{
    if (retired_)
        throw Failure(TableError::kClosed,
                      QString("Tabulka %1 byla mezitím změněna nebo zrušena.").arg(definition_->name));
    return connection_.sqlite();
}

Sqlite& StoredTable::sqliteForWriting()
{
    connection_.requireWritable();
    markChanged();
    return sqlite();
}

void StoredTable::noteInserted(RecNo last, size_t rows)
{
    // A new row takes the number after the largest, so those of one statement follow each other.
    for (size_t i = 0; i < rows; ++i) {
        if (i > 0)
            markChanged();
        noteWritten(last - RecNo(rows - 1 - i));
    }
}

RecNo StoredTable::noteWritten(RecNo recno)
{
    lastWrites_[revision_ % lastWrites_.size()] = {revision_, recno};
    return recno;
}

std::optional<std::vector<RecNo>> StoredTable::writtenSince(quint64 revision) const
{
    std::vector<RecNo> rows;
    while (++revision <= revision_) {
        const auto [written, recno] = lastWrites_[revision % lastWrites_.size()];
        if (written != revision)
            return std::nullopt;
        rows.push_back(recno);
    }
    return rows;
}

const IndexPtr& StoredTable::indexFor(int field)
{
    if (leadingTags_[field])
        return leadingTags_[field];
    if (!plainColumns_[field])
        plainColumns_[field] = std::make_shared<const Index>(*definition_, field);
    return plainColumns_[field];
}

StoredTable::Reading StoredTable::readingOf(const std::vector<int>& fields) const
{
    Reading reading;
    for (int column = 0; column < int(fields.size()); ++column) {
        const int field = fields[size_t(column)];
        reading.columns += quoted(definition_->fields[field].name) + ',';
        (holdsBytes_[field] ? reading.texts : reading.numbers).emplace_back(field, column);
    }
    reading.columns += "_deleted,_recno";
    return reading;
}

Record StoredTable::decode(const Statement& query, const Reading& reading) const
{
    // The texts are measured first, so that the row's block is allocated once and filled in place.
    const int count = int(holdsBytes_.size());
    const int read = int(reading.texts.size() + reading.numbers.size());
    QVarLengthArray<QByteArrayView, 64> texts;
    qsizetype size = Cells::headerSize(count);
    for (const auto [field, column] : reading.texts)
        size += texts.emplace_back(query.bytes(column)).size();
    QByteArray block(size, Qt::Uninitialized);
    char* const data = block.data();
    // A field left unread keeps the empty cell.
    if (read < count)
        std::memset(data, 0, Cells::headerSize(count));
    Cells::clearTouched(data, count);
    for (const auto [field, column] : reading.numbers)
        Cells::store(data, field, query.number(column));
    qsizetype offset = Cells::headerSize(count);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QByteArrayView text = texts[i];
        Cells::store(data, reading.texts[i].first, text.isEmpty() ? 0 : Cells::bytesCell(offset, text.size()));
        if (!text.isEmpty())
            std::memcpy(data + offset, text.data(), text.size());
        offset += text.size();
    }
    return Cells::make(definition_, std::move(block), query.number(read + 1), query.number(read) != 0);
}

Record StoredTable::conformed(Record row) const
{
    if (row.definition().fields.isSharedWith(definition_->fields))
        return row;
    Record result = blank().assign(row);
    Cells::copyState(row, result);
    return result;
}

std::optional<Record> StoredTable::read(RecNo recno) const
{
    Statement query(sqlite(), readSql_);
    return query.bind(recno).step() ? std::optional(decode(query)) : std::nullopt;
}

void StoredTable::bindField(Statement& statement, const Record& row, int position) const
{
    if (!holdsBytes_[position])
        statement.bind(Cells::number(row, position));
    else
        bindBytes(statement, position, Cells::bytes(row, position));
}

void StoredTable::bindBytes(Statement& statement, int position, QByteArrayView bytes) const
{
    if (definition_->fields[position].isText())
        statement.bindText(bytes);
    else
        statement.bindBlob(bytes);
}

size_t StoredTable::insertFormFor(QVarLengthArray<char, 64>& written)
{
    // Each form is a statement of its own, so rows that vary in which fields they fill share the full one.
    constexpr size_t kInsertForms = 16;
    const qsizetype fieldCount = qsizetype(holdsBytes_.size());
    // The record number is named only where it is given, or where the row names no other column: a row that SQLite
    // numbers is appended, where one whose number is bound, even as NULL, is first looked for in the table.
    if (keyColumns_.empty() &&
        std::all_of(written.begin(), written.begin() + fieldCount + 1, [](char c) { return !c; }))
        written[fieldCount + 1] = 1;
    const auto find = [&] {
        return std::ranges::find_if(insertForms_, [&](const InsertForm& form) {
            return QByteArrayView(written.data(), written.size()) == form.written;
        });
    };
    auto found = find();
    if (found == insertForms_.end() && insertForms_.size() >= kInsertForms) {
        std::ranges::fill(written, 1);
        found = find();
    }
    if (found != insertForms_.end())
        return size_t(found - insertForms_.begin());
    QByteArray columns;
    for (qsizetype i = 0; i < fieldCount; ++i) {
        if (written[i])
            columns += quoted(definition_->fields[i].name) + ',';
    }
    if (written[fieldCount])
        columns += "_deleted,";
    if (written[fieldCount + 1])
        columns += "_recno,";
    for (const IndexPtr& index : keyColumns_)
        columns += index->column() + ',';
    columns.chop(1);
    const QByteArray parameters = QByteArray("?,").repeated(columns.count(',') + 1).chopped(1);
    insertForms_.push_back({QByteArray(written.data(), written.size()),
                            " INTO " + sqlName_ + " (" + columns + ") VALUES ", '(' + parameters + ')',
                            int(columns.count(',') + 1)});
    return insertForms_.size() - 1;
}

size_t StoredTable::InsertForm::rowsPerStatement(size_t run) const
{
    // A few sizes of statement, so that few are prepared and kept, and of a wide row fewer rows.
    constexpr size_t kRowsPerStatement[] = {256, 16, 1};
    run = std::min(run, std::max<size_t>(1, size_t(kParametersPerStatement / parameters)));
    return *std::ranges::find_if(kRowsPerStatement, [&](size_t size) { return size <= run; });
}

const QByteArray& StoredTable::InsertForm::sqlFor(size_t rows)
{
    QByteArray& sql = statements[rows];
    if (sql.isEmpty()) {
        // One of many rows that fails leaves those before it, and the transaction that each bulk insert runs in undoes
        // them: so SQLite keeps no journal for the statement, which would copy every page that it changes.
        sql = (rows > 1 ? "INSERT OR FAIL" : "INSERT") + head + values;
        for (size_t row = 1; row < rows; ++row)
            sql += ',' + values;
    }
    return sql;
}

QVarLengthArray<char, 64> StoredTable::writtenOf(const Record& row) const
{
    // A column left out takes its default, which is what a blank field holds: most rows fill only a few fields.
    const int fieldCount = int(holdsBytes_.size());
    QVarLengthArray<char, 64> written(fieldCount + 2);
    for (int i = 0; i < fieldCount; ++i)
        written[i] = Cells::number(row, i) != 0 || Cells::isTouched(row, i);
    written[fieldCount] = row.isDeleted();
    written[fieldCount + 1] = 0;
    return written;
}

void StoredTable::bindRow(Statement& insert, const QByteArray& written, const Record& row, RecNo recno,
                          std::span<const Key> keys) const
{
    const int fieldCount = int(holdsBytes_.size());
    for (int i = 0; i < fieldCount; ++i) {
        if (written[i])
            bindField(insert, row, i);
    }
    if (written[fieldCount])
        insert.bind(row.isDeleted());
    if (written[fieldCount + 1])
        recno > 0 ? insert.bind(recno) : insert.bindNull();
    for (size_t i = 0; i < keys.size(); ++i)
        keyColumns_[i]->bind(insert, keys[i]);
}

RecNo StoredTable::insert(const Record& row, RecNo recno)
{
    QVarLengthArray<Key, 16> keys;
    for (const IndexPtr& index : keyColumns_)
        keys.append(index->keyOf(row));
    return insert(row, recno, keys);
}

void StoredTable::insertAll(std::span<Record> rows, const std::function<void(qint64)>& onRow, const Index* order)
{
    // Threads make the sort keys of many rows sooner, but at more work in all, which a loaded computer feels: they
    // are started only for tens of thousands of keys, as a bulk append of a table with many tags has.
    constexpr size_t kSortKeysPerThread = 32'768;
    const size_t keyCount = keyColumns_.size();
    std::vector<Key> keys(rows.size() * keyCount);
    const size_t sortKeys =
        rows.size() * size_t(std::ranges::count_if(keyColumns_, [](const IndexPtr& index) { return index->isText(); }));
    // A table whose tags all read plain columns has no keys to make, and no thread is started for it.
    const size_t parts =
        keyCount == 0 ? 0 : std::clamp<size_t>(sortKeys / kSortKeysPerThread, 1, size_t(QThread::idealThreadCount()));
    std::vector<std::future<void>> making;
    for (size_t part = 0; part < parts; ++part) {
        making.push_back(std::async(parts == 1 ? std::launch::deferred : std::launch::async, [&, part] {
            // Each thread has its own copies: an index remembers the last key that it made.
            std::vector<Index> indexes;
            for (const IndexPtr& index : keyColumns_)
                indexes.push_back(*index);
            for (size_t i = rows.size() * part / parts; i < rows.size() * (part + 1) / parts; ++i) {
                for (size_t k = 0; k < keyCount; ++k)
                    keys[i * keyCount + k] = indexes[k].keyOf(rows[i]);
            }
        }));
    }
    for (std::future<void>& part : making)
        part.get();
    if (order)
        sortByKey(rows, keys, *order);

    // Rows that fill the same fields go in by statements of many rows, which SQLite runs with its cursors kept where
    // the last row went: by a statement a row, it would open its cursors and seek each index from its root for every
    // row.
    std::vector<size_t> forms(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        QVarLengthArray<char, 64> written = writtenOf(rows[i]);
        forms[i] = insertFormFor(written);
    }
    for (size_t first = 0; first < rows.size();) {
        InsertForm& form = insertForms_[forms[first]];
        size_t run = 1;
        while (first + run < rows.size() && forms[first + run] == forms[first] && run < size_t(kParametersPerStatement))
            ++run;
        const size_t count = form.rowsPerStatement(run);
        Sqlite& target = sqliteForWriting();
        Statement insert(target, form.sqlFor(count));
        // The rows and their keys outlive the statement's step, so SQLite need not copy their bytes.
        insert.bindInPlace();
        for (size_t i = first; i < first + count; ++i)
            bindRow(insert, form.written, rows[i], 0, std::span<const Key>(keys).subspan(i * keyCount, keyCount));
        insert.step();
        noteInserted(target.lastInsertedRow(), count);
        for (size_t i = first; i < first + count; ++i) {
            rows[i] = {};
            if (onRow)
                onRow(qint64(i) + 1);
        }
        first += count;
    }
}

void StoredTable::sortByKey(std::span<Record> rows, std::vector<Key>& keys, const Index& order) const
{
    const size_t keyCount = keyColumns_.size();
    const auto column = std::ranges::find_if(keyColumns_, [&](const IndexPtr& index) { return index.get() == &order; });
    const size_t slot = size_t(column - keyColumns_.begin());
    std::vector<Key> ownKeys;
    if (column == keyColumns_.end()) {
        ownKeys.reserve(rows.size());
        for (const Record& row : rows)
            ownKeys.push_back(order.keyOf(row));
    }
    const auto keyAt = [&](size_t i) -> const Key& {
        return column == keyColumns_.end() ? ownKeys[i] : keys[i * keyCount + slot];
    };
    // Most keys differ within their first bytes, which are compared as numbers; the rest only where those are alike.
    // Rows of equal keys keep their order by their places.
    struct Sorted {
        qint64 number;
        quint64 head;
        size_t place;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const QByteArray& bytes = keyAt(i).bytes;
        std::array<uchar, sizeof(quint64)> first{};
        std::memcpy(first.data(), bytes.constData(), std::min(first.size(), size_t(bytes.size())));
        sorted.push_back({keyAt(i).number, qFromBigEndian<quint64>(first.data()), i});
    }
    std::ranges::sort(sorted, [&](const Sorted& a, const Sorted& b) {
        if (a.number != b.number)
            return a.number < b.number;
        if (a.head != b.head)
            return a.head < b.head;
        const int order = keyAt(a.place).bytes.compare(keyAt(b.place).bytes);
        return order != 0 ? order < 0 : a.place < b.place;
    });
    std::vector<Record> sortedRows;
    std::vector<Key> sortedKeys;
    sortedRows.reserve(rows.size());
    sortedKeys.reserve(keys.size());
    for (const Sorted& entry : sorted) {
        const size_t i = entry.place;
        sortedRows.push_back(std::move(rows[i]));
        for (size_t k = 0; k < keyCount; ++k)
            sortedKeys.push_back(std::move(keys[i * keyCount + k]));
    }
    std::ranges::move(sortedRows, rows.begin());
    keys = std::move(sortedKeys);
}

void StoredTable::insertNumbers(std::span<const int> fields, qint64 count, const NumberRow& values)
{
    const int fieldCount = int(holdsBytes_.size());
    QVarLengthArray<char, 64> written(fieldCount + 2, 0);
    for (const int field : fields)
        written[field] = 1;
    InsertForm& form = insertForms_[insertFormFor(written)];
    // The form may write more fields than these, which then get what a blank row holds.
    const Record blankRow = blank();
    std::vector<int> slot(size_t(fieldCount), -1);
    for (size_t k = 0; k < fields.size(); ++k)
        slot[size_t(fields[k])] = int(k);
    std::vector<qint64> row(fields.size());
    if (definition_->isPacked()) {
        // Whole chunks, and every column with the deletion mark last, as the packed table stores them.
        std::vector<qint64> cells;
        const int columns = fieldCount + 1;
        for (qint64 first = 0; first < count;) {
            const qint64 rows = std::min<qint64>(count - first, qint64(1) << 16);
            cells.assign(size_t(rows * columns), 0);
            for (qint64 i = 0; i < rows; ++i) {
                values(first + i, row);
                for (size_t k = 0; k < fields.size(); ++k)
                    cells[size_t(i * columns + fields[k])] = row[k];
            }
            Sqlite& target = sqliteForWriting();
            target.appendPacked(definition_->name.toUtf8(), definition_->indexOf(definition_->packedBy), columns,
                                cells);
            noteInserted(target.numberOf("SELECT _recno FROM " + sqlName_ + " ORDER BY _recno DESC LIMIT 1"),
                         size_t(rows));
            first += rows;
        }
        return;
    }
    for (qint64 first = 0; first < count;) {
        const size_t rows = form.rowsPerStatement(size_t(std::min<qint64>(count - first, kParametersPerStatement)));
        Sqlite& target = sqliteForWriting();
        Statement insert(target, form.sqlFor(rows));
        for (size_t i = 0; i < rows; ++i) {
            values(first + qint64(i), row);
            for (int position = 0; position < fieldCount; ++position) {
                if (!form.written[position])
                    continue;
                if (slot[size_t(position)] >= 0)
                    insert.bind(row[size_t(slot[size_t(position)])]);
                else
                    bindField(insert, blankRow, position);
            }
            if (form.written[fieldCount])
                insert.bind(false);
            if (form.written[fieldCount + 1])
                insert.bindNull();
        }
        insert.step();
        noteInserted(target.lastInsertedRow(), rows);
        first += qint64(rows);
    }
}

StoredTable::Copies::Copies(StoredTable& table, std::vector<int> fields, Record rest)
    : table_(table), fields_(std::move(fields)), slots_(table.holdsBytes_.size(), -1), rest_(std::move(rest))
{
    QVarLengthArray<char, 64> written = table_.writtenOf(rest_);
    for (size_t k = 0; k < fields_.size(); ++k) {
        slots_[size_t(fields_[k])] = int(k);
        written[fields_[k]] = 1;
    }
    form_ = table_.insertFormFor(written);
}

void StoredTable::Copies::add(const Statement& query)
{
    // A block this large fills the largest statement.
    constexpr size_t kBlock = 256;
    for (size_t k = 0; k < fields_.size(); ++k) {
        if (!table_.holdsBytes_[size_t(fields_[k])]) {
            cells_.push_back(query.number(int(k)));
            continue;
        }
        const QByteArrayView bytes = query.bytes(int(k));
        cells_.push_back(Cells::bytesCell(bytes_.size(), bytes.size()));
        bytes_.append(bytes);
    }
    if (++rows_ == kBlock)
        flush();
}

void StoredTable::Copies::flush()
{
    const int fieldCount = int(slots_.size());
    const size_t width = fields_.size();
    for (size_t first = 0; first < rows_;) {
        InsertForm& form = table_.insertForms_[form_];
        const size_t count = form.rowsPerStatement(rows_ - first);
        Sqlite& target = table_.sqliteForWriting();
        Statement insert(target, form.sqlFor(count));
        // The gathered bytes and `rest_` outlive the statement's step.
        insert.bindInPlace();
        for (size_t row = first; row < first + count; ++row) {
            const qint64* const cells = cells_.data() + row * width;
            for (int position = 0; position < fieldCount; ++position) {
                if (!form.written[position])
                    continue;
                const int slot = slots_[size_t(position)];
                if (slot < 0)
                    table_.bindField(insert, rest_, position);
                else if (!table_.holdsBytes_[size_t(position)])
                    insert.bind(cells[slot]);
                else
                    table_.bindBytes(
                        insert, position,
                        QByteArrayView(bytes_.constData() + (cells[slot] >> 32), cells[slot] & 0xffffffff));
            }
            if (form.written[fieldCount])
                insert.bind(rest_.isDeleted());
            if (form.written[fieldCount + 1])
                insert.bindNull();
        }
        insert.step();
        table_.noteInserted(target.lastInsertedRow(), count);
        first += count;
    }
    cells_.clear();
    bytes_.resize(0);
    rows_ = 0;
}

void StoredTable::rewriteNumbers(std::span<const RecNo> numbers, std::span<const int> fields, const NumberRow& values)
{
    const int width = int(holdsBytes_.size()) + 2;
    std::vector<qint64> cells(numbers.size() * size_t(width), 0);
    std::vector<qint64> row(fields.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        values(qint64(i), row);
        cells[i * size_t(width)] = numbers[i];
        for (size_t k = 0; k < fields.size(); ++k)
            cells[i * size_t(width) + size_t(fields[k]) + 1] = row[k];
    }
    sqliteForWriting().rewritePacked(definition_->name.toUtf8(), definition_->indexOf(definition_->packedBy), width - 1,
                                     cells);
    for (const RecNo recno : numbers) {
        markChanged();
        noteWritten(recno);
    }
}

RecNo StoredTable::insert(const Record& row, RecNo recno, std::span<const Key> keys)
{
    Sqlite& target = sqliteForWriting();
    QVarLengthArray<char, 64> written = writtenOf(row);
    written[written.size() - 1] = recno > 0;
    InsertForm& form = insertForms_[insertFormFor(written)];
    Statement insert(target, form.sqlFor(1));
    // The row and its keys outlive the statement's step, so SQLite need not copy their bytes.
    insert.bindInPlace();
    bindRow(insert, form.written, row, recno, keys);
    insert.step();
    return noteWritten(target.lastInsertedRow());
}

StoredTable::Assignments StoredTable::assignmentsOf(const Record& before, const Record& after) const
{
    Assignments result;
    for (int i = 0; i < int(holdsBytes_.size()); ++i) {
        if (!Cells::same(before, after, i)) {
            result.fields.push_back(i);
            result.sql += assignments_[i];
        }
    }
    const bool isDeletionChanged = before.isDeleted() != after.isDeleted();
    const auto isRead = [&](const Index& index) {
        return (isDeletionChanged && index.reads(-1)) ||
               std::ranges::any_of(result.fields, [&](int field) { return index.reads(field); });
    };
    // Only the keys of the indexes whose fields changed can differ.
    for (const IndexPtr& index : keyColumns_) {
        if (!isRead(*index))
            continue;
        if (Key key = index->keyOf(after); key != index->keyOf(before)) {
            result.sql += ',' + index->column() + "=?";
            result.keys.emplace_back(index.get(), std::move(key));
        }
    }
    if (isDeletionChanged)
        result.sql += after.isDeleted() ? ",_deleted=1" : ",_deleted=0";
    return result;
}

void StoredTable::update(const Record& before, const Record& after)
{
    const Assignments assignments = assignmentsOf(before, after);
    if (assignments.sql.isEmpty())
        return;
    Statement update(sqliteForWriting(), "UPDATE " + sqlName_ + " SET " + assignments.sql.mid(1) + " WHERE _recno=?");
    update.bindInPlace();
    for (const int field : assignments.fields)
        bindField(update, after, field);
    for (const auto& [index, key] : assignments.keys)
        index->bind(update, key);
    update.bind(before.recno()).step();
    noteWritten(before.recno());
}

std::vector<Record> StoredTable::readAll(const std::vector<RecNo>& numbers) const
{
    std::vector<Record> rows;
    if (numbers.empty())
        return rows;
    rows.reserve(numbers.size());
    // Rows that lie close together are read by walking their stretch of the table, which is cheaper than seeking each.
    const auto [lowest, highest] = std::ranges::minmax(numbers);
    if (highest - lowest < 2 * qint64(numbers.size())) {
        std::vector<RecNo> wanted = numbers;
        std::ranges::sort(wanted);
        Statement query(sqlite(), "SELECT " + whole_.columns + " FROM " + sqlName_ + " WHERE _recno BETWEEN ? AND ?");
        query.bind(lowest).bind(highest);
        while (query.step()) {
            if (std::ranges::binary_search(wanted, query.number(int(holdsBytes_.size()) + 1)))
                rows.push_back(decode(query));
        }
        return rows;
    }
    QByteArray list = "[";
    for (const RecNo recno : numbers)
        list += QByteArray::number(recno) + ',';
    list.back() = ']';
    Statement query(sqlite(), "SELECT " + whole_.columns + " FROM " + sqlName_ +
                                  " WHERE _recno IN (SELECT value FROM json_each(?))");
    query.bindText(list);
    while (query.step())
        rows.push_back(decode(query));
    return rows;
}

void StoredTable::Updates::add(const Record& before, const Record& after)
{
    Assignments assignments = table_.assignmentsOf(before, after);
    if (assignments.sql.isEmpty())
        return;
    // Rows that get the same values share one statement.
    QByteArray signature = assignments.sql;
    for (const int field : assignments.fields) {
        const qint64 cell = Cells::number(after, field);
        signature += '\0';
        signature += table_.holdsBytes_[field] ? Cells::bytes(after, field).toByteArray()
                                               : QByteArray(reinterpret_cast<const char*>(&cell), sizeof cell);
    }
    for (const auto& [index, key] : assignments.keys) {
        signature += '\0';
        signature += key.bytes + QByteArray(reinterpret_cast<const char*>(&key.number), sizeof key.number);
    }
    auto group = groups_.find(signature);
    if (group == groups_.end()) {
        group = groups_.insert(
            signature, {std::move(assignments.sql), after, std::move(assignments.fields), std::move(assignments.keys)});
    }
    group->rows += QByteArray::number(before.recno()) + ',';
    group->numbers.push_back(before.recno());
}

void StoredTable::Updates::flush()
{
    for (Group& group : groups_) {
        group.rows.back() = ']';
        table_.connection_.requireWritable();
        Statement update(table_.sqlite(), "UPDATE " + table_.sqlName_ + " SET " + group.assignments.mid(1) +
                                              " WHERE _recno IN (SELECT value FROM json_each(?))");
        update.bindInPlace();
        for (const int field : group.fields)
            table_.bindField(update, group.values, field);
        for (const auto& [index, key] : group.keys)
            index->bind(update, key);
        update.bindText(group.rows).step();
        for (const RecNo recno : group.numbers) {
            table_.markChanged();
            table_.noteWritten(recno);
        }
    }
    groups_.clear();
}

void StoredTable::eraseAll()
{
    // Row by row, a packed table would rewrite each chunk for every row that it holds.
    if (definition_->isPacked())
        sqliteForWriting().execute("DELETE FROM " +
                                   quoted(QString::fromUtf8(packedChunksOf(definition_->name.toUtf8()))));
    else
        sqliteForWriting().execute("DELETE FROM " + sqlName_);
}

void StoredTable::eraseDeleted()
{
    sqliteForWriting().execute("DELETE FROM " + sqlName_ + " WHERE _deleted <> 0");
}

void StoredTable::recomputeKeys()
{
    if (keyColumns_.empty())
        return;
    QByteArray selected = whole_.columns;
    for (const IndexPtr& index : keyColumns_)
        selected += ',' + index->column();
    Statement query(sqlite(), "SELECT " + selected + " FROM " + sqlName_ + " NOT INDEXED");
    // The scan meets the row numbers rising. In a damaged tree they do not, and each write below sends the scan back
    // to where its last row number sorts, so that it would go round the same rows for ever.
    std::optional<RecNo> last;
    while (query.step()) {
        const Record row = decode(query);
        if (last && row.recno() <= *last)
            throw Failure(TableError::kDamaged, QString("Soubor %1 je poškozen.").arg(connection_.path()));
        last = row.recno();
        int column = int(holdsBytes_.size()) + 2;
        for (const IndexPtr& index : keyColumns_) {
            const Key key = index->keyOf(row);
            if (index->isText() ? query.bytes(column) != key.bytes : query.number(column) != key.number) {
                Statement update(sqliteForWriting(),
                                 "UPDATE " + sqlName_ + " SET " + index->column() + "=? WHERE _recno=?");
                index->bind(update, key);
                update.bind(row.recno()).step();
            }
            ++column;
        }
    }
}

} // namespace zepir
