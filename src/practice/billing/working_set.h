#pragma once

#include "practice/accounts/accounts.h"
#include "practice/billing/options.h"
#include "practice/billing/sums.h"

#include <QSet>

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

    /// Takes these accounts out of the run: they are neither billed nor closed by it.
    void keepOpen(const QSet<QString>& numbers);

    Database database() const { return table_.database(); }

    /// In the order of their numbers.
    BilledAccounts accounts;

private:
    explicit WorkingSet(const Database& database) : table_(database.cursor<UCTY>()) {}

    void copyLines(Feedback& feedback);

    CursorOf<UCTY> table_; // holds the locks
    std::vector<RecordOf<UCTY>> selected_;
    /// The lines of the selected accounts as the selection found them, and those of them that were open; sorted.
    struct SeenLines {
        std::vector<RecNo> all;
        std::vector<RecNo> open;

        void sort();
    };
    SeenLines seenProcedures_;
    SeenLines seenDrugs_;
};

} // namespace zepir
