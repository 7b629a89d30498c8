#pragma once

namespace zepir {

/// Makes the data source's first practice, in its folder DATA1, from the product's demonstration data, and registers
/// it. Says why when it cannot.
bool createDemoFirm();

} // namespace zepir
