#pragma once

#include "platform/expr/evaluator.h"
#include "platform/table/record.h"

#include <memory>
#include <set>

namespace zepir {

class StoredTable;

/// The few stored rows that may pass a filter which no index answers. Walking an order to find them reads the table
/// at random, and again for every page; one pass in stored order over just the filter's fields is many times faster.
class Shortlist {
public:
    /// A LIKE pattern that every row passing a part of the condition meets, so that SQLite can leave out the rest.
    struct Likeness {
        int field;
        QString pattern;
        bool exact; ///< LIKE passes just the texts that the part passes, as it stands for no letter by a wildcard
    };

    /// The patterns of the parts of the condition that test a field for a constant text inside it or at its start.
    static std::vector<Likeness> likenessOf(const Expr& condition, const Scope& table);

    /// Null for a condition that depends on more than the row.
    static std::shared_ptr<Shortlist> of(const Expr& condition, const Scope& table);

    /// The rows' numbers as a JSON array; null when there are many, or when finding them needs a pass that is not
    /// `worthAPass`.
    const QByteArray* numbers(const StoredTable& table, bool worthAPass);

private:
    Shortlist(Evaluator test, std::vector<int> fields, std::vector<Likeness> likeness)
        : test_(std::move(test)), fields_(std::move(fields)), likeness_(std::move(likeness))
    {
    }

    bool catchUp(const StoredTable& table, qint64 dataVersion);
    bool collect(const StoredTable& table);

    Evaluator test_;
    std::vector<int> fields_;
    std::vector<Likeness> likeness_;
    std::set<RecNo> rows_;
    QByteArray numbers_;
    std::optional<quint64> revision_; // of our own writes
    qint64 dataVersion_ = 0;          // of other stations'
    bool givenUp_ = false;
};

} // namespace zepir
