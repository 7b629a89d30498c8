#include "sibling/reports/module.h"

#include "sibling/reports/dictionary.h"
#include "sibling/reports/document_print.h"
#include "sibling/reports/invoice_print.h"
#include "sibling/reports/print_paths.h"
#include "sibling/reports/statement_lines.h"

namespace zepir::sibling {

void registerPrintProcedures()
{
    registerDictionaryFunctions();
    registerInvoicePreparation();
    registerDocumentFunctions();
    registerDocumentPreparations();
    registerPrintPaths();
    registerStatementFunctions();
}

} // namespace zepir::sibling
