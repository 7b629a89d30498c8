#pragma once

namespace zepir::sibling {

/// The partners with their tag picker and search box, and the stock cards with their own filter, in place of the
/// plain agendas of their declarations.
void registerTaggedAgendas();

} // namespace zepir::sibling
