#include "framework/menu/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/db/dbcontrol.h"
#include "framework/menu/frmslofra.h"
#include "framework/menu/links.h"
#include "framework/menu/menugen.h"
#include "framework/menu/zib_toolbars.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "framework/ui/grid/zibgrd.h"

#include <QMenu>

namespace zepir {
namespace {

void custom_tb()
{
    if (oApp.oToolbars && aplconfig.lZibMultiTB())
        oApp.oToolbars->show_properties();
}

void expexc()
{
    if (zibgrd* grid = activeForm() ? zibgrd::of(activeForm()->focusWidget()) : nullptr)
        grid->export2excel();
    else
        notice("Nejprve klepněte do seznamu, který chcete exportovat.");
}

/// Without the common database there is no window: the reason has been shown.
std::unique_ptr<QWidget> makePhraseDictionaries()
{
    try {
        commonDatabase();
    } catch (const Failure& failure) {
        std::ignore = msg::chyba(failure.error().text);
        return nullptr;
    }
    return std::make_unique<frmslofra>();
}

} // namespace

void registerMenus()
{
    forms().add("slofra", [](const std::any&) { return makePhraseDictionaries(); });
    menuActions().add("slofra", [] { spustodlg("slofra"); });
    registerLinks();
    menuActions().add("custom_tb", custom_tb);
    menuActions().add("dlg_toolbars", custom_tb);
    menuActions().add("expexc", expexc);
    agendaServices().makeToolbar = makeFormToolbar;
    agendaServices().genshort = [](const QString& name) {
        return oApp.oMenugen ? oApp.oMenugen->genshort(name) : nullptr;
    };
}

} // namespace zepir
