#pragma once

#include "practice/billing/billing_fixture.h"
#include "practice/billing/checks.h"
#include "practice/billing/claims.h"
#include "practice/billing/feedback.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/run.h"

namespace zepir {

struct Warnings : Feedback {
    void warnUser(const QString& text, const QString&) override { texts << text; }
    bool askUser(const QString& text, const QString&) override
    {
        questions << text;
        return true;
    }

    QStringList texts;
    QStringList questions;
};

/// Takes the steps of the monthly run without its windows.
class BatchTest : public BillingFixture {
protected:
    WorkingSet select(const Database& database, WorkingSet::Purpose purpose = WorkingSet::Purpose::Billing)
    {
        return WorkingSet::select(database, options.scope, options.accounts.days, purpose, feedback).orThrow();
    }

    MonthlyBatch batchOf(BilledAccounts accounts)
    {
        prepocen(accounts, feedback);
        MonthlyBatch batch{options, BillingSettings::current(), accounts};
        batch.registered = readRegister(station.db(), options.scope, options.lastDay(), feedback);
        batch.nDgKoef = coefficient;
        readOtherCare(batch, station.db());
        readEarlierBills(batch, station.db());
        return batch;
    }

    Status bill(const Database& database)
    {
        const RunLock lock = RunLock::take(database).orThrow();
        WorkingSet set = select(database);
        // As the run's window does, which asks first.
        const QString setAside = setAsideBilled(set, options.period.corrective).orThrow();
        if (!setAside.isEmpty())
            feedback.questions << setAside;
        return writeMonthlyBatch(batchOf(set.accounts), lock, feedback, &set);
    }
    Status bill() { return bill(station.db()); }

    BatchOptions options{.period = {kDay}, .contents = {.lAUAno = true, .lFakAno = true}};
    Decimal coefficient = 1;
    Warnings feedback;
};

} // namespace zepir
