#include "platform/table/record.h"

#include "platform/table/internal/cells.h"

#include <algorithm>
#include <limits>

namespace zepir {
namespace {

constexpr int kLastYear = 9999;
/// The most digits that a stored 64-bit number always holds.
constexpr int kMostDigits = 18;

QString nameOf(const TableDef& table, const FieldDef& field)
{
    return table.name + u'.' + field.name;
}

[[noreturn]] void refuseType(const TableDef& table, const FieldDef& field)
{
    throw Failure(kErrorTypeMismatch, QString("Hodnota položky %1 je nesprávného typu.").arg(nameOf(table, field)));
}

[[noreturn]] void refuseWidth(const TableDef& table, const FieldDef& field, const Value& value)
{
    throw Failure(kErrorNumericOverflow,
                  QString("Hodnota %1 se nevejde do položky %2.").arg(toDisplay(value), nameOf(table, field)));
}

bool isMoment(ValueType type)
{
    return type == ValueType::Date || type == ValueType::DateTime;
}

bool areOfOneKind(ValueType a, ValueType b)
{
    return a == b || (isNumeric(a) && isNumeric(b)) || (isMoment(a) && isMoment(b));
}

/// What the scaled value of a Numeric field must stay below, in size: a minus sign takes a place too.
qint64 scaledLimitOf(const FieldDef& field, bool negative)
{
    const int digits = field.width - (field.decimals > 0 ? 1 : 0) - (negative ? 1 : 0);
    qint64 limit = 1;
    for (int i = 0; i < std::min(digits, kMostDigits); ++i)
        limit *= 10;
    return limit;
}

bool fits(const FieldDef& field, Decimal number)
{
    if (field.type == FieldType::Integer)
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return number.abs() < Decimal::fromScaled(scaledLimitOf(field, number < 0), field.decimals);
}

/// A refusal names the value as it was given.
template <class Given>
qint64 scaledNumber(const TableDef& table, const FieldDef& field, const Decimal& value, const Given& given)
{
    // Nearly every number is far inside a qint64 at its places: rounding it once to them gives the cell, and its size
    // is then checked on that whole number.
    constexpr int kMostQuickPlaces = 4;
    constexpr Decimal kQuickLimit = 100'000'000'000'000;
    if (field.type == FieldType::Numeric && field.decimals <= kMostQuickPlaces && value.abs() < kQuickLimit) {
        const qint64 scaled = value.toScaled(field.decimals);
        if ((scaled < 0 ? -scaled : scaled) >= scaledLimitOf(field, scaled < 0))
            refuseWidth(table, field, given);
        return scaled;
    }
    const Decimal number = value.rounded(field.decimals);
    if (!fits(field, number))
        refuseWidth(table, field, given);
    return number.toScaled(field.decimals);
}

qint64 storedNumber(const TableDef& table, const FieldDef& field, const Decimal& value)
{
    return scaledNumber(table, field, value, value);
}

qint64 storedNumber(const TableDef& table, const FieldDef& field, int value)
{
    return field.type == FieldType::Integer ? value : scaledNumber(table, field, Decimal(value), value);
}

qint64 storedNumber(const TableDef&, const FieldDef&, bool value)
{
    return value;
}

qint64 storedNumber(const TableDef& table, const FieldDef& field, QDate date)
{
    const qint64 number = Cells::numberOf(date);
    const qint64 year = number / 10000;
    if (date.isValid() && (year < 1 || year > kLastYear))
        refuseWidth(table, field, date);
    return field.type == FieldType::Date ? number : Cells::numberOf(DateTime(date));
}

qint64 storedNumber(const TableDef& table, const FieldDef& field, const DateTime& moment)
{
    const QDate date = moment.date();
    if (date.isValid() && (date.year() < 1 || date.year() > kLastYear))
        refuseWidth(table, field, moment);
    return field.type == FieldType::Date ? Cells::numberOf(date) : Cells::numberOf(moment);
}

template <class T, class... Types>
constexpr ValueType valueTypeIn(const std::variant<Types...>*)
{
    constexpr bool matches[] = {std::is_same_v<T, Types>...};
    return ValueType(std::ranges::find(matches, true) - std::begin(matches));
}

template <class T>
constexpr ValueType kValueType = valueTypeIn<T>(static_cast<const Value*>(nullptr));

const FieldDef& expect(const Record& row, int position, ValueType type)
{
    const FieldDef& field = row.definition().fields[position];
    if (!areOfOneKind(field.valueType(), type))
        refuseType(row.definition(), field);
    return field;
}

} // namespace

Record::Record(const TableDef& definition) : Record(std::make_shared<const TableDef>(definition)) {}

Record::Record(std::shared_ptr<const TableDef> definition) : definition_(std::move(definition))
{
    // Room for the texts that a new row is usually given, so that filling it allocates once.
    const qsizetype header = Cells::headerSize(definition_->fields.size());
    data_.reserve(2 * header);
    data_.resize(header, '\0');
}

void Record::setDeleted(bool deleted)
{
    deleted_ = deleted;
    deletionSet_ = true;
}

template <>
QString Record::read<QString>(int position) const
{
    expect(*this, position, ValueType::Text);
    return QString::fromUtf8(Cells::bytes(*this, position));
}

QByteArrayView Record::textBytes(AnyField field) const
{
    const int position = definition_->positionOf(field);
    expect(*this, position, ValueType::Text);
    return Cells::bytes(*this, position);
}

template <>
Decimal Record::read<Decimal>(int position) const
{
    return Decimal::fromScaled(Cells::number(*this, position), expect(*this, position, ValueType::Number).decimals);
}

template <>
int Record::read<int>(int position) const
{
    if (expect(*this, position, ValueType::Integer).type == FieldType::Integer)
        return int(Cells::number(*this, position));
    return read<Decimal>(position).rounded().toInt();
}

template <>
bool Record::read<bool>(int position) const
{
    expect(*this, position, ValueType::Logical);
    return Cells::number(*this, position) != 0;
}

template <>
DateTime Record::read<DateTime>(int position) const
{
    const qint64 number = Cells::number(*this, position);
    const bool isDate = expect(*this, position, ValueType::DateTime).type == FieldType::Date;
    return isDate ? DateTime(Cells::dateOf(number)) : Cells::dateTimeOf(number);
}

template <>
QDate Record::read<QDate>(int position) const
{
    const qint64 number = Cells::number(*this, position);
    const bool isDate = expect(*this, position, ValueType::Date).type == FieldType::Date;
    return isDate ? Cells::dateOf(number) : Cells::dateTimeOf(number).date();
}

template <>
QByteArray Record::read<QByteArray>(int position) const
{
    expect(*this, position, ValueType::Bytes);
    return Cells::bytes(*this, position).toByteArray();
}

template <>
Value Record::read<Value>(int position) const
{
    switch (definition_->fields[position].valueType()) {
    case ValueType::Text:
        return read<QString>(position);
    case ValueType::Integer:
        return read<int>(position);
    case ValueType::Number:
        return read<Decimal>(position);
    case ValueType::Logical:
        return read<bool>(position);
    case ValueType::Date:
        return read<QDate>(position);
    case ValueType::DateTime:
        return read<DateTime>(position);
    case ValueType::Bytes:
        break;
    }
    return read<QByteArray>(position);
}

Value Record::value(AnyField field) const
{
    return read<Value>(definition_->positionOf(field));
}

bool Cells::setPlainNumber(Record& row, int position, QStringView text)
{
    const FieldDef& field = row.definition().fields[position];
    if (field.type != FieldType::Numeric && (field.type != FieldType::Integer || field.decimals != 0))
        return false;
    // Few enough digits that the scaled number cannot overflow; anything else is left to Decimal.
    constexpr int kMostPlainDigits = 15;
    const bool negative = text.startsWith(u'-');
    qint64 digits = 0;
    int count = 0;
    int places = -1;
    for (const QChar c : negative ? text.sliced(1) : text) {
        if (c >= u'0' && c <= u'9') {
            if (++count > kMostPlainDigits)
                return false;
            digits = digits * 10 + (c.unicode() - u'0');
            places += places >= 0 ? 1 : 0;
        } else if ((c == u'.' || c == u',') && places < 0) {
            places = 0;
        } else {
            return false;
        }
    }
    places = std::max(places, 0);
    if (count == 0 || places > field.decimals || count + field.decimals - places > kMostDigits)
        return false;
    for (int i = places; i < field.decimals; ++i)
        digits *= 10;
    const bool fitsField = field.type == FieldType::Integer
                               ? digits <= qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0)
                               : digits < scaledLimitOf(field, negative && digits != 0);
    if (!fitsField)
        return false;
    setNumber(row, position, negative ? -digits : digits);
    return true;
}

Record& Record::set(AnyField field, const AnyValue& value)
{
    const int position = definition_->positionOf(field);
    std::visit([&](const auto& each) { write(position, each); }, static_cast<const Value&>(value));
    return *this;
}

Record& Record::setFrom(int position, const Record& source, int from)
{
    const FieldDef& target = definition_->fields.at(definition_->positionOf(position));
    const FieldDef& origin = source.definition_->fields.at(source.definition_->positionOf(from));
    if (&source == this || !Cells::holdsAsStored(target, origin))
        return set(position, source.value(from));
    if (Cells::holdsBytes(target))
        Cells::setBytes(*this, position, Cells::bytes(source, from));
    else
        Cells::setNumber(*this, position, Cells::number(source, from));
    Cells::touch(*this, position);
    return *this;
}

template <class T>
void Record::write(int position, const T& value)
{
    if (quint64(position) >= quint64(definition_->fields.size())) [[unlikely]]
        definition_->positionOf(position);
    const FieldDef& target = expect(*this, position, kValueType<T>);
    if constexpr (std::is_same_v<T, QByteArray>)
        Cells::setBytes(*this, position, value);
    else if constexpr (std::is_same_v<T, QString>)
        Cells::setText(*this, position, value);
    else
        Cells::setNumber(*this, position, storedNumber(*definition_, target, value));
    Cells::touch(*this, position);
}

template void Record::write(int, const QString&);
template void Record::write(int, const int&);
template void Record::write(int, const Decimal&);
template void Record::write(int, const bool&);
template void Record::write(int, const QDate&);
template void Record::write(int, const DateTime&);
template void Record::write(int, const QByteArray&);

Status Record::trySet(AnyField field, const AnyValue& value)
{
    return statusOf([&] { set(field, value); });
}

Record& Record::assign(const Record& source)
{
    const QList<FieldDef>& fields = definition_->fields;
    for (int i = 0; i < fields.size(); ++i) {
        const bool samePlace =
            i < source.definition().fields.size() && source.definition().fields[i].name == fields[i].name;
        if (const int from = samePlace ? i : source.definition().indexOf(fields[i].name); from >= 0)
            set(i, source.read<Value>(from));
    }
    return *this;
}

bool Record::hasValuesOf(const Record& other) const
{
    const qsizetype count = definition_->fields.size();
    if (other.definition_->fields.size() != count)
        return false;
    // Rows of one table hold equal values exactly where their cells are equal: bulk work compares every row it edits.
    if (definition_->fields.isSharedWith(other.definition_->fields)) {
        for (int i = 0; i < count; ++i) {
            if (!Cells::same(*this, other, i))
                return false;
        }
        return true;
    }
    for (int i = 0; i < count; ++i) {
        if (read<Value>(i) != other.read<Value>(i))
            return false;
    }
    return true;
}

bool Record::isTouched(int position) const
{
    return Cells::isTouched(*this, position);
}

} // namespace zepir
