#pragma once

#include "framework/context/pub.h"

#include <QDate>

/// Public values that the sibling products' report preparations and procedures pass on.
namespace zepir::sibling::publics {
using namespace zepir::publics;

/// The first day of a report's period.
inline constexpr Public<QDate> dOd{"dOd"};
/// The units of a statement: 1 thousands, 2 thousands to two places, 3 crowns, 4 crowns to two places.
inline constexpr Public<int> nZaokr{"nZaokr"};
inline constexpr Public<int> nRokPriznani{"nRokPriznani"};
inline constexpr Public<int> nZibMutace{"nZibMutace"};

// What the period of a statement is called.
inline constexpr Public<QString> cOdDo{"cOdDo"};
inline constexpr Public<QString> cDatum{"cDatum"};
inline constexpr Public<QString> cMesic{"cMesic"};

// A customer's price and how it came about.
inline constexpr Public<Decimal> CenaBezDPH{"CenaBezDPH"};
inline constexpr Public<Decimal> CenaSDPH{"CenaSDPH"};
inline constexpr Public<QString> ckodslevy{"ckodslevy"};
inline constexpr Public<Decimal> nProcento{"nProcento"};
inline constexpr Public<QString> nCenSkupMod{"nCenSkupMod"};
} // namespace zepir::sibling::publics
