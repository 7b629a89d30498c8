#include "practice/accounts/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/accounts/access.h"
#include "practice/accounts/account_dialogs.h"
#include "practice/accounts/care_reports.h"
#include "practice/accounts/ucty.h"
#include "practice/core/settings.h"

namespace zepir {

namespace {

template <class Window>
void addForm(const QString& name, const Right& area, Access level, const QString& title)
{
    forms().add(name, [&area, level, title](const std::any&) {
        return demandRight(area, level, title) ? std::make_unique<Window>() : nullptr;
    });
}

} // namespace

void registerAccounts()
{
    addForm<frmUcty>("ucty", uprava.iZibHromad, Access::View, "Hromadné operace");
    addForm<frmVykaz>("vykaz", uprava.iZibVykaz, Access::View, "Výkazy");
    addForm<frmDoleva>("doleva", uprava.iZibVykaz, Access::View, "Výkazy");
    addForm<Precen>("Precen", uprava.iZibOrdin, Access::EditAll, "Ordinace");
    addForm<VymazUct>("VymazUct", uprava.iZibOrdin, Access::Delete, "Ordinace");
    addForm<Precis>("Precis", uprava.iZibOrdin, Access::EditAll, "Ordinace");
    addForm<RozOdb>("RozOdb", uprava.iZibOrdin, Access::EditAll, "Ordinace");
    forms().add<dlg_prepisl>("dlg_prepisl");
    // The practice finishes a cut-short removal as it opens.
    menuActions().add("dokoncivymazuct", finishRemovalOfSubmitted);
    for (const char* name : {"precen", "vymazuct"})
        menuActions().add(name, [name] { oApp.oSession->spustform(name); });
}

} // namespace zepir
