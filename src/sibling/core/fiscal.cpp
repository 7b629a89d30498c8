#include "sibling/core/fiscal.h"

#include "framework/context/aplikace.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "tables/cishr.h"

#include <algorithm>

namespace zepir::sibling {

std::optional<YearBounds> registeredYear(const Database& firm, QDate day)
{
    for (const auto& row : firm.rows<CISHR>().inStoredOrder()) {
        const auto year = RecordOf<CISHR>(row);
        if (year[CISHR::dathrod] <= day && day <= year[CISHR::dathrdo])
            return YearBounds{year[CISHR::dathrod], year[CISHR::dathrdo]};
    }
    return std::nullopt;
}

FiscalYear fiscalYear()
{
    FiscalSettings settings{
        .lZibHospRok = fconfig.lZibHospRok(),
        .dZibHospRokOd = fconfig.dZibHospRokOd(),
        .dZibHospRokDo = fconfig.dZibHospRokDo(),
        .cZibRok = fconfig.cZibRok(),
        .nZibObdobiPosun = fconfig.nZibObdobiPosun().toInt(),
        .nZibMutace = fconfig.nZibMutace().toInt(),
    };
    // A firm without the register has no earlier years listed: they are counted from the current one.
    const std::shared_ptr<Database> firm = oApp.database;
    YearRegister listed = [firm](QDate day) -> std::optional<YearBounds> {
        if (!firm || !firm->hasTable("CISHR"))
            return std::nullopt;
        return registeredYear(*firm, day);
    };
    return FiscalYear(std::move(settings), std::move(listed), Clock::today());
}

QDate withinFirmsYear(QDate day)
{
    const FiscalYear year = fiscalYear();
    if (!day.isValid() || year.PatriDoHR(day))
        return day;
    const auto [first, last] = year.current();
    return first.isValid() && last.isValid() && first <= last ? std::clamp(day, first, last) : day;
}

QString casePeriod(QDate day, bool withinYear)
{
    const FiscalYear year = fiscalYear();
    if (withinYear)
        day = withinFirmsYear(day);
    if (fconfig.lZibHospRok() && fconfig.nZibPocObdobiHR().toInt() > 12 && year.PocMesDD(day) > 12 &&
        year.PatriDoHR(day))
        return "12";
    const int month = day.month();
    const int shift = fconfig.nZibObdobiPosun().toInt();
    const int period = month > shift ? month - shift : month - shift + 12;
    return QString("%1").arg(period, 2, 10, QChar('0'));
}

QString DejObdOdDo(int mode, const Value& first, const Value& second)
{
    const FiscalYear::PeriodTexts texts = fiscalYear().DejObdOdDo(mode, first, second);
    oApp.oPub.set(publics::cOdDo, texts.cOdDo);
    oApp.oPub.set(publics::cDatum, texts.cDatum);
    oApp.oPub.set(publics::cMesic, texts.cMesic);
    return texts.cOdDo;
}

} // namespace zepir::sibling
