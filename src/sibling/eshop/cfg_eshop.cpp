#include "sibling/eshop/cfg_eshop.h"

#include "framework/config/secret_key.h"
#include "framework/context/registry.h"
#include "platform/widgets/panel.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {
namespace {

constexpr int kApiMethod = 2;

} // namespace

cfg_eshop::cfg_eshop() : dlgconf("cfg_eshop", "Nastavení e-shopu")
{
    Panel& page = body();
    page.combo("Způsob napojení", setting(fconfig.iZib_Esh_Zpusob), {{0, "bez napojení"}, {kApiMethod, "rozhraní API"}})
        .named("cmbZpusob")
        .tip("Jak se e-shop dozvídá o změnách skladu");
    page.check("Odesílat aktuální stavy skladu", setting(fconfig.lZib_Esh_API_ZivSkl))
        .named("chkZivSkl")
        .tip("Po uložení skladového dokladu pošle e-shopu nové stavy skladových karet");
    page.field("Adresa e-shopu", setting(fconfig.cZib_Esh_API_Host))
        .named("txtHost")
        .chars(40)
        .tip("Jméno serveru e-shopu, bez https://");
    page.spin("Port", setting(fconfig.iZib_Esh_API_Port), 0, 65535)
        .named("spnPort")
        .tip("0 znamená obvyklý port 443 se šifrováním TLS");
    page.check("Šifrované spojení (TLS)", setting(fconfig.lZib_Esh_API_TLS)).named("chkTLS");
    page.field("Uživatel", setting(fconfig.cZib_Esh_API_User)).named("txtUser").chars(30);
    page.field("Heslo", secret(fconfig.cZib_Esh_API_Pass)).named("txtPass").password().chars(30);
}

bool cfg_eshop::validace()
{
    if (get(fconfig.iZib_Esh_API_Port) == 0 || get(fconfig.lZib_Esh_API_TLS))
        return true;
    return refuse("Uživatel a heslo e-shopu se posílají jen šifrovaným spojením: zapněte TLS, nebo nechte port 0.");
}

void registerEshop()
{
    describeSecret(fconfig.cZib_Esh_API_Pass, "heslo k e-shopu (Nastavení e-shopu)");
    menuActions().add("cfg_eshop", [] {
        if (demandRight(uprava.lZibNastaveni, "Nastavení e-shopu"))
            cfg_eshop().run();
    });
}

} // namespace zepir::sibling
