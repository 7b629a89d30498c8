#pragma once

#include "practice/accounts/tariff.h"
#include "practice/billing/billing_settings.h"
#include "practice/billing/capitation.h"
#include "practice/billing/working_set.h"
#include "tables/doleva.h"
#include "tables/vykaza.h"

namespace zepir {

class RunLock;
class RunOutput;

/// The invoices by which earlier runs of the period billed the agreed payments of an insurer: its code and the
/// invoice's number, which is empty for a batch made without invoices.
struct EarlierBills {
    QMap<QString, QString> capitation, flatRate, maximum;
};

/// All that one run bills, once the user has confirmed it.
struct MonthlyBatch {
    BatchOptions options;
    BillingSettings settings;
    BilledAccounts accounts = {};
    std::vector<RecordOf<VYKAZA>> irregularCare = {};
    std::vector<RecordOf<DOLEVA>> trips = {};
    Register registered = {};
    Decimal nDgKoef = 1;
    EarlierBills billed = {};
    /// The irregular care and trips that an original batch of the period billed already, and this run leaves out.
    QStringList billedCare = {};
    /// The insurers whose flat transport of the month an original batch of it billed already.
    QSet<QString> flatTransportBilled = {};
    /// What the run's window has said already of what earlier batches billed, before its recapitulations.
    QStringList saidEarlier = {};
};

/// The run found that earlier batches of the period billed all there was: said once, as no fault.
inline constexpr int kNothingToBill = 9101;

/// What the overview holds of the run's period and facility: a period's capitation, flat rate and maximum payment are
/// billed once.
void readEarlierBills(MonthlyBatch& batch, const Database& database);

/// The agreed payments of the period that earlier batches billed, a line for each insurer and payment.
QStringList billedEarlier(const MonthlyBatch& batch);
/// What the run has to say of all that earlier batches billed and it leaves out, but for what `saidEarlier` holds.
QStringList unsaidEarlierBills(const MonthlyBatch& batch);
/// Those lines, as the run says them.
QString earlierBillsText(const QStringList& lines);

/// Why the run writes nothing: there was nothing to bill, or earlier batches billed it all.
QString nothingToBill(const MonthlyBatch& batch);

/// Reads the irregular care and the trips, as far as the options include them.
void readOtherCare(MonthlyBatch& batch, const Database& database);

/// The insurers that get files, in ascending order.
QStringList insurersOf(const MonthlyBatch& batch);

/// Of those, the ones that the run bills anything: an insurer whose payments an earlier run billed, and that has no
/// care in this one, gets no invoice.
QStringList invoicedInsurers(const MonthlyBatch& batch);

/// What the invoices of the run will bill for capitation, for each insurer that gets any, rounded as its invoice
/// rounds it, but without the insurers' motivation bonuses.
std::vector<std::pair<QString, Capitation>> expectedCapitation(const MonthlyBatch& batch);

/// Why no batch can be made with these settings, or nothing.
QString settingsFault(const BillingSettings& settings);

/// A question when a flat rate or a maximum payment is chosen and the doctor has agreed none with any insurer, or
/// nothing.
QString idleAgreements(const BatchContents& contents, const BillingSettings& settings);

/// A question when the invoices would lack what the insurer needs to pay them, or nothing.
QString invoiceGaps(const MonthlyBatch& batch, const Database& database);

/// The accounts whose procedures were priced at a rate of nothing that their insurer no longer has.
struct UnpricedLines {
    QStringList accounts;
    DateRange days; ///< the months of those accounts, for their re-pricing

    void note(const RecordOf<UCTY>& account, Decimal points, const Tariff& tariff);
    /// Nothing while there are none.
    QString warning() const;
};

/// Those of the open accounts: said before a run asks anything, as the zero rate is.
UnpricedLines unpricedLines(const Database& database);

/// Trips at a rate of nothing would be invoiced for nothing, with an invoice number spent on them: a warning for each
/// insurer.
QStringList unratedTrips(const MonthlyBatch& batch, const Database& database);

/// Warnings about what must be mended before anything can be written.
QStringList obstaclesOf(const MonthlyBatch& batch, const Database& database);
/// What the open accounts' points at no rate of an insurer whose rate is nothing would bill for nothing, insurer by
/// insurer: said before a run asks anything, as it needs no answer.
QStringList unratedPoints(const Database& database);

/// Puts together every insurer's batch and invoice files and their rows for DAVKY, DAVKYR and FAKTURY, and writes the
/// files aside; `output.store` then records them.
Status writeMonthlyBatch(const MonthlyBatch& batch, RunOutput& output, Feedback& feedback);

/// Writes and records the batch, and in the same transaction closes what `selected` holds, when given. After a
/// failure no row is stored, no file has its name and the accounts are open.
Status writeMonthlyBatch(const MonthlyBatch& batch, const RunLock& lock, Feedback& feedback,
                         WorkingSet* selected = nullptr);

} // namespace zepir
