#pragma once

#include <QString>

namespace zepir {

/// A Czech postcode as the post writes it, "562 01"; anything but five digits, with or without blanks, stays as typed.
QString postcodeWritten(const QString& typed);

} // namespace zepir
