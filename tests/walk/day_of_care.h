#pragma once

#include "walk/walk.h"

namespace zepir {

/// What a practice does for its patients besides the batch, each through its window, with every network service
/// answering from a loopback server: a prescription and a voucher sent, a vaccination and the invitations, a
/// sick-leave case filed, a referral and a transport order printed, a file attached to the card, the patient found
/// by the search form and the full-text index, a report of the practice's own saved and printed, a payment with its
/// receipt, and a small practice of the program of the previous generation, `previousGeneration`, imported.
void careForOnePatient(Walk& walk, const QString& birthNumber, const QString& name, const QString& previousGeneration);

} // namespace zepir
