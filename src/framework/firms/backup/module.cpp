#include "framework/firms/backup/module.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/db/practice_copy.h"
#include "framework/firms/backup/analysis_mail.h"
#include "framework/firms/backup/dlgimport.h"
#include "framework/firms/backup/menu_actions.h"
#include "framework/firms/backup/practice_import.h"
#include "framework/firms/backup/service_tool.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/firm_dialogs.h"
#include "framework/firms/frmspravce2.h"
#include "platform/os/paths.h"

namespace zepir {
namespace {

void copyPractice(frmspravce2& manager)
{
    const Firm firm = *manager.selectedFirm();
    dlgzmenfirmu dialog(dlgzmenfirmu::Operation::Copy, firm);
    const auto firms = dialog.run() && manager.stillHolds(firm) ? dejfirmy() : std::nullopt;
    if (!firms)
        return;
    const QString folder = dialog.Zibtxtdata;
    const int variant = firms->dejvar(oApp.oMojeAplikace->cDatabaze1, firm.nazev, dialog.txtRok);
    if (!zkopiruj_firmu(firm.datapath, folder,
                        {firm.nazev, firm.bitmapa, dialog.txtRok, variant, dialog.txtPoznamka.trimmed()}))
        return manager.reload(firm.id);
    if (const auto settings = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm))
        ulozzpracrok(**settings, dialog.txtRok);
    else
        msg::fatalchyba("Nemohu založit konfigurační objekt!");
    manager.reload(oApp.oDatovyZdroj->firms().pridej_firmu(folder));
}

void importPractice(frmspravce2& manager)
{
    dlgimport dialog;
    if (!dialog.run())
        return;
    if (dialog.ZibTypImportu == dlgimport::Kind::UpgradeAll) {
        if (upgrade_org())
            manager.hide();
        return;
    }
    const auto bringIn = dialog.ZibTypImportu == dlgimport::Kind::Archive ? importArchive : importFolder;
    if (const int id = bringIn(dialog.txtAdresar, dialog.ZibtxtCilAdr))
        manager.reload(id);
}

void gozibsendd()
{
    if (!maySendPractice())
        return;
    dlg_send_data dialog;
    dialog.run();
    if (!dialog.canGoOn)
        menuActions().run("konec");
}

} // namespace

void registerBackup()
{
    registerMaintenanceActions();
    menuActions().add("gozibsendd", gozibsendd);
    managerCommands()[40] = {"cmdKopie", "K\\<opie", "Kopie firmy", ManagerCommand::Practice, copyPractice};
    managerCommands()[60] = {"cmdImport", "\\<Import", "Import dat firmy", ManagerCommand::Nothing, importPractice};
    addServiceCommands();
}

} // namespace zepir
