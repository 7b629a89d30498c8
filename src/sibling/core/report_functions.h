#pragma once

namespace zepir::sibling {

/// Makes the sibling products' procedures that only read callable from report templates. Those that read a stock
/// card are handed its `id`, as a template has no current row of its own to offer.
void registerReportFunctions();

/// The library's procedures that a user starts himself: the developers' look at the screen, from the tools menu.
void registerLibraryActions();

} // namespace zepir::sibling
