#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/accounts/health_insurers.h"
#include "practice/billing/windows/dialog_parts.h"

#include <array>

// The questions that the billing runs ask, in their order.

namespace zepir {

inline constexpr int kHelpMonthlyBatch = 503100;

/// The period, and whose records to bill.
class Dlg_Davka1 : public dlgwiz {
public:
    Dlg_Davka1(const BatchPeriod& period, Extent doctors);

    BatchPeriod period() const { return period_.period(); }
    BatchScope scope() const;

    Extent lnTypLek;

private:
    static constexpr int kBoxes = 15;

    bool accept() override;
    QStringList tickedInsurers() const;

    PeriodEntry period_;
    Extent lnTypPoj_ = Extent::All;
    std::vector<RecordOf<POJISTOV>> insurers_ = healthInsurers();
    std::array<bool, kBoxes> ticked_{};
};

/// What goes into the files.
class Dlg_Davka1b : public dlgwiz {
public:
    Dlg_Davka1b(BatchContents& contents, const BatchPeriod& period);

private:
    bool accept() override;

    BatchContents& contents_;
    QDate lastDay_;
};

/// Which accounts to bill, and what to drop from them.
class Dlg_Davka2 : public dlgwiz {
public:
    Dlg_Davka2(AccountOptions& options, const BatchPeriod& period);

    /// Whether the practice is paid a capitation that covers some procedures.
    static bool offersSmazKap();

private:
    bool accept() override;

    AccountOptions& options_;
    Extent lnTypObd_ = Extent::All;
    DateRange days_;
};

/// The kind of the invoices.
class Dlg_Davka3 : public dlgwiz {
public:
    explicit Dlg_Davka3(InvoiceOptions& options);
};

/// Whose open accounts to check.
class dlg_kontrol1 : public dlgwiz {
public:
    explicit dlg_kontrol1(Extent doctors);

    Extent lnTypLek;
};

/// The period and the scope of a batch of registration forms.
class dlg_regpac : public dlgwiz {
public:
    /// `doctors` is proposed: a doctor who bills her own accounts sends her own patients' registrations.
    explicit dlg_regpac(Extent doctors = Extent::All);

    BatchPeriod period() const { return period_.period(); }
    BatchScope scope() const;

    DateRange days = previousMonth();

private:
    bool accept() override;
    Verdict checkInsurer() const;

    PeriodEntry period_{{days.from}};
    Extent lnTypPoj_ = Extent::All;
    Extent lnTypLek_ = Extent::All;
    QString lcPojistov_ = "111";
};

} // namespace zepir
