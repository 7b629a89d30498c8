#include "framework/firms/backup/module.h"

#include "framework/firms/backup/menu_actions.h"

namespace zepir {

void registerBackup()
{
    registerMaintenanceActions();
}

} // namespace zepir
