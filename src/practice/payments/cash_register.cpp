#include "practice/payments/cash_register.h"

#include "framework/context/print_request.h"
#include "platform/table/database.h"
#include "practice/core/settings.h"
#include "tables/poklad.h"
#include "tables/tmp_obrat.h"

#include <map>

namespace zepir {

Cursor turnover(const Database& database, QDate from, QDate to, const Decimal& opening)
{
    // A card payment never enters the drawer.
    const auto isCash = [](const auto& receipt) { return receipt[POKLAD::hotkar] != 2; };
    struct Day {
        int count = 0;
        Decimal cash;
        Decimal card;
    };
    std::map<QDate, Day> days;
    for (const auto& receipt : database.rows<POKLAD>().between(POKLAD::datum, from, to)) {
        Day& day = days[receipt[POKLAD::datum]];
        day.count += 1;
        (isCash(receipt) ? day.cash : day.card) += Decimal(receipt[POKLAD::castkakc]);
    }
    Decimal inRegister =
        opening +
        database.rows<POKLAD>().between(POKLAD::datum, QDate(), from.addDays(-1)).where(isCash).sum(POKLAD::castkakc);
    Cursor result = Cursor::temporary(TMP_OBRAT::definition());
    for (const auto& [date, day] : days) {
        inRegister += day.cash;
        result.append(RecordOf<TMP_OBRAT>()
                          .set(TMP_OBRAT::datum, date)
                          .set(TMP_OBRAT::pocet, Decimal(day.count))
                          .set(TMP_OBRAT::hotove, day.cash)
                          .set(TMP_OBRAT::kartou, day.card)
                          .set(TMP_OBRAT::celkem, day.cash + day.card)
                          .set(TMP_OBRAT::stav, inRegister));
    }
    result.setOrder(TMP_OBRAT::tags::datum);
    result.first();
    return result;
}

PokTrzby::PokTrzby()
{
    setObjectName("PokTrzby");
    setHelpContextId(504500);
    lcTitulek = "Tržby registrační pokladny";
    lcText = "Účtenky vystavené v období:";
}

bool PokTrzby::accept()
{
    if (!dlgoddo::accept())
        return false;
    printReport({.report = "PokTrzby",
                 .title = "Tržby registrační pokladny",
                 .condition = Expr::field("datum") >= ldOd && Expr::field("datum") <= ldDo});
    return true;
}

PokObrat::PokObrat()
{
    setObjectName("PokObrat");
    setHelpContextId(504500);
    lcTitulek = "Obrat registrační pokladny";
    lcText = "Obrat pokladny v období:";
}

bool PokObrat::accept()
{
    if (!dlgoddo::accept())
        return false;
    const Cursor days = turnover(practiceDatabase(), ldOd, ldDo, fconfig.nZibPocPoklad());
    printReport({"PokObrat", "Obrat registrační pokladny", &days});
    return true;
}

} // namespace zepir
