#pragma once

namespace zepir::sibling {

/// The host's tools for the print paths that the practice never takes: the issued invoices to a PDF or by mail without
/// the print dialog, and the picture of the window in the focus.
void registerPrintPaths();

} // namespace zepir::sibling
