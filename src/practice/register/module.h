#pragma once

namespace zepir {

/// The card file's maintenance tools and the practice's registers of firms and literature.
void registerPatientTools();

} // namespace zepir
