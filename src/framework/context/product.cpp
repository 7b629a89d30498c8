#include "framework/context/product.h"

#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "platform/core/clock.h"

namespace zepir {

QDate zib2000::dDatum() const
{
    return workingDate_.isValid() ? workingDate_ : Clock::today();
}

void zib2000::setDatum(QDate date)
{
    workingDate_ = date;
    if (oApp.oStatusBar)
        oApp.oStatusBar->showWorkingDate(dDatum());
}

bool zib2000::start_apl_vyjadreni_souhlasu()
{
    if (lGdprStart_qry && !aplconfig.lZibGdpr_qry())
        spustodlg(cnc("dlg_gdpr_an"));
    return true;
}

void zib2000::StatusBarClick(StatusPanel panel)
{
    const bool working = !oApp.cUzivatel.trimmed().isEmpty() && !oApp.cFirma.isEmpty();
    if (panel == StatusPanel::User && working)
        menuActions().run("dlguziv");
    else if (panel == StatusPanel::WorkingDate && working)
        menuActions().run("hksf6");
    else if (panel == StatusPanel::Support)
        menuActions().run("gozibremot");
}

QString zib2000::cnc(const QString& name) const
{
    return name.trimmed().toUpper();
}

QDate workingDate()
{
    return oApp.oMojeAplikace->dDatum();
}

} // namespace zepir
