#pragma once

namespace zepir::sibling {

/// Makes the sibling products' procedures that only read callable from report templates. Those that read a stock
/// card are handed its `id`, as a template has no current row of its own to offer.
void registerReportFunctions();

} // namespace zepir::sibling
