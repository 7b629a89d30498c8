#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace zepir {

/// An exact decimal number with ten places, for money, points and quantities. It rounds half away from zero;
/// overflow and division by zero throw a `Failure`.
class Decimal {
public:
    static constexpr int kPlaces = 10;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T whole) : units_(Units(whole) * kOne) {}

    /// `fromScaled(1250, 2)` is 12.50.
    static Decimal fromScaled(qint64 scaled, int places);
    /// For numbers that reach us only in binary, such as a spreadsheet's cells.
    static std::optional<Decimal> fromDouble(double value);
    /// Reads "-1 234,50" or "-1234.50"; nothing for an empty text or one that is not a number.
    static std::optional<Decimal> parse(QStringView text);

    /// Rounded to `places`, as a count of the last place.
    qint64 toScaled(int places) const;
    /// The whole part.
    int toInt() const;
    double toDouble() const;
    /// "-1234.50". Without `places`, as many as the number has.
    QString toString(int places = -1) const;
    /// "-1234,50".
    QString toCzech(int places = -1) const;
    /// "-1 234,50".
    QString toGrouped(int places = -1) const;

    /// Negative `places` round to tens, hundreds and so on.
    Decimal rounded(int places = 0) const;
    Decimal truncated(int places = 0) const;
    Decimal floor() const;
    Decimal ceiling() const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    bool isZero() const { return units_ == 0; }
    /// Whether it fits a field of `width` characters, counting the sign and the decimal point.
    bool fits(int width, int places) const;

    Decimal operator-() const { return ofUnits(-units_); }
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    __extension__ using Units = __int128;
    static constexpr qint64 kOne = 10'000'000'000;

    static Decimal ofUnits(Units units)
    {
        Decimal result;
        result.units_ = units;
        return result;
    }

    Units units_ = 0;
};

/// `"1.10"_d`
Decimal operator""_d(const char* text, std::size_t size);

} // namespace zepir
