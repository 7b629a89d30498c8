#pragma once

namespace zepir::sibling {

/// Registers the sibling firm's settings dialog "cfg_firma": the firm, its VAT rates and their history, its fiscal
/// year, the taxpayer's details for the tax office, and the pricing switches. Later steps add their own pages to it.
void registerFirmSettings();

} // namespace zepir::sibling
