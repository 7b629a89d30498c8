#include "sibling/reports/module.h"

#include "sibling/reports/dictionary.h"
#include "sibling/reports/document_print.h"
#include "sibling/reports/invoice_print.h"

namespace zepir::sibling {

void registerReportFunctions()
{
    registerDictionaryFunctions();
    registerInvoicePreparation();
    registerDocumentFunctions();
}

} // namespace zepir::sibling
