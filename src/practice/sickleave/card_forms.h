#pragma once

#include <QString>

namespace zepir {

class frmKarta;

/// The card's printed forms under the medical record: the menu "Formuláře", and the prints of the record.
void registerCardForms();

/// Puts the patient, his open account, the doctor's workplace and specialty into the public values that the forms read.
void fillPatientValues(const frmKarta& card);

/// Completes the form in its dialog and prints it; false when the user gave up.
bool printCardForm(const frmKarta& card, const QString& form);

/// The medical record, whole or by period, or the current daily record.
void printMedicalRecord(const frmKarta& card, bool wholeRecord);

} // namespace zepir
