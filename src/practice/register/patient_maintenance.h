#pragma once

#include "practice/accounts/accounts.h"

#include <optional>

// Removing a patient and changing a birth number: the tables that carry a patient, and one transaction for each.

namespace zepir {

/// Which practices keep a table's rows.
enum class PatientGroup {
    Always,
    General, ///< vaccinations and standing medication
    Dental,  ///< the dental chart, periodontal card and laboratory labels
};

/// A table that holds a patient's rows, and what the two operations do with it.
struct PatientTable {
    QString name;
    /// The birth-number field that a change rewrites; empty when a change leaves the table alone.
    QString numberField;
    /// Whether the rows go, by the card's id, when the patient is removed.
    bool goesWithCard;
    PatientGroup group;
};

/// All of them, in the order in which both operations take them.
const std::vector<PatientTable>& patientTables();
/// Whether a practice of this type keeps the group: one of all types keeps both.
bool keepsGroup(const QString& practiceType, PatientGroup group);
/// The names of the tables that each operation changes in the open practice.
QStringList tablesRemovedWith(const QString& practiceType);
QStringList tablesRenumbered(const QString& practiceType);

/// Whether records of the card stand in the tables that the two operations take along: by the card's id where they
/// hang on it (the accounts too), and, given a number, where they carry that number. The card's own delete and edit
/// of its number would leave them behind.
bool hasPatientRecords(const Database& database, int cardId, const QString& number = {});

/// What the dialogs show of a birth number.
struct PatientSummary {
    std::optional<Patient> card;
    QDate lastEntry;
    QDate lastAccount;
    int openAccounts = 0;
};
PatientSummary summarize(const Database& database, const QString& birthNumber);

/// Whether the number holds nothing but its separators.
bool isBlankNumber(const QString& birthNumber);

/// Removes every card of the number with the records that hang on each, in one transaction. A card with an open
/// account, found inside the transaction, refuses the whole; the error's text is for the user.
Status removePatient(const Database& database, const QString& birthNumber);

/// The card's insured person's number once its birth number changes: the new number when it was the old one,
/// with or without its dashes and slash, and otherwise what it was.
QString insuredNumberAfter(const QString& insured, const QString& oldNumber, const QString& newNumber);

/// Rewrites the number on the cards and in the records that carry it, in one transaction, and gives the cards
/// `birthDate` when it is valid. A card that already carries the new number refuses the whole. The insured person's
/// number follows as `insuredNumberAfter` says.
Status changeBirthNumber(const Database& database, const QString& oldNumber, const QString& newNumber,
                         QDate birthDate = {});

} // namespace zepir
