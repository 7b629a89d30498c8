#pragma once

#include "framework/data/dlgoddo.h"
#include "platform/table/cursor.h"

namespace zepir {

class Database;

/// The turnover of each day of the period on which a receipt was issued, with the cash in the register at its end: the
/// opening balance and the cash of every receipt up to that day.
Cursor turnover(const Database& database, QDate from, QDate to, const Decimal& opening);

/// The receipts of a period with their sums in cash and by card, "PokTrzby".
class PokTrzby : public dlgoddo {
public:
    PokTrzby();

protected:
    bool accept() override;
};

/// The turnover of the cash register per day and month, "PokObrat".
class PokObrat : public dlgoddo {
public:
    PokObrat();

protected:
    bool accept() override;
};

} // namespace zepir
