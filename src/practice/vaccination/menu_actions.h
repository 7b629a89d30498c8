#pragma once

namespace zepir {

/// The vaccination registry's lists printed from the menu, and the forms that the menu opens.
void registerVaccinationActions();

} // namespace zepir
