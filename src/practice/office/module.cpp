#include "practice/office/module.h"

#include "framework/context/registry.h"
#include "practice/accounts/access.h"
#include "practice/core/due_tasks.h"
#include "practice/core/settings.h"
#include "practice/office/maintenance.h"
#include "practice/office/record_lists.h"
#include "practice/office/ukoly.h"

namespace zepir {

void registerOffice()
{
    registerDueTasks();
    forms().add("Ukoly1n", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        if (!demandRight(uprava.iZibUkoly, Access::View, "Evidence úkolů"))
            return nullptr;
        const int* id = std::any_cast<int>(&parameter);
        return std::make_unique<frmUkoly1n>(id ? *id : 0);
    });
    menuActions().add("ukol13", ukol13);
    menuActions().add("ukol14", ukol14);
    menuActions().add("ukol15", ukol15);
    menuActions().add("ukoldul", ukoldul);
    registerRecordLists();
    registerMaintenance();
}

} // namespace zepir
