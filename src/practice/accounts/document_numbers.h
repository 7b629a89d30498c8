#pragma once

#include "practice/core/kept_series.h"

#include <QStringList>

namespace zepir {

class Database;

// The next number that no document has. Nothing when the user has been told why there is none.

std::optional<QString> dejhciv(const Database& database);

/// Account numbers drawn before the transaction that stores their accounts, as drawing may ask the user. Unless the
/// commit keeps them, they go back to the series, the last first, so that a failed save leaves no gap.
class DrawnAccountNumbers {
public:
    explicit DrawnAccountNumbers(const Database& database) : database_(database) {}
    ~DrawnAccountNumbers();
    DrawnAccountNumbers(const DrawnAccountNumbers&) = delete;
    DrawnAccountNumbers& operator=(const DrawnAccountNumbers&) = delete;

    std::optional<QString> draw();
    void keep() { numbers_.clear(); }

private:
    const Database& database_;
    QStringList numbers_;
};

/// Of a paid-treatment sheet.
std::optional<QString> dejcislo(const Database& database);
/// Of a cash receipt.
std::optional<QString> dejcispok(const Database& database);

} // namespace zepir
