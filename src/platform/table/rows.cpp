#include "platform/table/rows.h"

#include "platform/table/errors.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/scan.h"
#include "platform/table/internal/sqlite.h"

#include <algorithm>
#include <limits>

namespace zepir {
namespace {

constexpr size_t kFirstPageSize = 64;

std::vector<Record> readPage(const RowStore& store, const Selection& selection, const Record* row, int count,
                             bool reversed)
{
    std::vector<Record> page;
    if (count <= 0)
        return page;
    const auto after = row ? std::optional(placeOf(store, selection, *row)) : std::nullopt;
    const Course course{after ? &*after : nullptr, reversed, count == std::numeric_limits<int>::max()};
    scan(store, selection, course, [&](Record&& next) {
        page.push_back(std::move(next));
        return page.size() < size_t(count);
    });
    return page;
}

/// Whether SQLite alone can tell which rows the selection holds.
bool isStoredOnly(const RowStore& store, const Selection& selection)
{
    return store.buffer().isEmpty() && selection.tests.empty() && !selection.shortlist &&
           !selection.showsOnlyFirstOfKey();
}

} // namespace

Rows::Rows(std::shared_ptr<RowStore> store, std::shared_ptr<const Selection> selection)
    : store_(std::move(store)), selection_(std::move(selection))
{
}

template <typename Change>
Rows Rows::with(Change change) const
{
    auto selection = std::make_shared<Selection>(*selection_);
    change(*selection, store_->table());
    return {store_, std::move(selection)};
}

const TableDef& Rows::definition() const
{
    return store_->table().definition();
}

Rows Rows::matching(AnyField field, const AnyValue& value) const
{
    return with(
        [&](Selection& s, StoredTable& table) { s.restrictToEqual(table, definition().positionOf(field), value); });
}

Rows Rows::between(AnyField field, const AnyValue& low, const AnyValue& high) const
{
    return with([&](Selection& s, StoredTable& table) {
        s.restrictToBetween(table, definition().positionOf(field), low, high);
    });
}

Rows Rows::withKey(AnyTag tag, const KeyValues& key) const
{
    return with(
        [&](Selection& s, StoredTable& table) { s.restrict(table.tag(tag), table.tag(tag)->equalTo(key.values())); });
}

Rows Rows::startingWith(AnyTag tag, const QString& prefix) const
{
    return with(
        [&](Selection& s, StoredTable& table) { s.restrict(table.tag(tag), table.tag(tag)->startingWith(prefix)); });
}

Rows Rows::where(const Expr& condition, const Scope* outer) const
{
    return with([&](Selection& s, StoredTable&) { s.restrictTo(*store_, condition, outer); });
}

Rows Rows::where(std::function<bool(const Record&)> test) const
{
    return with([&](Selection& s, StoredTable&) { s.addTest(std::move(test)); });
}

Rows Rows::withDeleted() const
{
    return with([](Selection& s, StoredTable&) { s.showDeleted = true; });
}

Rows Rows::orderedBy(AnyTag tag, Direction direction) const
{
    return with(
        [&](Selection& s, StoredTable& table) { s.orderBy(table.tag(tag), direction == Direction::Descending); });
}

Rows Rows::inStoredOrder(Direction direction) const
{
    return with([&](Selection& s, StoredTable&) { s.orderBy(nullptr, direction == Direction::Descending); });
}

Rows::Iterator Rows::begin() const
{
    Iterator iterator;
    iterator.walker_ = std::make_shared<Walker>(store_, selection_, false, nullptr, kFirstPageSize);
    return ++iterator;
}

bool Rows::walk(const QList<AnyField>& fields, const std::function<bool(const Record&)>& visit) const
{
    std::vector<int> positions;
    for (const AnyField& field : fields)
        positions.push_back(definition().positionOf(field));
    Walker walker(store_, selection_, false, nullptr, kFirstPageSize, std::move(positions));
    while (const Record* row = walker.next()) {
        if (!visit(*row))
            return false;
    }
    return true;
}

Rows::Iterator& Rows::Iterator::operator++()
{
    row_ = walker_->next();
    return *this;
}

std::optional<Record> Rows::first() const
{
    return firstRow(*store_, *selection_);
}

std::optional<Record> Rows::last() const
{
    return firstRow(*store_, *selection_, {.reversed = true});
}

bool Rows::contains(const Record& row) const
{
    return row.recno() != 0 && isSelected(*store_, *selection_, row);
}

qint64 Rows::count() const
{
    return countRows(*store_, *selection_);
}

Decimal Rows::sum(AnyField field) const
{
    return sums({field}).front();
}

std::vector<Decimal> Rows::sums(const QList<AnyField>& fields) const
{
    std::vector<int> positions;
    for (const AnyField& field : fields)
        positions.push_back(definition().positionOf(field));
    return sumRows(*store_, *selection_, positions);
}

std::vector<Record> Rows::toList() const
{
    return pageAfter(nullptr, std::numeric_limits<int>::max());
}

std::vector<Record> Rows::toList(const QList<AnyField>& fields) const
{
    std::vector<Record> rows;
    forEach(fields, [&](Record&& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Rows::forEach(const QList<AnyField>& fields, const std::function<void(Record&&)>& visit) const
{
    std::vector<int> positions;
    for (const AnyField& field : fields)
        positions.push_back(definition().positionOf(field));
    scan(
        *store_, *selection_, {.whole = true},
        [&](Record&& row) {
            visit(std::move(row));
            return true;
        },
        positions);
}

std::vector<RecNo> Rows::numbers() const
{
    std::vector<RecNo> numbers;
    scanNumbers(*store_, *selection_, {.whole = true}, [&](RecNo recno) {
        numbers.push_back(recno);
        return true;
    });
    return numbers;
}

std::vector<qint64> Rows::integers(AnyField field) const
{
    const int position = definition().positionOf(field);
    if (const FieldType type = definition().fields[position].type; type != FieldType::Integer)
        throw Failure(kErrorTypeMismatch,
                      QString("Položka %1 nedrží celá čísla.").arg(definition().fields[position].name));
    std::vector<qint64> values;
    scanIntegers(*store_, *selection_, {.whole = true}, position, [&](qint64 value) {
        values.push_back(value);
        return true;
    });
    return values;
}

std::vector<std::pair<RecNo, QString>> Rows::texts(AnyField field) const
{
    std::vector<std::pair<RecNo, QString>> texts;
    const int position = definition().positionOf(field);
    const Selection& selection = *selection_;
    if (!store_->buffer().isEmpty() || !selection.tests.empty() || !selection.sifts.empty() ||
        !selection.bounds.empty() || selection.shortlist || !definition().fields[position].isText()) {
        for (const Record& row : inStoredOrder())
            texts.emplace_back(row.recno(), row.get<QString>(position));
        return texts;
    }
    const StoredTable& table = store_->table();
    Statement query(table.sqlite(), "SELECT _recno, " + quoted(definition().fields[position].name) + " FROM " +
                                        table.sqlName() + " NOT INDEXED" +
                                        (selection.showDeleted ? "" : " WHERE _deleted = 0") + " ORDER BY _recno");
    while (query.step())
        texts.emplace_back(query.number(0), query.text(1));
    return texts;
}

std::vector<RecNo> Rows::numbersMatching(AnyField field, const QList<Value>& values) const
{
    const int position = definition().positionOf(field);
    const IndexPtr& index = store_->table().leadingTag(position);
    std::vector<Key> keys;
    if (index && index->isWholeField() && isStoredOnly(*store_, *selection_)) {
        for (const Value& value : values) {
            const KeyRange range = index->equalTo({value});
            if (!index->isSingle(range))
                break;
            keys.push_back(*range.low);
        }
    }
    if (keys.size() == size_t(values.size()))
        return numbersAmong(store_->table(), *selection_, *index, keys);
    std::vector<RecNo> numbers;
    for (const Value& value : values) {
        const std::vector<RecNo> own = matching(field, value).numbers();
        numbers.insert(numbers.end(), own.begin(), own.end());
    }
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    return numbers;
}

std::vector<RecNo> Rows::numbersWithout(AnyField field, const Rows& others, AnyField otherField) const
{
    const int position = definition().positionOf(field);
    const int otherPosition = others.definition().positionOf(otherField);
    const IndexPtr& index = store_->table().leadingTag(position);
    const IndexPtr& otherIndex = others.store_->table().leadingTag(otherPosition);
    // Keys of one kind from values of one kind are equal where `matching` finds the values equal.
    const FieldDef& own = definition().fields[position];
    const FieldDef& theirs = others.definition().fields[otherPosition];
    const bool isAlike = index && otherIndex && index->isWholeField() && otherIndex->isWholeField() &&
                         index->isText() == otherIndex->isText() && index->collation() == otherIndex->collation() &&
                         own.type == theirs.type && own.width == theirs.width && own.decimals == theirs.decimals;
    if (isAlike && store_->connection() == others.store_->connection() && isStoredOnly(*store_, *selection_) &&
        isStoredOnly(*others.store_, *others.selection_)) {
        return unmatchedStored(store_->table(), *selection_, *index, others.store_->table(), *others.selection_,
                               *otherIndex);
    }
    std::vector<RecNo> numbers;
    for (const Record& row : inStoredOrder()) {
        if (!others.matching(otherField, row.value(position)).exists())
            numbers.push_back(row.recno());
    }
    return numbers;
}

std::vector<qint64> Rows::numbersAfter(RecNo after, int count, const std::vector<int>& fields) const
{
    const Selection& selection = *selection_;
    if (!store_->buffer().isEmpty() || !selection.tests.empty() || !selection.sifts.empty() ||
        !selection.bounds.empty() || selection.shortlist || !selection.links.empty() || !selection.showDeleted)
        throw Failure(TableError::kStructure, "Čísla řádků lze číst jen ze všech uložených řádků tabulky.");
    const TableDef& table = definition();
    QByteArray columns = "_recno, _deleted";
    std::vector<size_t> positions;
    for (const int field : fields) {
        const FieldDef& each = table.fields[positions.emplace_back(table.positionOf(field))];
        if (each.type != FieldType::Integer && each.type != FieldType::Logical)
            throw Failure(kErrorTypeMismatch, QString("Položka %1 nedrží celá čísla.").arg(each.name));
        columns += ", " + quoted(each.name);
    }
    const StoredTable& stored = store_->table();
    std::vector<qint64> numbers;
    const int width = int(fields.size()) + 2;
    numbers.reserve(size_t(count) * size_t(width));
    if (table.isPacked()) {
        // Straight from the chunks: a rebuild of the word index reads its millions of occurrences so.
        const int stride = int(table.fields.size()) + 1;
        const std::vector<std::int64_t> cells =
            stored.sqlite().readPacked(table.name.toUtf8(), table.indexOf(table.packedBy), stride, after, count);
        for (size_t row = 0; row < cells.size(); row += size_t(stride) + 1) {
            numbers.push_back(cells[row]);
            numbers.push_back(cells[row + size_t(stride)] != 0 ? 1 : 0);
            for (const size_t position : positions)
                numbers.push_back(cells[row + 1 + position]);
        }
        return numbers;
    }
    Statement query(stored.sqlite(),
                    "SELECT " + columns + " FROM " + stored.sqlName() + " WHERE _recno > ? ORDER BY _recno LIMIT ?");
    query.bind(qint64(after)).bind(qint64(count));
    while (query.step()) {
        numbers.push_back(query.number(0));
        numbers.push_back(query.number(1) != 0 ? 1 : 0);
        for (int column = 2; column < width; ++column)
            numbers.push_back(query.number(column));
    }
    return numbers;
}

bool Rows::walkStored(const std::vector<int>& numbers, const std::vector<int>& texts,
                      const std::function<bool(std::span<const qint64>, std::span<const QByteArrayView>)>& visit) const
{
    const Selection& selection = *selection_;
    if (!store_->buffer().isEmpty() || !selection.tests.empty() || !selection.sifts.empty() ||
        !selection.bounds.empty() || selection.shortlist || !selection.links.empty())
        throw Failure(TableError::kStructure, "Uložené hodnoty lze číst jen ze všech uložených řádků tabulky.");
    const TableDef& table = definition();
    QByteArray columns = "_recno";
    for (const int field : numbers) {
        const FieldDef& each = table.fields[table.positionOf(field)];
        if (each.type != FieldType::Integer && each.type != FieldType::Logical)
            throw Failure(kErrorTypeMismatch, QString("Položka %1 nedrží celá čísla.").arg(each.name));
        columns += ", " + quoted(each.name);
    }
    for (const int field : texts) {
        const FieldDef& each = table.fields[table.positionOf(field)];
        if (!each.isText())
            throw Failure(kErrorTypeMismatch, QString("Položka %1 nedrží text.").arg(each.name));
        columns += ", " + quoted(each.name);
    }
    const StoredTable& stored = store_->table();
    const QByteArray sql = "SELECT " + columns + " FROM " + stored.sqlName() + " WHERE _recno > ?" +
                           (selection.showDeleted ? "" : " AND _deleted = 0") + " ORDER BY _recno LIMIT ?";
    // A page is copied out before it is visited: the statement, which keeps other stations from writing, is done
    // with it by then, whatever the visit waits for. Long texts make it end sooner.
    constexpr qint64 kRowsPerPage = 2048;
    constexpr qsizetype kBytesPerPage = qsizetype(1) << 20;
    const size_t numberCount = numbers.size() + 1;
    std::vector<qint64> pageNumbers;
    std::vector<qsizetype> ends;
    QByteArray bytes;
    std::vector<QByteArrayView> views(texts.size());
    for (RecNo after = 0;;) {
        pageNumbers.clear();
        ends.clear();
        bytes.clear();
        bool more = false;
        {
            Statement query(stored.sqlite(), sql);
            query.bind(qint64(after)).bind(kRowsPerPage);
            for (qint64 read = 1; query.step(); ++read) {
                for (size_t column = 0; column < numberCount; ++column)
                    pageNumbers.push_back(query.number(int(column)));
                for (size_t text = 0; text < texts.size(); ++text) {
                    bytes.append(query.bytes(int(numberCount + text)));
                    ends.push_back(bytes.size());
                }
                if (read == kRowsPerPage || bytes.size() >= kBytesPerPage) {
                    more = true;
                    break;
                }
            }
        }
        const size_t rows = pageNumbers.size() / numberCount;
        for (size_t row = 0; row < rows; ++row) {
            for (size_t text = 0; text < texts.size(); ++text) {
                const size_t at = row * texts.size() + text;
                const qsizetype from = at == 0 ? 0 : ends[at - 1];
                views[text] = QByteArrayView(bytes.constData() + from, ends[at] - from);
            }
            if (!visit(std::span(pageNumbers).subspan(row * numberCount + 1, numbers.size()), views))
                return false;
        }
        if (!more)
            return true;
        after = RecNo(pageNumbers[(rows - 1) * numberCount]);
    }
}

std::vector<Record> Rows::pageAfter(const Record* row, int count) const
{
    return readPage(*store_, *selection_, row, count, false);
}

std::vector<Record> Rows::pageBefore(const Record* row, int count) const
{
    std::vector<Record> page = readPage(*store_, *selection_, row, count, true);
    std::ranges::reverse(page);
    return page;
}

qint64 Rows::countBefore(const Record& row) const
{
    const Place place = placeOf(*store_, *selection_, row);
    qint64 count = 0;
    scanNumbers(*store_, *selection_, {&place, true}, [&](RecNo) { return ++count > 0; });
    return count;
}

std::optional<Record> Rows::at(qint64 position) const
{
    RecNo found = 0;
    scanNumbers(*store_, *selection_, {}, [&](RecNo recno) {
        if (position == 0)
            found = recno;
        return position-- > 0;
    });
    return store_->read(found);
}

qint64 Rows::update(const std::function<void(Record&)>& change) const
{
    return store_->changeAll(*this, change);
}

qint64 Rows::remove() const
{
    Record values = store_->table().blank();
    values.setDeleted(true);
    return store_->assignAll(*this, *selection_, values);
}

qint64 Rows::set(AnyField field, const AnyValue& value) const
{
    Record values = store_->table().blank();
    values.set(field, value);
    return store_->assignAll(*this, *selection_, values);
}

} // namespace zepir
