#pragma once

#include "platform/table/record.h"

#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace zepir {

class Expr;
class RowStore;
class Scope;
struct Selection;

/// Descending is the exact mirror of ascending, in which equal keys stand in stored order.
enum class Direction { Ascending, Descending };

/// The leading pieces of a tag's key, or all of them: `"09543"`, `{kod, pojistovna}`.
class KeyValues {
public:
    template <class... T>
    requires(sizeof...(T) > 0 && (std::is_convertible_v<const T&, AnyValue> && ...)) KeyValues(const T&... values)
        : values_{AnyValue(values)...}
    {
    }
    explicit KeyValues(QList<Value> values) : values_(std::move(values)) {}

    const QList<Value>& values() const { return values_; }

private:
    QList<Value> values_;
};

/// A question put to a table: some of its rows, in some order, buffered changes included. It is a value, holds no
/// position, and reads nothing until it is asked. Each narrowing call returns a new Rows. Errors throw Failure.
class Rows {
public:
    class Iterator;

    const TableDef& definition() const;

    /// The rows whose field equals `value`. Text is compared as the field's tag compares it (a Czech tag is blind to
    /// case), and exactly where the field has no tag; trailing blanks never count.
    Rows matching(AnyField field, const AnyValue& value) const;
    /// Both ends belong to the range.
    Rows between(AnyField field, const AnyValue& low, const AnyValue& high) const;
    /// The rows with this key, or with these leading pieces of it.
    Rows withKey(AnyTag tag, const KeyValues& key) const;
    /// The rows whose key text begins with `prefix`; under a Czech tag neither case nor lesser accents count.
    Rows startingWith(AnyTag tag, const QString& prefix) const;
    /// Names that are not fields of the table are looked up in `outer`, which must outlive the result.
    Rows where(const Expr& condition, const Scope* outer = nullptr) const;
    Rows where(std::function<bool(const Record&)> test) const;
    Rows withDeleted() const;
    Rows orderedBy(AnyTag tag, Direction direction = Direction::Ascending) const;
    Rows inStoredOrder(Direction direction = Direction::Ascending) const;

    /// The loop's body may change the table. A row whose key it moves forward is met again; `update` is safe from that.
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

    /// The rows as the loop reads them, a page at a time, so that no statement keeps other stations from writing for
    /// long, unlike `forEach`; of which only these fields (and those that the conditions and the order read) need be
    /// read: the others may be empty. Never for writing the rows back. Stops when `visit` returns false, and then
    /// returns false.
    bool walk(const QList<AnyField>& fields, const std::function<bool(const Record&)>& visit) const;
    /// The same over all the stored rows, in stored order, without a record for each: the values of the integer or
    /// logical fields `numbers` and the stored bytes of the text fields `texts`, valid while `visit` runs. A pass over
    /// millions of rows reads them so. The rows must be the table's own, without a condition or a buffer.
    bool walkStored(const std::vector<int>& numbers, const std::vector<int>& texts,
                    const std::function<bool(std::span<const qint64>, std::span<const QByteArrayView>)>& visit) const;

    std::optional<Record> first() const;
    std::optional<Record> last() const;
    bool exists() const { return first().has_value(); }
    bool contains(const Record& row) const;
    qint64 count() const;
    Decimal sum(AnyField field) const;
    /// The sums of several fields, by one pass.
    std::vector<Decimal> sums(const QList<AnyField>& fields) const;
    std::vector<Record> toList() const;
    /// The same rows, of which only these fields (and those that the conditions read) need be read: the others may be
    /// empty. For reading a few fields of many rows, never for writing the rows back.
    std::vector<Record> toList(const QList<AnyField>& fields) const;
    /// The rows of `toList(fields)`, handed over one at a time, so that a pass over many rows never holds them all.
    void forEach(const QList<AnyField>& fields, const std::function<void(Record&&)>& visit) const;
    std::vector<RecNo> numbers() const;
    /// The values of an integer field, in stored order, read without a record for each row where no buffer or test
    /// needs one: many rows of a look-up cost little more than the statement.
    std::vector<qint64> integers(AnyField field) const;
    /// Each row's number with the text of one field, in stored order. Without a buffer, a test or a bound the rest of
    /// the row is not read.
    std::vector<std::pair<RecNo, QString>> texts(AnyField field) const;
    /// The numbers, in stored order, of the rows whose field holds one of the values, as `matching` compares. Where the
    /// field leads a tag, SQLite answers it by a statement for some hundreds of values.
    std::vector<RecNo> numbersMatching(AnyField field, const QList<Value>& values) const;
    /// The numbers, in stored order, of the rows whose field holds what no row of `others` holds in `otherField`, as
    /// `matching` compares. Where both fields lead a tag of one kind, SQLite answers it by one pass over each table.
    std::vector<RecNo> numbersWithout(AnyField field, const Rows& others, AnyField otherField) const;

    /// Up to `count` rows of all in stored order, deleted ones too, whose numbers follow `after`, each as its number,
    /// its deletion mark (1 or 0) and the values of the integer `fields`, one after another: a pass over millions of
    /// rows of numbers reads no record for each. The rows must be the table's own, without a condition or a buffer.
    std::vector<qint64> numbersAfter(RecNo after, int count, const std::vector<int>& fields) const;
    /// Up to `count` rows that follow `row`, or the first ones when it is null. `row` need not be one of these rows.
    std::vector<Record> pageAfter(const Record* row, int count) const;
    /// Up to `count` rows that precede `row`, or the last ones when it is null; in the same order as pageAfter.
    std::vector<Record> pageBefore(const Record* row, int count) const;
    /// How many rows precede `row`; with `at`, this serves a scroll bar.
    qint64 countBefore(const Record& row) const;
    std::optional<Record> at(qint64 position) const;

    /// These change all the rows, into the buffer or else in one transaction, and return their number.
    qint64 update(const std::function<void(Record&)>& change) const;
    qint64 remove() const;
    /// Gives one field the same value in all the rows.
    qint64 set(AnyField field, const AnyValue& value) const;

private:
    friend class Cursor;
    friend class Database;

    Rows(std::shared_ptr<RowStore> store, std::shared_ptr<const Selection> selection);
    template <typename Change>
    Rows with(Change change) const;

    std::shared_ptr<RowStore> store_;
    std::shared_ptr<const Selection> selection_;
};

class Walker;

class Rows::Iterator {
public:
    using value_type = Record;
    using difference_type = std::ptrdiff_t;

    const Record& operator*() const { return *row_; }
    const Record* operator->() const { return row_; }
    Iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !row_; }

private:
    friend class Rows;

    std::shared_ptr<Walker> walker_;
    const Record* row_ = nullptr;
};

/// Rows of a declared table.
template <class Table>
class RowsOf : public Rows {
public:
    using Row = RecordOf<Table>;

    struct Iterator : Rows::Iterator {
        using value_type = Row;
        Row operator*() const { return Row(Rows::Iterator::operator*()); }
    };

    explicit RowsOf(Rows rows) : Rows(std::move(rows)) {}

    template <class T>
    RowsOf matching(Field<Table, T> field, const std::type_identity_t<T>& value) const
    {
        return RowsOf(Rows::matching(field.index, value));
    }
    template <class T>
    RowsOf between(Field<Table, T> field, const std::type_identity_t<T>& low, const std::type_identity_t<T>& high) const
    {
        return RowsOf(Rows::between(field.index, low, high));
    }
    RowsOf withKey(AnyTag tag, const KeyValues& key) const { return RowsOf(Rows::withKey(tag, key)); }
    RowsOf startingWith(AnyTag tag, const QString& prefix) const { return RowsOf(Rows::startingWith(tag, prefix)); }
    RowsOf where(const Expr& condition, const Scope* outer = nullptr) const
    {
        return RowsOf(Rows::where(condition, outer));
    }
    RowsOf where(std::function<bool(const Row&)> test) const
    {
        return RowsOf(Rows::where([test = std::move(test)](const Record& row) { return test(Row(row)); }));
    }
    RowsOf withDeleted() const { return RowsOf(Rows::withDeleted()); }
    RowsOf orderedBy(AnyTag tag, Direction direction = Direction::Ascending) const
    {
        return RowsOf(Rows::orderedBy(tag, direction));
    }
    RowsOf inStoredOrder(Direction direction = Direction::Ascending) const
    {
        return RowsOf(Rows::inStoredOrder(direction));
    }

    Iterator begin() const { return {Rows::begin()}; }
    std::optional<Row> first() const { return std::optional<Row>(Rows::first()); }
    std::optional<Row> last() const { return std::optional<Row>(Rows::last()); }
    std::vector<Row> toList() const
    {
        const std::vector<Record> rows = Rows::toList();
        return std::vector<Row>(rows.begin(), rows.end());
    }

    qint64 update(const std::function<void(Row&)>& change) const
    {
        return Rows::update([&change](Record& row) {
            Row typed(std::move(row));
            change(typed);
            row = std::move(typed);
        });
    }
    /// Gives one field the same value in all the rows.
    template <class T>
    qint64 set(Field<Table, T> field, const std::type_identity_t<T>& value) const
    {
        return Rows::set(field.index, value);
    }
};

} // namespace zepir
