#include "platform/table/row_rule.h"

#include "platform/core/no_case.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

NoCaseMap<RowRule>& rules()
{
    static NoCaseMap<RowRule> registered;
    return registered;
}

NoCaseMap<QStringList>& readFields()
{
    static NoCaseMap<QStringList> registered;
    return registered;
}

RowRule& witness()
{
    static RowRule seeing;
    return seeing;
}

} // namespace

void setRowWriteWitness(RowRule seeing)
{
    witness() = std::move(seeing);
}

void registerRowRule(const QString& name, RowRule rule)
{
    rules()[name] = std::move(rule);
    readFields().erase(name);
}

void registerRowRule(const QString& name, RowRule rule, QStringList reads)
{
    rules()[name] = std::move(rule);
    readFields()[name] = std::move(reads);
}

const QStringList* rowRuleReads(const TableDef& table)
{
    static const QStringList none;
    if (table.rowRule.isEmpty())
        return &none;
    const auto found = readFields().find(table.rowRule);
    return found == readFields().end() ? nullptr : &found->second;
}

void applyRowRule(const RowWrite& write)
{
    const TableDef& table = write.row.definition();
    if (table.rowRule.isEmpty())
        return;
    // The rows of a bulk write all name one rule, so the last one found is tried first. A registered rule is never
    // removed, only replaced in its place.
    thread_local std::pair<QString, const RowRule*> last;
    if (!last.second || last.first != table.rowRule) {
        const auto found = rules().find(table.rowRule);
        if (found == rules().end())
            throw Failure(TableError::kStructure,
                          QString("Chybí pravidlo %1 tabulky %2.").arg(table.rowRule, table.name));
        last = {table.rowRule, &found->second};
    }
    (*last.second)(write);
    if (witness())
        witness()(write);
}

} // namespace zepir
