#pragma once

#include "platform/core/date.h"
#include "platform/table/record.h"

#include <functional>

namespace zepir {

/// What a table's row rule is told about the row that is about to be written. The rule may change the row.
struct RowWrite {
    Record& row;
    bool isNew;
    bool isBuffered;
    bool isChanged; ///< a field was set, or the row has just been marked deleted
    DateTime now;   ///< read once for each transaction, so that its rows carry one stamp
    /// The outermost transaction that writes it, numbered across the process; 0 outside any. A rule that reads
    /// something costly reads it once for each.
    quint64 run = 0;
};

using RowRule = std::function<void(const RowWrite&)>;

/// Supplies the rule that TableDef::rowRule names. Writing to a table whose rule is not registered fails.
void registerRowRule(const QString& name, RowRule rule);
/// The same for a rule that looks at no field of the row but these. Rows that a set statement changes alike are then
/// stamped by one statement for each set of values that they hold in these fields.
void registerRowRule(const QString& name, RowRule rule, QStringList reads);
/// The fields that the table's rule looks at: none without a rule, null when the rule does not say.
const QStringList* rowRuleReads(const TableDef& table);

/// Runs the rule of the row's table, if it has one. The engine calls it before every write.
void applyRowRule(const RowWrite& write);

/// Sees every write of a table with a rule that the rule has let through, for the checks that tests make of what
/// was written; an empty one removes it.
void setRowWriteWitness(RowRule witness);

} // namespace zepir
