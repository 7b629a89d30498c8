#pragma once

#include "practice/accounts/accounts.h"
#include "support/base/testing.h"
#include "support/station/station.h"
#include "tables/leky.h"
#include "tables/pojistov.h"

namespace zepir {

/// A practice on 5 April 2025 with a few codes in its lists: insurer 111 pays 1,10 a point and 201 pays 1,00.
struct Surgery : testing::Test {
    Surgery();
    /// Whatever the test walked, every procedure line stored on an account has a tooth of the kind its code is for.
    void TearDown() override;

    Patient addPatient(const QString& name = "Novák Jan", const QString& number = "80-01-01/1238");
    /// A new account with procedure 09543 and two packets of a drug: 220,00 and 101,00.
    Account addAccount(const Patient& patient, QDate day = QDate(2025, 4, 5));

    Account stored(const Account& account) const { return accounts.find(account[UCTY::hciv]).value(); }
    Decimal totalOf(const Account& account) const { return stored(account)[UCTY::hcelkem]; }

    FakeClock clock;
    Station station;
    Database db = station.db();
    Accounts accounts{db};
    const QDate today = Clock::today();
};

} // namespace zepir
