#include "practice/codelists/tooth_rules.h"

#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/table/database.h"
#include "tables/stomagdo.h"
#include "tables/stomagvy.h"

namespace zepir {
namespace {

bool within(QChar c, char16_t low, char16_t high)
{
    return c >= low && c <= high;
}

bool positionFits(QChar c, const QString& rule)
{
    if (equalsNoCase(rule, "A"))
        return within(c, u'0', u'9');
    if (equalsNoCase(rule, "N"))
        return c == u' ' || within(c, u'0', u'9');
    return !equalsNoCase(rule, "Z") || c == u' ';
}

bool levelFits(QChar quadrant, QChar tooth, const QString& level)
{
    if (equalsNoCase(level, "Z"))
        return within(quadrant, u'1', u'9') && within(tooth, u'1', u'9');
    if (equalsNoCase(level, "K"))
        return within(quadrant, u'1', u'9') && tooth == u'0';
    return !equalsNoCase(level, "Č") || (quadrant == u'0' && within(tooth, u'0', u'2'));
}

} // namespace

bool llokal(const QString& lokalita, const ToothRules& rules)
{
    const QString code = padr(lokalita, 2);
    return positionFits(code[0], rules.pvk) && positionFits(code[1], rules.pvz) &&
           levelFits(code[0], code[1], rules.lok);
}

std::optional<ToothRules> procedureToothRules(const Database& database, const QString& kod)
{
    if (const auto row = database.find(STOMAGVY::kod, kod))
        return ToothRules{(*row)[STOMAGVY::pvk], (*row)[STOMAGVY::pvz]};
    return std::nullopt;
}

std::optional<ToothRules> productToothRules(const Database& database, const QString& kod)
{
    if (const auto row =
            database.rows<STOMAGDO>().orderedBy(STOMAGDO::tags::kod).withKey(STOMAGDO::tags::kod, kod).first())
        return ToothRules{(*row)[STOMAGDO::pvk], (*row)[STOMAGDO::pvz], (*row)[STOMAGDO::lok]};
    return std::nullopt;
}

} // namespace zepir
