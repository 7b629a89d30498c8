#include "practice/patients/patients.h"

#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "practice/accounts/code_checks.h"
#include "practice/register/patient_maintenance.h"

namespace zepir {

void splitName(Patient& patient)
{
    const QString name = patient[KARTA::jmeno].simplified();
    patient.set(KARTA::jmeno, name).set(KARTA::prij, name.section(u' ', 0, 0));
    patient.set(KARTA::jm, name.section(u' ', 1, 1)).set(KARTA::titul, name.section(u' ', 2));
}

Status checkPatientsNumber(const Database& database, const Patient& patient)
{
    const QString number = patient[KARTA::rod_cis];
    ZEPIR_TRY(checkBirthNumber(number));
    for (const Patient& other : database.matching(KARTA::rod_cis, number)) {
        if (other[KARTA::id] != patient[KARTA::id])
            return Error{0, QString("Rodné číslo %1 už má pacient %2!").arg(number, other[KARTA::jmeno])};
    }
    return {};
}

bool hasHistory(const Database& database, int patientId, const QString& number)
{
    return hasPatientRecords(database, patientId, number);
}

PatientSearch::PatientSearch(const QString& typed) : byBirthNumber(isDigits(ltrim(typed).left(1))), prefix(ltrim(typed))
{
    if (!byBirthNumber)
        return;
    prefix = digitsOnly(typed);
    for (const auto& [position, separator] : {std::pair(2, u'-'), {5, u'-'}, {8, u'/'}}) {
        if (prefix.size() > position)
            prefix.insert(position, separator);
    }
}

Access levelToChange(DateTime made)
{
    return made.date() == Clock::today() ? Access::EditToday : Access::EditAll;
}

} // namespace zepir
