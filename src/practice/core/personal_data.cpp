#include "practice/core/personal_data.h"

#include "framework/ui/grid/personal_data.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// The names under which the tables keep the patient's birth number.
const QStringList kBirthNumbers = {"rod_cis", "hrod", "vrod"};
/// The queue of prosthetic work and the diary name their patients without a birth number, and so does the protocol of
/// the accounts' faults.
const QStringList kNamingTables = {"PORADNIK", "DIAR", "CHYBY"};
/// What a count or a statistic of patients shows of them without telling who they are.
const QStringList kAnonymousFields = {"hpoj",     "pojistovna", "cispoj", "poj", "pohlavi", "dat_umr", "dat_reg",
                                      "datregod", "datregdo",   "mes",    "rok", "icz",     "lekar",   "char"};

const QStringList kHealthFields = {
    "alergie",   "disp_pece", "disp_zar", "disp_vyr", "parodont", "onkolog",  "dutina",   "hygiena",
    "anomalie1", "anomalie2", "choroba1", "rok_vys1", "choroba2", "rok_vys2", "choroba3", "rok_vys3",
    "choroba4",  "rok_vys4",  "choroba5", "rok_vys5", "leky1",    "leky2",    "leky3",    "leky4",
    "leky5",     "uraz1",     "uraz2",    "jine1",    "jine2",    "krevskup", "pozn",
};

bool hasAny(const TableDef& table, const QStringList& fields)
{
    return std::ranges::any_of(table.fields,
                               [&](const FieldDef& field) { return fields.contains(field.name, Qt::CaseInsensitive); });
}

} // namespace

bool holdsPatientsData(const TableDef& table)
{
    return kNamingTables.contains(table.name, Qt::CaseInsensitive) || hasAny(table, kBirthNumbers);
}

QStringList healthFieldsOf(const TableDef& table)
{
    QStringList found;
    if (!holdsPatientsData(table))
        return found;
    for (const FieldDef& field : table.fields) {
        if (kHealthFields.contains(field.name, Qt::CaseInsensitive))
            found << field.name;
    }
    return found;
}

void registerPersonalDataRules()
{
    personalDataRules().printLevel = [](const TableDef& table) {
        return holdsPatientsData(table) ? int(personalDataLevel()) : 0;
    };
    personalDataRules().identifies = [](const TableDef&, const QString& field) {
        return !kAnonymousFields.contains(field, Qt::CaseInsensitive);
    };
    personalDataRules().personalLevel = [] { return int(personalDataLevel()); };
    // As the product's rule for lists of no area has it.
    personalDataRules().unownedLevel = [] { return uprava.iZibOrdin(); };
    // As the accounts keep their prices from who may not see them.
    personalDataRules().withheld = [](const TableDef& table) {
        return muzu_tam(uprava.iZibOrdin) ? QStringList() : healthFieldsOf(table);
    };
}

} // namespace zepir
