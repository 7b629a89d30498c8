#include "framework/ui/grid/personal_data.h"

#include "framework/context/msg.h"
#include "framework/context/rights.h"

#include <algorithm>

namespace zepir {

PersonalDataRules& personalDataRules()
{
    static PersonalDataRules rules;
    return rules;
}

bool holdsPersonalData(const TableDef& table)
{
    const auto& rule = personalDataRules().printLevel;
    return rule && rule(table) > 0;
}

const Right* ownerOf(const TableDef& table)
{
    const auto& rule = personalDataRules().owner;
    return rule ? rule(table) : nullptr;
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

bool identifiesWhose(const TableDef& table, const QString& field)
{
    const auto& rule = personalDataRules().identifies;
    return !rule || rule(table, field);
}

int personalDataFilesLevel()
{
    const auto& rule = personalDataRules().personalLevel;
    return std::max(int(Access::Print), rule ? rule() : 0);
}

int unownedPrintLevel()
{
    const auto& rule = personalDataRules().unownedLevel;
    return rule ? rule() : int(Access::Unlimited);
}

bool mayTakeOut(int userLevel, int needed, const QString& title)
{
    if (userLevel >= needed)
        return true;
    // Above the usual print level, it is the protection of personal data that refuses.
    msg::varovani(
        QString("Vaše přístupová práva nepovolují provádět tisky a exporty") +
            (needed > int(Access::Print) ? " v souvislosti s nařízením o ochraně osobních údajů (GDPR)." : "."),
        title);
    return false;
}

bool mayTakeOutPersonalFiles(int userLevel, const QString& title)
{
    return mayTakeOut(userLevel, personalDataFilesLevel(), title);
}

} // namespace zepir
