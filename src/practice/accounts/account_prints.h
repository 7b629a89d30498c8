#pragma once

#include "practice/accounts/accounts.h"

namespace zepir {

/// The account's procedures, on the voucher form when it has a referring facility.
void printProcedures(const Account& account);
void printDrugs(const Account& account);

} // namespace zepir
