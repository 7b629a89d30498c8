#pragma once

#include "platform/table/database.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"

namespace zepir {

/// The two kinds of sibling firm.
enum class Bookkeeping { DoubleEntry, TaxRecords };

/// Fills a sibling firm's empty tables: accounts (journal columns in tax records), centres, orders, activities,
/// document series, two cash desks, a bank account, CZK and EUR with their rates, warehouses of branches 0 and 3,
/// partners with tags, stock cards, a terminal and the kinds of invoice. Invented and the same every time. While the
/// firm is open, its id counters are moved past the rows.
void fillSiblingSeed(Database database, Bookkeeping kind);

/// Issued invoices with their lines and delivery notes, for the invoice print; called by `fillSiblingSeed`.
void fillInvoiceSeed(Database database);

/// The double-entry firm's posting prescriptions of issued invoices, its account totals, and an unposted invoice of May
/// 2025; called by `fillSiblingSeed`. Also the prescriptions of the series of every other evidence that posts, and the
/// analytic accounts of the first cash desk and bank account.
void fillPostingSeed(Database database, Bookkeeping kind);
/// An issued invoice of 12 May 2025 in CZK, not posted, with `base` at the basic rate of 21 % and its VAT.
RecordOf<POH1> invoiceOfMay(int id, const QString& doklad, const Decimal& base);
/// The one line of the seeded invoice 250501 (id 2801): ten bottles of disinfectant at 100.
RecordOf<POH1R> lineOfMayInvoice();

/// The tax-records firm's VAT columns, its rows of column totals, and its bank statements' series tied to receivables
/// and payables; called by `fillSiblingSeed`.
void fillMoneyJournalSeed(Database database, Bookkeeping kind);

/// Whether the seeded documents get their journal, as a save through their window would post them. The tests' firms
/// keep them unposted, and count only what they post themselves; the sample that a user opens has them posted.
enum class SeedPosting { Unposted, Posted };

/// Posts each document of the open firm that posts and has no journal yet, by its evidence's request, whatever the
/// firm's switches of automatic posting say. A document that the engine finds fault with stays unposted; the result
/// lists each such document, "POH2 250010: " and the findings.
QStringList postSeededDocuments(Database database);

/// A whole host data source in `folder`, its double-entry firm in DATA1 and its tax-records firm in DATA2. Their
/// administrator has the initial password; their VAT rates are 21, 12 (15 before 2024) and 10 (until 2023). It leaves
/// everything closed, and throws `Failure` when a step fails.
/// With `SeedPosting::Posted`, the documents left unposted are listed in the result, each with its firm's folder.
QStringList createSiblingSource(const QString& folder, SeedPosting posting = SeedPosting::Unposted);

/// The firms' names, as the chooser shows them.
inline constexpr char kDoubleEntryFirm[] = "Ukázková účetní s.r.o.";
inline constexpr char kTaxRecordsFirm[] = "Ukázkový živnostník";

} // namespace zepir
