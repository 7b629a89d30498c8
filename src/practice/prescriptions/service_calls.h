#pragma once

#include "practice/prescriptions/agency_client.h"

namespace zepir {

/// A client set up for the practice's doctor as every call needs it: his account, the password deciphered only now,
/// his name, and the agency's test environment on the makers' own installations.
void prepareClient(AgencyClient& client);
void prepareDoctor(sukl& client);
void prepareDoctor(pzp& client);

/// Whether the service tools of the makers' test installations are shown and the agency's test environment is used.
bool isTestInstallation();

/// Runs the action under the wait notice; on failure the client shows its error.
bool callAgency(AgencyClient& client, const QString& action, const QString& notice);

/// "Podání 1 potvrzeno zprávou 2."
QString confirmationOf(const AgencyClient& client);
/// What the repository said of a prescription, as "Stav receptu" shows it.
QString prescriptionStateText(const sukl& client);
/// Shows the warning that came with a success, if one did.
void showAgencyWarning(const AgencyClient& client);

} // namespace zepir
