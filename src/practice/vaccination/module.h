#pragma once

namespace zepir {

/// The vaccination records, their code lists and prints, and the national vaccination registry.
void registerVaccination();

} // namespace zepir
