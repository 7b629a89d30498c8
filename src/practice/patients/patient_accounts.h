#pragma once

#include "practice/accounts/accounts.h"

namespace zepir {

/// One patient's accounts as the card lists them, the newest first, with the one that is being worked on current.
/// While no account can take today's care, a draft of a new one heads the list.
class PatientAccounts {
public:
    explicit PatientAccounts(const Database& database) : database_(database), service_(database) {}

    Accounts& service() { return service_; }
    CursorOf<UCTY>& list() { return list_; }
    const Patient& patient() const { return patient_; }
    Account current() const;
    bool isDraft() const { return list_[UCTY::hciv].isEmpty(); }

    /// Reads the accounts again, and stands on that of this number, else on the one for today's care.
    void load(const Patient& patient, const QString& hciv);
    void reload(const QString& hciv = {}) { load(patient_, hciv); }

private:
    Database database_;
    Accounts service_;
    Patient patient_;
    CursorOf<UCTY> list_ = CursorOf<UCTY>::temporary();
};

} // namespace zepir
