#pragma once

#include "framework/db/product_schema.h"

// What the upgrade steps do to a practice's data. Each throws `Failure` when it cannot.

namespace zepir::upgrade {

struct StreetAddress {
    QString street;
    QString cis_pop = {};
    QString cis_ori = {};
};

/// "Dlouhá 123/4" in its three parts; nothing for a text without a blank.
std::optional<StreetAddress> splitAddress(const QString& address);

struct PersonName {
    QString prij;
    QString jm;
    QString titul; ///< with the blank before it
};

/// "Novák Jan MUDr." in its three parts.
PersonName splitName(const QString& name);

void setInterfaceVersion(const PracticeFiles& practice, const QString& version);
void copyClosedFlags(const PracticeFiles& practice);
void fillPrescriptionNames(const PracticeFiles& practice);
void setCountries(const PracticeFiles& practice);
void splitCards(const PracticeFiles& practice);
void splitAddressBook(const PracticeFiles& practice);
void setPrescriptionFormFlag(const PracticeFiles& practice);
void widenPaymentNumbers(const PracticeFiles& practice);
void moveRootMarks(const PracticeFiles& practice);
void addPaymentsOfPaidTreatments(const PracticeFiles& practice);
void setLastPaymentDates(const PracticeFiles& practice);
void setInsuranceAdministrator(const PracticeFiles& practice);
void setPermanentCountry(const PracticeFiles& practice);
void lockSickNotes(const PracticeFiles& practice);
void fillPermanentAddresses(const PracticeFiles& practice);
void squeezePostcodes(const PracticeFiles& practice);
void setVaccinationCodes(const PracticeFiles& practice);

} // namespace zepir::upgrade
