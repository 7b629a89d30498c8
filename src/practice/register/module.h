#pragma once

namespace zepir {

/// The card file's maintenance tools.
void registerPatientTools();

} // namespace zepir
