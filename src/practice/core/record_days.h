#pragma once

#include "platform/table/database.h"

#include <optional>

// The days on which a patient's record can be dated: none after the working day, none before his birth.

namespace zepir {

/// Why a record dated `day` cannot be: a day after `workingDay`, or one before `born` where that is known. `what`
/// names the date as the user knows it ("Datum očkování"). Nothing when the day can be, or is empty.
std::optional<QString> dayRefusal(const QString& what, QDate day, QDate born, QDate workingDay);

/// The day the patient of that card was born: as the card says, else as his birth number tells; empty when neither
/// does.
QDate birthDayOf(const Database& database, int cardId, const QString& birthNumber = {});

} // namespace zepir
