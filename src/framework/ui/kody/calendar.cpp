#include "framework/ui/kody/calendar.h"

#include "framework/context/product.h"
#include "platform/core/date.h"

namespace zepir {

QDate poslden(const QString& month, const QString& year)
{
    return lastOfMonth(QDate(year.toInt(), month.toInt(), 1));
}

// Gauss's rule, in his letters.
QDate velikonoce(int year)
{
    const int a = year % 19;
    const int k = year / 100;
    const int m = (15 - (8 * k + 13) / 25 + k - k / 4) % 30;
    const int d = (19 * a + m) % 30;
    const int n = (4 + k - k / 4) % 7;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + n) % 7;
    const bool weekEarlier = e == 6 && (d == 29 || (d == 28 && a > 10));
    return QDate(year, 3, 23).addDays(d + e - (weekEarlier ? 7 : 0));
}

int dattodph(QDate date, VatKind kind)
{
    struct Rates {
        QDate from;
        int reduced;
        int basic;
    };
    static const Rates latestFirst[] = {
        {{2010, 1, 1}, 10, 20}, {{2008, 1, 1}, 9, 19}, {{2004, 5, 1}, 5, 19},
        {{1995, 1, 1}, 5, 22},  {{1993, 1, 1}, 5, 23},
    };
    const QDate day = date.isNull() ? workingDate() : date;
    for (const Rates& rates : latestFirst) {
        if (day >= rates.from)
            return kind == VatKind::Reduced ? rates.reduced : rates.basic;
    }
    return 0;
}

} // namespace zepir
