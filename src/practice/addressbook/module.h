#pragma once

namespace zepir {

/// Registers the address book "adresar" and the code list of countries "CisZemi"; given a `prenosy*`, each opens as a
/// picker.
void registerAddressBook();

} // namespace zepir
