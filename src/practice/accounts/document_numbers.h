#pragma once

#include "framework/context/uniq.h"

namespace zepir {

class Database;

/// The series of accounts. It goes in twos, as the number after an account's is that of its drug document.
NumberSeries accountSeries();

// The next number that no document has. Nothing when the user has been told why there is none.

std::optional<QString> dejhciv(const Database& database);
/// Of a paid-treatment sheet.
std::optional<QString> dejcislo(const Database& database);
/// Of a cash receipt.
std::optional<QString> dejcispok(const Database& database);

} // namespace zepir
