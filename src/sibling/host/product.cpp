#include "sibling/host/product.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/sezeni.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/edit/frmedit.h"
#include "practice/schema/row_rule.h"
#include "sibling/accounting/module.h"
#include "sibling/core/appkody.h"
#include "sibling/core/report_functions.h"
#include "sibling/dialogs/module.h"
#include "sibling/documents/recounts.h"
#include "sibling/documents/stock_documents.h"
#include "sibling/eshop/cfg_eshop.h"
#include "sibling/forms/dlgcis.h"
#include "sibling/forms/form_definition.h"
#include "sibling/forms/journal_forms.h"
#include "sibling/host/app.h"
#include "sibling/lookup/routing.h"
#include "sibling/posting/dlgstary.h"
#include "sibling/posting/overview_dialog.h"
#include "sibling/reports/module.h"
#include "sibling/services/module.h"
#include "sibling/settings/cfg_firma.h"
#include "sibling/settings/host_dialogs.h"
#include "sibling/splits/named_splits.h"
#include "sibling/tags/agendas.h"
#include "sibling/transfer/davky.h"

namespace zepir::sibling {
namespace {

/// An agenda that is open already comes to the front when its menu row is chosen again: two windows of one agenda
/// would let one document be edited twice. Pickers, which hand a parameter over, go on to the fast lookup.
bool oneWindowPerAgenda(const QString& name, const std::any& parameter)
{
    if (!parameter.has_value() && oApp.oSession) {
        if (QWidget* open = oApp.oSession->get_last_form(name); dynamic_cast<frmhlav*>(open)) {
            bringToFront(open);
            return true;
        }
    }
    return fastLookupTakeover(name, parameter);
}

void registerModules()
{
    registerPracticeRowRule();
    registerHostForms();
    registerJournalForms();
    registerBatchTransfer();
    registerSiblingDialogs();
    registerReportFunctions();
    registerLibraryActions();
    registerFirmSettings();
    registerHostDialogs();
    registerPrintProcedures();
    registerDocumentForms();
    registerStockDocuments();
    registerPickDialogs();
    registerTaggedAgendas();
    registerEshop();
    registerFormEditor();
    registerAccounting();
    registerFastLookup();
    registerSiblingServices();
    registerPostingOverview();
    registerNamedSplits();
    registerOldDocumentDialogs();
    registerRecounts();
    setFormTakeover(oneWindowPerAgenda);
}

} // namespace

Product hostProduct()
{
    return {std::make_shared<app>(), [] { return std::make_shared<appkody>(); }, registerModules};
}

} // namespace zepir::sibling
