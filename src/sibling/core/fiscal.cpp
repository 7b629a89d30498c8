#include "sibling/core/fiscal.h"

#include "framework/context/aplikace.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "tables/cishr.h"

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

QString DejObdOdDo(int mode, const Value& first, const Value& second)
{
    const FiscalYear::PeriodTexts texts = fiscalYear().DejObdOdDo(mode, first, second);
    oApp.oPub.set(publics::cOdDo, texts.cOdDo);
    oApp.oPub.set(publics::cDatum, texts.cDatum);
    oApp.oPub.set(publics::cMesic, texts.cMesic);
    return texts.cOdDo;
}

} // namespace zepir::sibling
