#include "practice/office/patient_lists.h"

#include "framework/context/print_request.h"
#include "platform/table/database.h"
#include "tables/karta.h"
#include "tables/ucty.h"

#include <QSet>

namespace zepir {

namespace {

Expr dayOfYear(const Expr& date)
{
    return Expr::call(Fn::Month, {date}) * 100 + Expr::call(Fn::Day, {date});
}

} // namespace

Expr birthdaysWithin(QDate from, QDate to)
{
    const Expr birth = toExpr(KARTA::dat_nar);
    const Expr known = birth != QDate();
    if (from.daysTo(to) >= 365)
        return known;
    const int first = from.month() * 100 + from.day();
    const int last = to.month() * 100 + to.day();
    const Expr day = dayOfYear(birth);
    if (from.year() == to.year())
        return known && day >= first && day <= last;
    return known && (day >= first || day <= last);
}

Expr absentSince(const Database& database, QDate since)
{
    QSet<QString> came;
    for (const auto& account : database.rows<UCTY>().between(UCTY::hdat, since, QDate(9999, 12, 31)))
        came.insert(account[UCTY::hrod]);
    std::vector<Value> absent;
    for (const auto& patient : database.rows<KARTA>())
        if (patient[KARTA::dat_reg].isValid() && patient[KARTA::dat_regu].isNull() &&
            !came.contains(patient[KARTA::rod_cis]))
            absent.emplace_back(patient[KARTA::id]);
    return inList(toExpr(KARTA::id), absent);
}

Neprised::Neprised()
{
    setObjectName("Neprised");
    setHelpContextId(509100);
    lcTitulek = "Nepřišlí pacienti";
    lcText = "Registrovaní pacienti bez návštěvy od:";
    lOd = false;
    ldDo = workingDate().addMonths(-24);
}

bool Neprised::accept()
{
    ldOd = ldDo; // only the one day is asked for
    if (!dlgoddo::accept())
        return false;
    printReport({.report = "Neprised",
                 .title = "Registrovaní pacienti bez návštěvy",
                 .condition = absentSince(practiceDatabase(), ldDo)});
    return true;
}

} // namespace zepir
