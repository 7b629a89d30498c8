#pragma once

namespace zepir {

/// The practice allows the record of sales with a switch of its own, which the user's switch needs. A practice that
/// has never set it, but whose logged-in user records his sales, recorded them before the switch came: it is set on
/// and stored, so that the record goes on as it did. A practice that has set it keeps what it set.
void carryOverSalesAllowance();

} // namespace zepir
