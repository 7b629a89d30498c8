#pragma once

namespace zepir::sibling {

/// Registers the host's tools: the cash count (F6), the tax calculator (F7), the invoice charts and their reports.
void registerSiblingDialogs();

} // namespace zepir::sibling
