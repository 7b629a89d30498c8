#pragma once

namespace zepir {

/// Registers the billing runs, their overviews and the viewers of their files.
void registerBilling();

} // namespace zepir
