#include "framework/config/dialogs/module.h"

#include "framework/config/dialogs/dlgconfdealer.h"
#include "framework/config/dialogs/dlgusers.h"
#include "framework/config/dialogs/frmcolmgr.h"
#include "framework/config/dialogs/frmteplomer.h"
#include "framework/config/dialogs/gdpr.h"
#include "framework/config/dialogs/login.h"
#include "framework/config/dialogs/servis.h"
#include "framework/config/dialogs/user_admin.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"

namespace zepir {

void registerConfigDialogs()
{
    installProgressWindows();
    forms().add("dlgusers", [](const std::any&) { return dlgusers::create(); });
    menuActions().add("showusers", [] { spustodlg("dlgusers"); });
    forms().add<frmcolmgr>("frmcolmgr");
    forms().add<frmgdpr>("frmgdpr");
    forms().add<dlg_gdpr_an>("dlg_gdpr_an");
    forms().add<servis, QString>("servis");
    forms().add<dlgconfdealer>("dlgconfdealer");
    menuActions().add("cfg_customization", [] { dlgconfdealer().run(); });

    menuActions().add("zmenheslo", zmenheslo);
    menuActions().add("frmuziv", [] { frmuzivatel().run(); });
    menuActions().add("tiskzur", tiskzur);
    menuActions().add("cfg_gdpr", [] {
        if (oApp.oMojeAplikace->lGdprModuleRequired)
            msg::info("Tato aplikace nevyžaduje přístup ke konfiguraci GDPR.\nInformace");
        else
            cfg_gdpr().run();
    });
}

} // namespace zepir
