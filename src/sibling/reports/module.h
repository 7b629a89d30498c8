#pragma once

namespace zepir::sibling {

/// Adds the report functions and preparations of the sibling products' templates.
void registerPrintProcedures();

} // namespace zepir::sibling
