#pragma once

#include <QString>

namespace zepir {

/// A Czech postcode as the post writes it, "562 01"; anything but five digits, with or without blanks, stays as typed,
/// and so does the postcode of another country than `country` "CZ" or none.
QString postcodeWritten(const QString& typed, const QString& country = "CZ");

} // namespace zepir
