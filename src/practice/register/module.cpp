#include "practice/register/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/accounts/access.h"
#include "practice/core/settings.h"
#include "practice/register/literature.h"
#include "practice/register/patient_dialogs.h"

namespace zepir {

namespace {

template <class Window>
void addTool(const QString& name, Access level, const QString& action)
{
    forms().add(name, [level](const std::any&) {
        return demandRight(uprava.iZibOrdin, level, "Ordinace") ? std::make_unique<Window>() : nullptr;
    });
    menuActions().add(action, [name] { oApp.oSession->spustform(name); });
}

} // namespace

void registerPatientTools()
{
    addTool<frmZmenRC>("ZmenRC", Access::EditAll, "zmenrc");
    addTool<frmVymazPac>("VymazPac", Access::Delete, "vymazpac");
    forms().add("reserse", [](const std::any& parameter) {
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<frmReserse>(transfer ? *transfer : nullptr);
    });
}

} // namespace zepir
