#pragma once

#include "practice/accounts/accounts.h"
#include "practice/billing/options.h"
#include "practice/billing/sums.h"

#include <QSet>

#include <optional>

#include <set>
#include <vector>

namespace zepir {

class Feedback;

/// A private copy of an open account with the lines that are to be billed.
struct BilledAccount {
    RecordOf<UCTY> head;
    std::vector<RecordOf<UCTYVYK>> procedures = {};
    std::vector<RecordOf<UCTYLEKY>> drugs = {};
    CareSums sums = {};         ///< of the lines, once `prepocen` has run
    bool repeatsNumber = false; ///< the account before it has the same number, and holds the lines

    bool isFromEu() const { return head[UCTY::htyp] == "4"; }
    bool isOnVoucher() const { return !head[UCTY::eico].isEmpty(); }
    bool isEmpty() const { return procedures.empty() && drugs.empty(); }
};

using BilledAccounts = std::vector<BilledAccount>;

/// What closing a run's accounts needs: the accounts that it selected and the lines that the selection saw. A large
/// run closes them after its commit in parts, each a transaction of its own, so that no other station waits for them
/// all; a run cut off meanwhile is finished from a copy of this kept beside the practice.
struct Closing {
    struct Account {
        RecNo recno;
        QString number;
    };
    /// The lines of the selected accounts as the selection found them, and those of them that were open; sorted.
    struct SeenLines {
        std::vector<RecNo> all;
        std::vector<RecNo> open;

        void sort();
    };

    /// The most accounts that one transaction closes: a part takes a few tenths of a second at most, and a month of
    /// most practices closes in one.
    static constexpr int kAccountsPerPart = 8192;

    std::vector<Account> accounts; ///< in the order of their numbers
    SeenLines procedures;
    SeenLines drugs;

    bool isOnePart() const { return std::ssize(accounts) <= kAccountsPerPart; }
    QByteArray toBytes() const;
    /// Nothing for bytes that `toBytes` did not make.
    static std::optional<Closing> fromBytes(const QByteArray& bytes);
};

/// The procedure lines of these accounts with the given fields, each with its account's number, a part of the accounts
/// at a time: no statement reads the lines of all the accounts of a large practice, nor any line of its history.
void visitProcedureLines(const Database& database, std::vector<QString> numbers, const QList<AnyField>& fields,
                         const std::function<void(const QString& account, Record&& line)>& visit);

/// Closes the accounts part by part, each part in a transaction of its own, as `WorkingSet::closeWithin` closes them.
/// `accounts` may hold their locks; without it the rows are locked as they are written. Throws Failure.
void closeInParts(const Database& database, const Closing& closing, Feedback& feedback, Cursor* accounts = nullptr);

/// The accounts of one run. They live only in memory, so nothing about patients is left behind however the run ends.
class WorkingSet {
public:
    enum class Purpose { Checking, Billing };

    /// Copies the open accounts of the scope. For billing they also stay locked as long as this object lives; one that
    /// another station is changing is an error.
    static Result<WorkingSet> select(const Database& database, const BatchScope& scope,
                                     const std::optional<DateRange>& days, Purpose purpose, Feedback& feedback);

    /// Closes all that was selected, also what has since been dropped from `accounts`, in one transaction. A line
    /// added meanwhile stays open for the next batch, and so does its account.
    Status close(Feedback& feedback);
    /// The same within the caller's transaction, which stores the batch with it. Throws Failure.
    void closeWithin(Feedback& feedback);
    /// What `closeWithin` closes, for closing it in parts after the batch is stored.
    const Closing& closing() const { return closing_; }
    /// Closes that in parts, with the locks that this set holds. Throws Failure.
    void closeInParts(Feedback& feedback);

    /// Takes these accounts out of the run: they are neither billed nor closed by it.
    void keepOpen(const QSet<QString>& numbers);

    Database database() const { return table_.database(); }

    /// In the order of their numbers.
    BilledAccounts accounts;

private:
    explicit WorkingSet(const Database& database) : table_(database.cursor<UCTY>()) {}

    void copyLines(Feedback& feedback);

    CursorOf<UCTY> table_; // holds the locks
    Closing closing_;
};

} // namespace zepir
