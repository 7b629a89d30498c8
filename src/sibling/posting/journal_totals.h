#pragma once

#include "platform/core/decimal.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "platform/table/record.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <chrono>
#include <map>
#include <vector>

namespace zepir::sibling {

/// Adds an amount to a side of an account's totals (`UCT1`) in a journal period, and sums the row anew.
void addToAccountTotals(Record& row, const QString& period, const Decimal& amount, bool debit);
/// Adds an amount to a field of a column's totals (`UCT10`), and sums the row anew.
void addToColumnTotals(Record& row, const QString& field, const Decimal& amount);
/// The month field of the money journal's totals for a booking day; none without one.
QString monthField(const QDate& day);
/// A money document books by its case date, and without one by its document date.
QDate bookingDay(const Record& header);

/// The totals of the accounts (`UCT1`) or of the columns (`UCT10`) as the journals' stored lines give them: each line
/// goes to the row of its account or column and its centre, else to the row of its account or column without a
/// centre; a line whose account or column has no row at all gets one without a centre.
class JournalTotals {
public:
    enum class Of { Accounts, Columns };

    JournalTotals(const Database& firm, Of of);

    /// A row that lines may go to, with what the journals put into it emptied; the opening balances stay.
    void add(Record row);
    /// A row without a centre for an account or column that has none yet.
    void addKey(const QString& key);
    /// Counts the stored lines, only those of `key` when one is given, leaving out the journal document `leftOut` of
    /// the journal `leftOutJournal` ("UCT2", "UCT8" or "UCT9").
    void count(const QString& key = {}, const QString& leftOutJournal = {}, int leftOut = 0);
    /// The rows, in the order they were added; those made for a line that had none come last, without an id.
    const std::vector<Record>& rows() const { return rows_; }

private:
    Record& rowOf(const QString& key, const QString& centre);
    QString periodOf(int document);
    QDate dayOf(int document);

    Database firm_;
    Of of_;
    std::vector<Record> rows_;
    /// Rows by key and centre; a key's row without a centre under the empty centre.
    std::map<std::pair<QString, QString>, std::size_t> byKey_;
    QHash<int, QString> periods_;
    QHash<int, QDate> days_;
};

/// Counts `UCT1` (double entry) or `UCT10` (tax records) anew from the journals' stored lines, in one write
/// transaction, and gives every account or column of the chart its row. A row that another station holds for longer
/// than `wait` stops it before anything is written; the text returned then says which, and is empty when done.
QString recountJournalTotals(const Database& firm, bool taxRecords,
                             std::chrono::milliseconds wait = std::chrono::seconds(5));

/// Counts only these accounts' or columns' rows of `totals` (a cursor on `UCT1` or `UCT10`) anew from the journals'
/// stored lines, inside the caller's transaction, making a missing row; each row is locked, waiting up to `wait`,
/// and stays locked in `totals` until the caller ends it after the commit. The text says which row another station
/// holds; empty when done.
QString recountJournalTotalsOf(Cursor& totals, bool taxRecords, const QSet<QString>& keys,
                               std::chrono::milliseconds wait = std::chrono::seconds(5));

} // namespace zepir::sibling
