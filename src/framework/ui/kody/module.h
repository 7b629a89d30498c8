#pragma once

namespace zepir {

/// Registers the form "dlgdejnews" and the template functions of words.
void registerKody();

} // namespace zepir
