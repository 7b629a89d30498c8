#pragma once

namespace zepir {

void registerPatients();

} // namespace zepir
