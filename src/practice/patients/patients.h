#pragma once

#include "framework/context/rights.h"
#include "practice/accounts/accounts.h"

namespace zepir {

/// Fills `prij`, `jm` and `titul` from the full name, which has them in that order.
void splitName(Patient& patient);

/// Refuses a birth number that is wrong, or that another card has.
Status checkPatientsNumber(const Database& database, const Patient& patient);

/// Whether accounts or medical records point to the patient, or, given his number, carry it where a change of the
/// number rewrites it: then the card alone may not be deleted, nor its number changed.
bool hasHistory(const Database& database, int patientId, const QString& number = {});

/// What the user has typed to find a patient: the beginning of a birth number, else of a name.
struct PatientSearch {
    explicit PatientSearch(const QString& typed);

    bool byBirthNumber;
    QString prefix; ///< in the stored form
};

/// The level of the area "Ordin" that changing an entry made at that moment needs.
Access levelToChange(DateTime made);

} // namespace zepir
