#pragma once

#include "framework/calc/tax_forms.h"
#include "platform/core/decimal.h"

#include <QDate>
#include <QString>

#include <array>

namespace zepir::sibling {

// The EU codes and the second reduced rate read no table of the firm: the framework has them.
using zepir::IsDPH3;
using zepir::IsSazbaEU;

/// One of the firm's three VAT rates: in force from `changed` on, `former` before that day.
struct VatSlot {
    Decimal current;
    Decimal former;
    QDate changed; ///< empty while the rate has never changed
};

/// The firm's rates by their settings' numbers: 1 the first reduced, 2 the basic, 3 the second reduced.
struct VatRates {
    std::array<VatSlot, 3> slots;

    /// From the open firm's settings.
    static VatRates ofFirm();
    /// The rate of slot 1, 2 or 3 in force on `day`; 0 for another slot. An empty day takes the current rate.
    Decimal on(int slot, QDate day) const;
};

/// The slot of a rate identifier as documents name it: "5" first reduced, "22" basic, "3" second reduced. The
/// settings' own numbers 1 and 2 are taken too. Anything else, "0" and "OS" included, has none: 0.
int slotOf(const QString& identifier);

/// The rates as line-split dialogs offer them: the rate with one decimal and a point, "0" when none is in force.
QString rateText(Decimal rate);

/// Two decimals, half away from zero.
Decimal Zaokrouhli(Decimal amount);

} // namespace zepir::sibling
