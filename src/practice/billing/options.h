#pragma once

#include "platform/core/date.h"

#include <QStringList>

#include <optional>

namespace zepir {

/// Both days belong to the range.
struct DateRange {
    QDate from;
    QDate to;

    static DateRange monthOf(QDate day) { return {firstOfMonth(day), lastOfMonth(day)}; }
    bool contains(QDate day) const { return from <= day && day <= to; }
};

/// The month that a batch bills, and the batch's character.
struct BatchPeriod {
    QDate month; ///< any of its days
    bool corrective = false;

    QString cDavMes() const { return month.toString("MM"); }
    QString cDavRok() const { return month.toString("yyyy"); }
    QString cDavChar() const { return corrective ? "O" : "P"; }
};

/// Whose records a run takes.
struct BatchScope {
    std::optional<QStringList> insurers; ///< nothing: all insurers
    std::optional<QString> doctor;       ///< nothing: all doctors

    bool takesInsurer(const QString& code) const { return !insurers || insurers->contains(code); }
    bool takesDoctor(const QString& name) const;
};

/// What goes into the batch files.
struct BatchContents {
    bool lAUAno = false; ///< ambulatory accounts
    bool lNPAno = false; ///< irregular care
    DateRange irregularCareDays;
    bool lDopAno = false; ///< transport
    DateRange transportDays;
    QString cDopKod;         ///< the transport code of insurers that have none of their own
    bool lPausAno = false;   ///< flat rates
    bool lMaxUhrAno = false; ///< maximum payments
    bool lKapAno = false;    ///< capitation
    bool lDgKoef = false;    ///< with the degressive coefficient
    bool lFakAno = false;    ///< invoices

    bool billsAnything() const { return lAUAno || lNPAno || lDopAno || lPausAno || lKapAno; }
};

struct AccountOptions {
    std::optional<DateRange> days; ///< nothing: all open accounts
    bool lSmazKap = false;         ///< drop the procedures that the capitation covers
    bool lSmazUct = false;         ///< drop the accounts without lines
};

/// The numbers are those of the invoice file.
enum class PaymentKind { Performance = 1, Capitation = 2, FlatRate = 3, Maximum = 4 };
enum class InvoiceKind { ForBatches = 1, ForPeriod = 2 };
enum class InvoiceInterval { Monthly = 1, Quarterly = 2, Other = 3 };

/// `payment` and `interval` count only on an invoice for a period.
struct InvoiceOptions {
    InvoiceKind kind = InvoiceKind::ForBatches;
    PaymentKind payment = PaymentKind::FlatRate;
    InvoiceInterval interval = InvoiceInterval::Monthly;
};

/// All that the user answers before a monthly batch is written.
struct BatchOptions {
    BatchPeriod period;
    BatchScope scope;
    BatchContents contents;
    AccountOptions accounts;
    InvoiceOptions invoice;

    /// The day on which patients must be registered to count for the capitation.
    QDate lastDay() const { return accounts.days ? accounts.days->to : lastOfMonth(period.month); }
};

} // namespace zepir
