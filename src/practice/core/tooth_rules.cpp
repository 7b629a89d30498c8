#include "practice/core/tooth_rules.h"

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

bool isDigitFrom(QChar c, char16_t low = u'0')
{
    return within(c, low, u'9');
}

} // namespace

bool llokal(const QString& lokalita, const ToothRules& rules)
{
    const QString code = padr(lokalita, 2);
    return positionFits(code[0], rules.pvk) && positionFits(code[1], rules.pvz) &&
           levelFits(code[0], code[1], rules.lok);
}

QStringList localisationFaults(const QString& kod, const QString& lokalita, const ToothRules& rules)
{
    const QString code = padr(lokalita, 2);
    const QChar quadrant = code[0];
    const QChar tooth = code[1];
    const QString prefix = "Kód " + kod.trimmed() + " má ";
    QStringList faults;
    const auto test = [&](const QString& rule, const char* letter, bool fails, const QString& text) {
        if (equalsNoCase(rule, letter) && fails)
            faults << prefix + text;
    };
    test(rules.pvk, "Z", quadrant != u' ', "zakázané vyplnění kvadrantu!");
    test(rules.pvz, "Z", tooth != u' ', "zakázané vyplnění zubu!");
    test(rules.pvk, "N", quadrant != u' ' && !isDigitFrom(quadrant),
         "nepovinné vyplnění kvadrantu. Může být 0123456789!");
    test(rules.pvz, "N", tooth != u' ' && !isDigitFrom(tooth), "nepovinné vyplnění zubu. Může být 0123456789!");
    test(rules.pvk, "A", !isDigitFrom(quadrant), "povinné vyplnění kvadrantu. Musí být 0123456789!");
    test(rules.pvz, "A", !isDigitFrom(tooth), "povinné vyplnění zubu. Musí být 0123456789!");
    if (!faults.isEmpty())
        return faults;

    if (equalsNoCase(rules.lok, "Č") && !(quadrant == u'0' && tooth >= u'0' && tooth <= u'2'))
        faults << prefix + "povinné vykazování na čelist.\n\n" +
                      "Při vykazování lokalizace na celý chrup nebo čelist se na první pozici uvede vždy 0, na druhé "
                      "pozici 0 pro celý chrup, 1 pro horní čelist, 2 pro dolní čelist.";
    else if (equalsNoCase(rules.lok, "Z") && !(isDigitFrom(quadrant, u'1') && isDigitFrom(tooth, u'1')))
        faults << prefix + "povinné vykazování na zub.\n\n" +
                      "Při vykazování lokalizace na zub první číslice určuje vždy kvadrant (1-4 stálá pozice, 5-8 "
                      "dočasná pozice, 9 implantát), druhá číslice zub v kvadrantu.";
    else if (equalsNoCase(rules.lok, "K") && !(isDigitFrom(quadrant, u'1') && tooth == u'0'))
        faults << prefix + "povinné vykazování na kvadrant.\n\n" +
                      "Při vykazování lokalizace na kvadrant se na první pozici uvede vždy kód kvadrantu (1-4 stálá "
                      "pozice, 5-8 dočasná pozice, 9 implantát) a na druhé pozici vždy nula.";
    return faults;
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
