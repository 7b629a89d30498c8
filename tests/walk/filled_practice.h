#pragma once

#include "walk/walk.h"

namespace zepir {

/// Leaves a row in every agenda: the sample's patients and accounts, their batches and invoices, and the small lists.
void fillEveryAgenda(Walk& walk);

} // namespace zepir
