#include "sibling/core/tax_forms.h"

#include "framework/context/aplikace.h"
#include "framework/sys/text.h"
#include "platform/table/database.h"
#include "sibling/core/appkody.h"
#include "sibling/core/settings.h"
#include "tables/uctosn.h"

namespace zepir::sibling {

Taxpayer taxpayer()
{
    const FConfigKeys& f = fconfig;
    return {
        .cZibFirma = f.cZibFirma(),
        .cZibMisto = f.cZibMisto(),
        .cZibPsc = f.cZibPsc(),
        .cZibUlice = f.cZibUlice(),
        .cZibCis_pop = f.cZibCis_pop(),
        .cZibCis_ori = f.cZibCis_ori(),
        .cZibStat = f.cZibStat(),
        .cZibFuosMisto = f.cZibFuosMisto(),
        .cZibFuosPsc = f.cZibFuosPsc(),
        .cZibFuosUlice = f.cZibFuosUlice(),
        .cZibFuosCis_pop = f.cZibFuosCis_pop(),
        .cZibFuosCis_ori = f.cZibFuosCis_ori(),
        .cZibFuosStat = f.cZibFuosStat(),
        .cZibFuosTelefon = f.cZibFuosTelefon(),
        .cZibFuosEmail = f.cZibFuosEmail(),
        .cZibSupForma = f.cZibSupForma(),
        .cZibSuHlCin1 = f.cZibSuHlCin1(),
        .cZibIco = f.cZibIco(),
        .lZibFyzOsoba = f.lZibFyzOsoba(),
        .cZibFuZastKod = f.cZibFuZastKod(),
        .cZibFuZastNaz = f.cZibFuZastNaz(),
        .cZibFuZastIc = f.cZibFuZastIc(),
        .cZibFuZastJm2 = f.cZibFuZastJm2(),
        .cZibFuZastPrij2 = f.cZibFuZastPrij2(),
        .cZibFuZastEvCis = f.cZibFuZastEvCis(),
        .dZibFuZastNar = f.dZibFuZastNar(),
        .cZibFuZastJm = f.cZibFuZastJm(),
        .cZibFuZastPrij = f.cZibFuZastPrij(),
        .cZibFuPostav = f.cZibFuPostav(),
    };
}

QString dej_nazev_uctu(const Database& firm, const QString& account, int language)
{
    const auto row = firm.find(UCTOSN::ucet, account.trimmed());
    if (!row)
        return {};
    const Field<UCTOSN, QString> name = language == 2 ? UCTOSN::ang : language == 3 ? UCTOSN::nem : UCTOSN::nazev;
    const QString chosen = (*row)[name].trimmed();
    return chosen.isEmpty() ? (*row)[UCTOSN::nazev].trimmed() : chosen;
}

QString cDejDanSaz(const QString& identifier, QDate day)
{
    return dph2str(appkody().dejdansaz(identifier, day));
}

bool Ptacek_nad_oblacek()
{
    return fconfig.cZib_Esh_API_Verz().trimmed() == "1.01";
}

} // namespace zepir::sibling
