#include "framework/ui/grid/personal_data.h"

#include "framework/context/rights.h"

#include <algorithm>

namespace zepir {

PersonalDataRules& personalDataRules()
{
    static PersonalDataRules rules;
    return rules;
}

int printLevelOf(const TableDef& table)
{
    const auto& rule = personalDataRules().printLevel;
    return std::max(int(Access::Print), rule ? rule(table) : 0);
}

QStringList withheldFieldsOf(const TableDef& table)
{
    const auto& rule = personalDataRules().withheld;
    return rule ? rule(table) : QStringList();
}

} // namespace zepir
