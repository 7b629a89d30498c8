#pragma once

namespace zepir {

void registerConfigDialogs();

} // namespace zepir
