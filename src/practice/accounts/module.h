#pragma once

namespace zepir {

void registerAccounts();

} // namespace zepir
