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

QSet<QString> patientsWithAccounts(const Database& database, QDate from, QDate to)
{
    QSet<QString> came;
    for (const auto& account : database.rows<UCTY>().between(UCTY::hdat, from, to))
        came.insert(account[UCTY::hrod]);
    return came;
}

Expr absentSince(const Database& database, QDate since)
{
    const QSet<QString> came = patientsWithAccounts(database, since, QDate(9999, 12, 31));
    std::vector<Value> absent;
    for (const auto& patient : database.rows<KARTA>())
        if (patient[KARTA::dat_reg].isValid() && patient[KARTA::dat_regu].isNull() &&
            !came.contains(patient[KARTA::rod_cis]))
            absent.emplace_back(patient[KARTA::id]);
    return inList(toExpr(KARTA::id), absent);
}

} // namespace zepir
