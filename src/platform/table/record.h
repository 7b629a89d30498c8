#pragma once

#include "platform/table/definition.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <span>
#include <type_traits>

namespace zepir {

/// The stable number of a row: positive once stored, negative while it waits in a buffer, 0 for no row.
using RecNo = qint64;

/// A Value as a parameter, which a text literal can fill too.
struct AnyValue : Value {
    template <typename T>
    requires std::is_convertible_v<T&&, Value> AnyValue(T&& value) : Value(std::forward<T>(value)) {}
    AnyValue(const char* text) : Value(QString(text)) {}
};

/// Puts the numbers of one row of bulk work, in the order of the fields asked for, into the span.
using NumberRow = std::function<void(qint64, std::span<qint64>)>;

/// One row as a plain value: cheap to copy, and tied to no database. It remembers which fields were set since it was
/// read, so that writing it back changes only those.
class Record {
public:
    /// A row of no table, to be assigned later.
    Record() = default;
    /// An empty row.
    explicit Record(const TableDef& definition);
    explicit Record(std::shared_ptr<const TableDef> definition);

    const TableDef& definition() const { return *definition_; }
    RecNo recno() const { return recno_; }
    bool isDeleted() const { return deleted_; }
    void setDeleted(bool deleted);

    Value value(AnyField field) const;
    /// `row.get<QString>("naz")`. An Integer field can be read as Decimal, a whole Numeric one as int.
    template <class T>
    T get(AnyField field) const
    {
        return read<T>(definition_->positionOf(field));
    }
    /// A handle finds its field by name here, so it also reads a copy or a twin of its table.
    template <class Table, class T>
    T operator[](Field<Table, T> field) const
    {
        return get<T>(field);
    }

    /// Text is cut to the field's width and a number is rounded to its decimals. A number that is too wide, or a value
    /// of another type, is refused: `set` throws Failure.
    Record& set(AnyField field, const AnyValue& value);
    /// Sets a field of this row to a field of another, as `set(position, source.value(from))` would; where both store
    /// their values alike, the stored value is copied as it is.
    Record& setFrom(int position, const Record& source, int from);
    Status trySet(AnyField field, const AnyValue& value);
    /// Sets the fields that `source` has too, by name. Text and numbers that do not fit are treated as by `set`.
    Record& assign(const Record& source);

    /// A text field's stored bytes, in UTF-8 without trailing blanks, valid while the record lives: for comparing the
    /// texts of many rows without a QString for each.
    QByteArrayView textBytes(AnyField field) const;

    bool wasSet(AnyField field) const { return isTouched(definition_->positionOf(field)); }
    /// Whether all fields, memos included, hold the same values.
    bool hasValuesOf(const Record& other) const;

protected:
    template <class T>
    T read(int position) const;
    /// As `set`, to a position of this table's own, with a value of the type that the position's handle declares.
    template <class T>
    void write(int position, const T& value);

private:
    friend class Cells;

    bool isTouched(int position) const;

    std::shared_ptr<const TableDef> definition_;
    QByteArray data_; // one block, laid out by Cells
    RecNo recno_ = 0;
    bool deleted_ = false;
    bool deletionSet_ = false;
};

// clang-format off
template<> Value Record::read<Value>(int position) const;
template<> QString Record::read<QString>(int position) const;
template<> int Record::read<int>(int position) const;
template<> Decimal Record::read<Decimal>(int position) const;
template<> bool Record::read<bool>(int position) const;
template<> QDate Record::read<QDate>(int position) const;
template<> DateTime Record::read<DateTime>(int position) const;
template<> QByteArray Record::read<QByteArray>(int position) const;
// clang-format on

/// A row of a declared table: `RecordOf<UCTY>().set(UCTY::hciv, number).set(UCTY::hdat, today)`.
template <class Table>
class RecordOf : public Record {
public:
    RecordOf() : Record(sharedDefinition()) {}
    /// `row` must have been read from this table.
    explicit RecordOf(Record row) : Record(std::move(row)) {}

    template <class T>
    T operator[](Field<Table, T> field) const
    {
        return read<T>(field.index);
    }

    template <class T>
    RecordOf& set(Field<Table, T> field, const std::type_identity_t<T>& value) &
    {
        write(field.index, value);
        return *this;
    }
    /// A row that is filled in one expression is handed on without a copy.
    template <class T>
    RecordOf&& set(Field<Table, T> field, const std::type_identity_t<T>& value) &&
    {
        write(field.index, value);
        return std::move(*this);
    }

private:
    static const std::shared_ptr<const TableDef>& sharedDefinition()
    {
        static const auto definition = std::make_shared<const TableDef>(Table::definition());
        return definition;
    }
};

} // namespace zepir
