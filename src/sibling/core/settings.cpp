#include "sibling/core/settings.h"

#include "platform/core/clock.h"

namespace zepir::sibling {

FConfigKeys::FConfigKeys()
{
    belongsTo(kHostDatabase);
}

QString FConfigKeys::currentYear()
{
    return QString::number(Clock::today().year());
}

const FConfigKeys fconfig;

UPravaKeys::UPravaKeys()
{
    belongsTo(kHostDatabase);
}

const UPravaKeys uprava;

UConfigKeys::UConfigKeys()
{
    belongsTo(kHostDatabase);
}

const UConfigKeys uconfig;

} // namespace zepir::sibling
