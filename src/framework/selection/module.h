#pragma once

namespace zepir {

/// The selection tools' forms and menu actions.
void registerSelection();

} // namespace zepir
