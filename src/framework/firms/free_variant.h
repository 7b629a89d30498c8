#pragma once

#include "framework/firms/firm.h"

#include <vector>

namespace zepir {

/// The variant that `practice` takes beside the practices registered: its own while no other practice of its product,
/// name and year has it, else the one after the highest of theirs.
int freeVariant(const std::vector<Firm>& registered, const Firm& practice);

} // namespace zepir
