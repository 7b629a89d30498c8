#include "practice/core/dialogs/module.h"

#include "framework/config/secret_key.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/ui/base/zibdlg.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

void addSettingsDialog(const QString& name, std::unique_ptr<zibdlg> (*make)())
{
    forms().add(name, [make](const std::any&) -> std::unique_ptr<QWidget> {
        if (uprava.lZibNastaveni())
            return make();
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return nullptr;
    });
}

} // namespace

void registerPracticeSettings()
{
    describeSecret(uconfig.cZibLekarPass, "heslo lékaře k elektronickým službám (Konfigurace uživatele)");
    describeSecret(uconfig.cZibCertHeslo, "heslo k certifikátu lékaře (Konfigurace uživatele)");
    describeSecret(fconfig.cZibIzipFile, "přístupové údaje ke službě IZIP (Konfigurace firmy)");
    for (int i = 1; i <= 6; ++i)
        describeSecret(fconfig.cZibIzip[i], "přístupové údaje ke službě IZIP (Konfigurace firmy)");
    addSettingsDialog("cfg_fir", makeCfgFir);
    addSettingsDialog("cfg_prc", makeCfgPrc);
    addSettingsDialog("cfg_dr", makeCfgDr);
    addSettingsDialog("cfg_osob", makeCfgOsob);
    addSettingsDialog("cfg_prog", makeCfgProg);
    addSettingsDialog("cfg_form", makeCfgForm);
    addSettingsDialog("cfg_plat", makeCfgPlat);
    addSettingsDialog("cfg_apl", makeCfgApl);
    addSettingsDialog("cfg_uzi", makeCfgUzi);
    addSettingsDialog("cfg_vych", makeCfgVych);
    forms().add("cfg_prav", makeCfgPrav);
}

} // namespace zepir
