#pragma once

#include "platform/table/database.h"

#include <optional>

// What the social-security case register holds of a sick note binds every path that would take the note away: its
// own delete, and the removal of its patient.

namespace zepir {

/// Why a stored case may not be deleted: the register holds it once any of its filings was accepted, and an open
/// case there could no longer be ended. Nothing when it may.
std::optional<QString> filedDeletionRefusal(const Record& stored);

/// Why the patient of that birth number may not leave the card index: a case of his that the register accepted and
/// that is still open there could no longer be ended from his card. Nothing when he may.
std::optional<QString> openFiledCaseRefusal(const Database& database, const QString& birthNumber);

} // namespace zepir
