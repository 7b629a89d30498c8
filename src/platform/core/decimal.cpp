#include "platform/core/decimal.h"

#include "platform/core/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zepir {
namespace {

__extension__ using Wide = __int128;

constexpr int kMostWholeDigits = 26;

constexpr auto kPowers = [] {
    std::array<Wide, kMostWholeDigits + Decimal::kPlaces + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// How many units the last of `places` is worth.
Wide step(int places)
{
    return kPowers[Decimal::kPlaces - std::clamp(places, -kMostWholeDigits, Decimal::kPlaces)];
}

[[noreturn]] void overflow()
{
    throw Failure(kErrorNumericOverflow, "Číslo je příliš velké.");
}

Wide product(Wide a, Wide b)
{
    Wide result;
    if (__builtin_mul_overflow(a, b, &result))
        overflow();
    return result;
}

Wide roundedQuotient(Wide dividend, Wide divisor)
{
    const Wide quotient = dividend / divisor;
    const Wide rest = dividend - quotient * divisor;
    const Wide restSize = rest < 0 ? -rest : rest;
    if (restSize < (divisor < 0 ? -divisor : divisor) - restSize)
        return quotient;
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

template <typename T>
T narrowed(Wide value)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        overflow();
    return T(value);
}

QString digitsOf(Wide value)
{
    constexpr int kChunk = 18;
    if (value < kPowers[kChunk])
        return QString::number(qint64(value));
    return digitsOf(value / kPowers[kChunk]) + digitsOf(value % kPowers[kChunk]).rightJustified(kChunk, u'0');
}

} // namespace

Decimal Decimal::fromScaled(qint64 scaled, int places)
{
    return ofUnits(product(scaled, step(places)));
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    // A double holds fifteen digits; what follows them is noise.
    const int wholeDigits = std::abs(value) < 1 ? 0 : int(std::log10(std::abs(value))) + 1;
    return parse(QString::number(value, 'f', std::clamp(15 - wholeDigits, 0, kPlaces)));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    Wide digits = 0;
    int wholeDigits = 0;
    int places = 0;
    bool afterPoint = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            ++(afterPoint ? places : wholeDigits);
            if (wholeDigits > kMostWholeDigits)
                return {};
            if (places <= kPlaces + 1)
                digits = digits * 10 + (c.unicode() - u'0');
        } else if ((c == u'.' || c == u',') && !afterPoint) {
            afterPoint = true;
        } else if (!c.isSpace() || afterPoint) {
            return {};
        }
    }
    if (wholeDigits + places == 0)
        return {};
    const Wide units = places > kPlaces ? roundedQuotient(digits, 10) : digits * step(places);
    return ofUnits(negative ? -units : units);
}

qint64 Decimal::toScaled(int places) const
{
    return narrowed<qint64>(roundedQuotient(units_, step(places)));
}

int Decimal::toInt() const
{
    return narrowed<int>(units_ / kOne);
}

double Decimal::toDouble() const
{
    return double(units_) / kOne;
}

QString Decimal::toString(int places) const
{
    if (places < 0) {
        places = 0;
        while (units_ % step(places) != 0)
            ++places;
    }
    const Wide scaled = roundedQuotient(units_, step(places));
    QString text = digitsOf(scaled < 0 ? -scaled : scaled);
    if (places > kPlaces)
        text += QString(places - kPlaces, u'0');
    if (places > 0) {
        text = text.rightJustified(places + 1, u'0');
        text.insert(text.size() - places, u'.');
    }
    return scaled < 0 ? u'-' + text : text;
}

QString Decimal::toCzech(int places) const
{
    return toString(places).replace(u'.', u',');
}

QString Decimal::toGrouped(int places) const
{
    QString text = toCzech(places);
    const qsizetype first = text.startsWith(u'-') ? 1 : 0;
    const qsizetype comma = text.indexOf(u',');
    for (qsizetype at = (comma < 0 ? text.size() : comma) - 3; at > first; at -= 3)
        text.insert(at, u' ');
    return text;
}

Decimal Decimal::rounded(int places) const
{
    return ofUnits(product(roundedQuotient(units_, step(places)), step(places)));
}

Decimal Decimal::truncated(int places) const
{
    return ofUnits(units_ - units_ % step(places));
}

Decimal Decimal::floor() const
{
    const Decimal whole = truncated();
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::ceiling() const
{
    return -(-*this).floor();
}

bool Decimal::fits(int width, int places) const
{
    return toString(places).size() <= width;
}

Decimal& Decimal::operator+=(Decimal other)
{
    Wide sum;
    if (__builtin_add_overflow(units_, other.units_, &sum))
        overflow();
    units_ = sum;
    return *this;
}

Decimal& Decimal::operator*=(Decimal other)
{
    units_ = roundedQuotient(product(units_, other.units_), kOne);
    return *this;
}

Decimal& Decimal::operator/=(Decimal other)
{
    if (other.isZero())
        throw Failure(kErrorDivisionByZero, "Nulou nelze dělit.");
    units_ = roundedQuotient(product(units_, kOne), other.units_);
    return *this;
}

Decimal operator""_d(const char* text, std::size_t size)
{
    return Decimal::parse(QString::fromLatin1(text, qsizetype(size))).value();
}

} // namespace zepir
