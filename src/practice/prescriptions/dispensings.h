#pragma once

#include "practice/prescriptions/agency_client.h"
#include "tables/crecept.h"

namespace zepir {

class Database;

/// The summary of a downloaded batch of dispensings: one row per prescription, with its drugs, its last dispensing,
/// the drugs dispensed and their components. A row that matches no prescription is told of once by `tell`.
CursorOf<CRECEPT> summaryOf(const sukl& client, const Database& practice,
                            const std::function<void(const QString&)>& tell);

/// The menu actions of the prescriber's batches of dispensings: prepare, download and print, take over.
void vydejeprip();
void vydejestah();
void vydejeprev();

/// "Změna IČP v účtech": rewrites the workplace number of the unbilled accounts that carry the old one, in one
/// transaction under their locks; the number of accounts changed, or why nothing was.
Result<int> changeWorkplace(const Database& practice, const QString& from, const QString& to);
/// The menu action, with its right and its dialog.
void zmenicp();

} // namespace zepir
