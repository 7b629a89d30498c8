#pragma once

#include <QString>

namespace zepir {

/// The eight digits of a Czech company id end in the check digit of the seven before them (weights 8 to 2, modulo
/// eleven). A shorter id counts as padded with zeros on the left, as the register writes it.
bool hasValidCheckDigit(const QString& ico);

} // namespace zepir
