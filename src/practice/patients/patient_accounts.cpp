#include "practice/patients/patient_accounts.h"

#include "framework/context/product.h"

namespace zepir {

Account PatientAccounts::current() const
{
    return isDraft() ? service_.draft(patient_) : list_.record();
}

void PatientAccounts::load(const Patient& patient, const QString& hciv)
{
    patient_ = patient;
    list_.zap();
    const Transaction view(database_, Transaction::Read);
    const auto forToday = service_.accountFor(patient_, workingDate());
    if (!forToday)
        list_.append(service_.draft(patient_));
    list_.appendAll(database_.matching(UCTY::id_hlava, patient_[KARTA::id]).inStoredOrder(Direction::Descending));
    if (hciv.isEmpty() || !list_.seek(UCTY::hciv, hciv))
        list_.seek(UCTY::hciv, forToday ? (*forToday)[UCTY::hciv] : QString());
}

} // namespace zepir
