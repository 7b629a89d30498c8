#pragma once

#include "platform/table/database.h"

namespace zepir {

/// Hands a finished label over: its lines go onto the patient's open account, or a new one, the label is closed,
/// and what the patient owes on top becomes a payment. Tells the user everything itself.
void completeLabel(const Database& database, int labelId);

} // namespace zepir
