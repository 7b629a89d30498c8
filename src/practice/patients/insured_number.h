#pragma once

#include <QString>

namespace zepir {

/// The number that the insurer knows the patient by, as the paper forms print it: the card's own (`pojistka`), which a
/// foreigner always has, or else the digits of the birth number.
QString insuredNumber(const QString& own, const QString& birthNumber);

} // namespace zepir
