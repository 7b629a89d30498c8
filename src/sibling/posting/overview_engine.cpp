#include "sibling/posting/zibuct.h"

namespace zepir::sibling {

bool zibuct::prehlzauct(const QString& zdrsoub)
{
    oprehled.database = database_;
    oprehled.lzibdanevid = lzibdanevid;
    return oprehled.prehlzauct(zdrsoub);
}

bool zibuct::prehlzauct_all()
{
    oprehled.database = database_;
    oprehled.lzibdanevid = lzibdanevid;
    return oprehled.prehlzauct_all();
}

bool zibuct::prehlzauct_de(const QString& zdrsoub)
{
    oprehled.database = database_;
    return oprehled.prehlzauct_de(zdrsoub);
}

} // namespace zepir::sibling
