#include "framework/print/module.h"

#include "framework/context/registry.h"
#include "framework/print/dlgrepout.h"
#include "framework/print/dlgtisk.h"
#include "framework/print/grid_layout.h"
#include "framework/print/mail/mail_dialogs.h"
#include "framework/ui/grid/grid_reports.h"

namespace zepir {

void registerPrint()
{
    forms().add("dlgtisk",
                [](const std::any& request) { return dlgtisk::create(std::any_cast<PrintRequest>(request)); });
    forms().add("dlgtisk2", [](const std::any& report) { return dlgtisk::create({std::any_cast<QString>(report)}); });
    forms().add<dlgrepout, ExportedReport>("dlgrepout");
    forms().add<dlgemail, QString*>("dlgemail");
    reportPrinter() = [](zibgrd& grid, ReportDefinition& definition) { reportstandard(definition, grid); };
}

} // namespace zepir
