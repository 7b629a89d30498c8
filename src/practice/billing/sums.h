#pragma once

#include "platform/core/decimal.h"

namespace zepir {

/// What an account, a batch or an invoice adds up to.
struct CareSums {
    Decimal points;
    Decimal material;
    Decimal drugs;
    Decimal priceOfPoints;

    /// The money that batch files state; they leave the price of the points to the insurer.
    Decimal inBatches() const { return material + drugs; }
    Decimal total() const { return inBatches() + priceOfPoints; }

    CareSums& operator+=(const CareSums& other)
    {
        points += other.points;
        material += other.material;
        drugs += other.drugs;
        priceOfPoints += other.priceOfPoints;
        return *this;
    }
};

} // namespace zepir
