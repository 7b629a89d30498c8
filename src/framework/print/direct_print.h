#pragma once

#include <QString>

#include <array>
#include <optional>

class QPrinter;

namespace zepir {

// The printer settings of a working template: lines of KEY=VALUE, each ended by CR LF, which the direct path follows
// when it prints.

/// The 13 values that a driver reports, in the order of the lines; -1 where it offers none.
using DriverValues = std::array<int, 13>;

/// Puts the number of copies in place of every COPIES= line, or after the last line; empty lines go.
QString pocetkopii(const QString& settings, int copies);

/// DRIVER, DEVICE and OUTPUT, then a line for each value that the driver offers.
QString dej_tiskparam(const QString& printer, const QString& output, const DriverValues& values);

/// What a printer of the toolkit says of itself.
DriverValues driverValues(const QPrinter& printer);

/// Sets copies, orientation, duplex and collation as the text says.
void applyPrinterSettings(QPrinter& printer, const QString& settings);

} // namespace zepir
