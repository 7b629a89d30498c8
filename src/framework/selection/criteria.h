#pragma once

#include "platform/core/value.h"
#include "platform/expr/expr.h"
#include "platform/table/definition.h"

#include <functional>
#include <vector>

namespace zepir {

/// The fewest characters of a word that a full-text search looks for, and that the word index keeps.
inline constexpr int kShortestWord = 3;

/// A relation that a criteria row offers: the text shown and the code that is kept.
struct Relation {
    QString text;
    QString code;
};

/// The type letter of a field as the selection tools know it: C, M, N, I, D, T, L, or '?' for any other.
QChar typeLetter(const FieldDef& field);
/// The relations offered for a type letter, the default first; none for a type outside C, M, N, I, D, T, L.
const std::vector<Relation>& relationsOf(QChar type);
/// A code that ends with "(" tests the field alone.
inline bool takesValue(const QString& code)
{
    return !code.endsWith('(');
}
/// The empty value of a type letter.
Value emptyValueOf(QChar type);

/// One criterion of `_w_params`: the field, its relation and a value of the field's type.
struct Param {
    QString table; ///< "*" for the full text over all tables
    QString field; ///< "UCTY.HJMENO", or "*.*"
    bool ma_index = true;
    QString vztah;
    QChar typ;
    bool orNext = false; ///< the link to the next criterion is OR
    Value value;

    QString vazba() const { return orNext ? " OR  " : " AND "; }
    /// Keeps a value of the type: texts cut to 64 characters, numbers to four decimals.
    static Value storedValue(QChar type, const Value& value);
    bool operator==(const Param&) const = default;
};

/// One look-up of the full-text index that a criterion needs: a word, or a pattern, in a table's field or in all its
/// fields.
struct FullTextLookup {
    QString table;
    QString field; ///< empty: every field of the table
    QString text;  ///< normalised as the index keeps its words
    bool like = false;
};

/// The look-ups of all full-text criteria, in their order, one per table for the criterion over all tables.
struct FullTextPlan {
    std::vector<FullTextLookup> lookups;
    bool lValid = true; ///< false when a searched text is shorter than 3 characters
};

/// `tables`: the tables of the selection, which the criterion over all tables searches.
FullTextPlan fullTextPlanOf(const std::vector<Param>& params, const QStringList& tables);

/// What a criterion becomes. `found(n)` gives the ids that look-up n of the plan found. A relation that is not one of
/// the field type's gives no condition.
Expr conditionOf(const std::vector<Param>& params, const QStringList& tables,
                 const std::function<std::vector<Value>(int)>& found);

} // namespace zepir
