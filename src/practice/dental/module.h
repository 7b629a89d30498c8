#pragma once

namespace zepir {

/// Registers the windows of dental care.
void registerDental();

} // namespace zepir
