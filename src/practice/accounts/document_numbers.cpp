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
                              const QString& documents, const QString& title)
{
    const auto isUsed = [&](const QString& issued) { return database.find(number, issued).has_value(); };
    const QString exhausted = QString("Byla již použita všechna povolená čísla dokladu (1 až %1). "
                                      "Doporučujeme vymazat staré %2.")
                                  .arg(QString(series.width, u'9'), documents);
    return nextFreeNumber(series, isUsed, exhausted, title);
}

} // namespace

std::optional<QString> dejhciv(const Database& database)
{
    return nextOf(accountSeries(), database, UCTY::hciv, "předané účty", "Účty");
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
    return nextOf(sheetSeries(), database, PLATBY::cislo, "platby", "Evidence placených ošetření");
}

std::optional<QString> dejcispok(const Database& database)
{
    return nextOf(receiptSeries(), database, POKLAD::doklad, "doklady", "Registrační pokladna");
}

} // namespace zepir
