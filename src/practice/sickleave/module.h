#pragma once

namespace zepir {

/// The sick notes and the case register on the card, the printed forms and the register's lists of the menu.
void registerSickLeave();

} // namespace zepir
