#include "framework/ui/kody/rounding.h"

namespace zepir {
namespace {

Decimal unitOf(int places)
{
    qint64 tens = 1;
    for (int step = places; step < 0; ++step)
        tens *= 10;
    return places >= 0 ? Decimal::fromScaled(1, places) : Decimal::fromScaled(tens, 0);
}

} // namespace

Decimal zaokr(const Decimal& value, int places)
{
    return value.rounded(places);
}

Decimal zaokr(const Decimal& value, int places, const QString& direction)
{
    if (direction != "UP" && direction != "DOWN")
        return value.rounded(places);
    const Decimal magnitude = value.abs();
    Decimal result = magnitude.truncated(places);
    if (direction == "UP" && result != magnitude)
        result = result + unitOf(places);
    return value < Decimal() ? -result : result;
}

} // namespace zepir
