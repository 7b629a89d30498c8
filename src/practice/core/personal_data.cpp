#include "practice/core/personal_data.h"

#include "framework/ui/grid/personal_data.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/schema/areas.h"

namespace zepir {
namespace {

/// The queue of prosthetic work and the diary name their patients without a birth number, and so does the protocol of
/// the accounts' faults.
const QStringList kNamingTables = {"PORADNIK", "DIAR", "CHYBY"};
/// What a count or a statistic of patients shows of them without telling who they are. The points, totals and state
/// of accounts summed by insurer are the practice's money, not a patient's.
const QStringList kAnonymousFields = {"hpoj",    "pojistovna", "cispoj",   "poj",     "pohlavi", "dat_umr",
                                      "dat_reg", "datregod",   "datregdo", "mes",     "rok",     "icz",
                                      "lekar",   "char",       "hbod",     "hcelkem", "hukl"};

const QStringList kHealthFields = {
    "alergie",   "disp_pece", "disp_zar", "disp_vyr", "parodont", "onkolog",  "dutina",   "hygiena",
    "anomalie1", "anomalie2", "choroba1", "rok_vys1", "choroba2", "rok_vys2", "choroba3", "rok_vys3",
    "choroba4",  "rok_vys4",  "choroba5", "rok_vys5", "leky1",    "leky2",    "leky3",    "leky4",
    "leky5",     "uraz1",     "uraz2",    "jine1",    "jine2",    "krevskup", "pozn",
};

} // namespace

bool holdsPatientsData(const TableDef& table)
{
    return kNamingTables.contains(table.name, Qt::CaseInsensitive) || keysPatient(table);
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
    // Whatever window is in front, the rows of a card need the card index's level, of a record the surgery's.
    personalDataRules().owner = areaOf;
    personalDataRules().personalLevel = [] { return int(personalDataLevel()); };
    // As the product's rule for lists of no area has it.
    personalDataRules().unownedLevel = [] { return uprava.iZibOrdin(); };
    // As the accounts keep their prices from who may not see them.
    personalDataRules().withheld = [](const TableDef& table) {
        return muzu_tam(uprava.iZibOrdin) ? QStringList() : healthFieldsOf(table);
    };
}

} // namespace zepir
