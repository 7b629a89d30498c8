#pragma once

namespace zepir {

/// The prescriptions, the recipes of the practice and the exchanges with the drug agency.
void registerPrescriptions();

} // namespace zepir
