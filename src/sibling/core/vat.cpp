#include "sibling/core/vat.h"

#include "framework/sys/text.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {

VatRates VatRates::ofFirm()
{
    return {{{
        {fconfig.nZibSazDph1(), fconfig.nZibSazDph1old(), fconfig.dZibZmenaDph1()},
        {fconfig.nZibSazDph2(), fconfig.nZibSazDph2old(), fconfig.dZibZmenaDph2()},
        {fconfig.nZibSazDph3(), fconfig.nZibSazDph3old(), fconfig.dZibZmenaDph3()},
    }}};
}

Decimal VatRates::on(int slot, QDate day) const
{
    if (slot < 1 || slot > 3)
        return 0;
    const VatSlot& rate = slots[slot - 1];
    return day.isValid() && rate.changed.isValid() && day < rate.changed ? rate.former : rate.current;
}

int slotOf(const QString& identifier)
{
    const QString trimmed = identifier.trimmed();
    if (trimmed == "5" || trimmed == "1")
        return 1;
    if (trimmed == "22" || trimmed == "2")
        return 2;
    return trimmed == "3" ? 3 : 0;
}

QString rateText(Decimal rate)
{
    return rate.isZero() ? "0" : dph2str(rate).trimmed();
}

Decimal Zaokrouhli(Decimal amount)
{
    return amount.rounded(2);
}

} // namespace zepir::sibling
