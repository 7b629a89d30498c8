#pragma once

namespace zepir::sibling {

/// Registers the accounting dialogs: the pick lists, the VAT sums, the job evaluation and the firm's certificates.
void registerAccounting();

} // namespace zepir::sibling
