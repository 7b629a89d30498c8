#pragma once

namespace zepir {

/// Registers the register of paid treatments, the cash register's forms, the sales record and their menu actions.
void registerPayments();

} // namespace zepir
