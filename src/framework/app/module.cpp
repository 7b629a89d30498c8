#include "framework/app/module.h"

#include "framework/app/about_dialogs.h"
#include "framework/app/dlg_sel_bg.h"
#include "framework/app/help.h"
#include "framework/app/hot_keys.h"
#include "framework/app/leaving.h"
#include "framework/app/main_window.h"
#include "framework/app/phrase_picker.h"
#include "framework/config/dialogs/module.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/firms/backup/module.h"
#include "framework/firms/module.h"
#include "framework/menu/module.h"
#include "framework/net/module.h"
#include "framework/print/module.h"
#include "framework/selection/module.h"
#include "framework/sys/programs.h"
#include "framework/sys/web.h"
#include "framework/ui/dialogs/module.h"
#include "framework/ui/kody/module.h"

namespace zepir {
namespace {

void registerMainWindow()
{
    forms().add<dlg_sel_bg, QString*>("dlg_sel_bg");

    ActionRegistry& actions = menuActions();
    actions.add("konec", konec);
    actions.add("help", help);
    actions.add("hkf1", help);
    actions.add("prirucka", prirucka);
    actions.add("dlgabout", [] { dlgabout().run(); });
    actions.add("dlgzib", [] { dlgzib().run(); });
    actions.add("dlgfirma", [] { spustodlg("dlgfirma"); });
    actions.add("dlgzibweb", [] { sys_goweb("ZIBWEB"); });
    actions.add("dlguziv", [] { oApp.oSession->spustform("cfg_prav", QString("INFO")); });
    actions.add("cpanel", [] { oApp.oSession->spustoform("frmcpanel"); });
    actions.add("gozibremot", sys_gozibremot);
    actions.add("change_bg", [] {
        if (auto* window = dynamic_cast<MainWindow*>(oApp.mainWindow.data()))
            window->change_bg();
    });
    actions.add("hksf6", [] {
        if (oApp.oMojeAplikace->lhotkeySF6)
            spustodlg("dlgpracdatum");
    });
    registerFieldKeys();
    registerPhraseKey();
}

} // namespace

void registerFramework()
{
    registerDialogs();
    registerKody();
    registerPrint();
    registerNet();
    registerMenus();
    registerConfigDialogs();
    registerFirms();
    registerBackup();
    registerSelection();
    registerMainWindow();
}

} // namespace zepir
