#include "practice/accounts/document_numbers.h"

#include "platform/table/database.h"
#include "practice/core/settings.h"
#include "tables/platby.h"
#include "tables/poklad.h"
#include "tables/ucty.h"

namespace zepir {

namespace {

template <class Table>
std::optional<QString> nextOf(const NumberSeries& series, const Database& database, Field<Table, QString> number,
                              const QString& exhausted, const QString& title)
{
    const auto isUsed = [&](const QString& issued) { return database.find(number, issued).has_value(); };
    return nextFreeNumber(series, isUsed, exhausted, title);
}

} // namespace

std::optional<QString> dejhciv(const Database& database)
{
    return nextOf(accountSeries(), database, UCTY::hciv,
                  "Byla již použita všechna povolená čísla dokladu (1 až 9999999). Doporučujeme vymazat staré "
                  "předané účty.",
                  "Účty");
}

DrawnAccountNumbers::~DrawnAccountNumbers()
{
    if (!liveUniq())
        return;
    for (auto number = numbers_.crbegin(); number != numbers_.crend(); ++number)
        liveUniq()->giveBack(accountSeries(), *number);
}

std::optional<QString> DrawnAccountNumbers::draw()
{
    auto number = dejhciv(database_);
    if (number)
        numbers_ << *number;
    return number;
}

std::optional<QString> dejcislo(const Database& database)
{
    return nextOf(sheetSeries(), database, PLATBY::cislo,
                  "Byla již použita všechna povolená čísla dokladu (1 až 9999999). Doporučujeme vymazat staré platby.",
                  "Evidence placených ošetření");
}

std::optional<QString> dejcispok(const Database& database)
{
    return nextOf(receiptSeries(), database, POKLAD::doklad,
                  "Byla již použita všechna povolená čísla dokladu (1 až 9999999999). Doporučujeme vymazat staré "
                  "doklady.",
                  "Registrační pokladna");
}

} // namespace zepir
