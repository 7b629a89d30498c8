#pragma once

namespace zepir {

/// Registers the forms and menu actions of the whole framework.
void registerFramework();

} // namespace zepir
