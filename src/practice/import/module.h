#pragma once

namespace zepir {

/// The import of a practice's data from the previous product generation.
void registerImport();

} // namespace zepir
