#pragma once

#include "platform/table/data_session.h"
#include "platform/table/database.h"

#include <QSet>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace zepir::sibling {

/// Whether payments mark documents of `document`'s table paid, so that it keeps what they paid.
bool paidByPayments(const TableDef& document);

/// Whether the receivable or payable `document` is of another currency than the firm's, and keeps what is paid of it
/// in that currency too.
bool keptInCurrency(const Record& document);
/// What payments have not paid of the receivable or payable `document` yet, in the firm's currency. Of one kept in
/// another currency it is the share of its own crowns that is still open in that currency, nothing once it is paid
/// whole: what its payments made beyond or below its own rate is an exchange gain or loss, not an amount left.
Decimal leftToPay(const Record& document);

/// The accounts of receivables and payables: where the series of their documents post what they owe, each series on
/// the side of its documents, else on its default account of that side.
QSet<QString> controlAccounts(const Database& firm);

/// A kind of document that pays others: its headers, the table of its lines, and the live lines that an archived one
/// keeps its lines among when its own table holds none of them.
struct PayingTables {
    const char* headers;
    const char* lines;
    const char* live;
};
const std::vector<PayingTables>& payingTables();

/// A line of a payment or set-off that pays a document: its document's table and id, and its own table and id.
struct PaymentLine {
    QString headers;
    QString lines;
    int header = 0;
    int line = 0;
};
/// The lines that pay document `id` of `table`, in the order of their tables.
std::vector<PaymentLine> paymentLinesOf(const Database& firm, const QString& table, int id);
/// The numbers of the documents whose lines pay document `id` of `table`, in the order of their tables.
QStringList paymentsOf(const Database& firm, const QString& table, int id);
/// Why a receivable or payable cannot be deleted: payments have paid some of it, and would be left paying nothing.
/// Empty when it can.
QString deletionFault(const Database& firm, const Record& document);
/// Why `document`, edited, cannot be stored over its stored row: payments have paid it, and it would take another
/// currency or a total that they paid beyond, in its own currency, or another variable symbol or number than the one
/// that its statements or set-offs pay it by. Empty when it can.
QString paidEditFault(const Database& firm, const Record& document);

/// Marks the documents that the lines of a cash or bank document pay: their amount paid and, once they are paid
/// whole, the day of the payment, else none. Each paid document's row is locked before the save's transaction and
/// read again before it is marked, and stays locked until `release`, so that a station editing it meanwhile neither
/// loses nor overwrites the payment. The wait for a row held elsewhere holds no transaction, so the station that
/// holds it can store its edit and let it go.
class PaidDocuments {
public:
    explicit PaidDocuments(Database firm);
    ~PaidDocuments();
    PaidDocuments(const PaidDocuments&) = delete;
    PaidDocuments& operator=(const PaidDocuments&) = delete;

    /// Locks the rows of the documents that the current document's lines pay or paid, waiting up to `lockWait` for
    /// each; before the save's transaction.
    Status take(const Cursor& header, const Cursor& lines);
    /// By what each line of the current document pays now less what it paid as stored. It runs inside the save's
    /// transaction, so that they are marked exactly when the lines are stored.
    Status mark(const Cursor& header, const Cursor& lines);
    /// Locks the rows of the documents that the stored `lines` of `header` pay, waiting up to `lockWait` for each;
    /// before the deletion's transaction.
    Status takeStored(const Record& header, const TableDef& lines);
    /// Gives the paid documents back what the stored `lines` of `header` paid them, as the document is deleted. Their
    /// rows were taken before, so it waits for none unless told to.
    Status giveBack(const Record& header, const TableDef& lines, std::chrono::milliseconds wait = {});
    /// Marks the documents that the stored `lines` of `header` pay, as an import brings the document.
    Status pay(const Record& header, const TableDef& lines);
    /// Has document `to` of `table`, which an import brings unpaid in the place of document `from`, take over the
    /// payments of `lines`, which paid `from`: they and their money journal entries name it, and it is paid what
    /// they pay, by the save's rules, on the day of the payment that pays it whole.
    Status takeOver(const QString& table, int from, int to, const std::vector<PaymentLine>& lines);
    /// Ends the locks taken since the last call.
    void release();

    /// How long a paid document's row is waited for while another station holds it.
    std::chrono::milliseconds lockWait{5000};

private:
    /// What lines pay a document: in the firm's currency, and in the paying document's own where its lines are kept
    /// in it.
    struct Paid {
        Decimal kcs, own;
    };
    using Amounts = std::map<std::pair<QString, int>, Paid>;

    Amounts owed(const Cursor& header, const Cursor& lines) const;
    /// What the stored lines of `header` pay, each amount times `sign`.
    Amounts storedPaid(const Record& header, const TableDef& lines, int sign) const;
    /// Adds to `paid` what `line` of `header` pays, times `sign`.
    void count(Amounts& paid, const Record& header, const Record& line, int sign) const;
    /// A save's rows were taken before its transaction, so it waits for none: inside the transaction the station
    /// that holds one could not store its edit meanwhile.
    /// Each document stays paid between nothing and its total; with a `currency`, an invoice or advance of another
    /// is refused. Lines kept `inCurrency` pay it in that currency, which bounds them, and in the firm's at their
    /// document's rate; they pay no document kept in the firm's currency.
    Status apply(const Amounts& paid, QDate day, std::chrono::milliseconds wait, const QString& currency = {},
                 bool inCurrency = false);
    /// The paid document's cursor, read anew, and its row.
    std::optional<std::pair<Cursor*, RecNo>> rowOf(const std::pair<QString, int>& document);
    bool holds(const Cursor& rows, RecNo recno) const;
    bool lockFor(Cursor& rows, RecNo recno, std::chrono::milliseconds wait);
    static Error heldElsewhere(Cursor& rows, RecNo recno, const QString& again = "Uložte doklad znovu.");

    Database firm_;
    DataSession session_;
    std::vector<std::pair<QString, RecNo>> locked_;
};

} // namespace zepir::sibling
