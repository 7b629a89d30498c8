#include "sibling/host/product.h"

#include "practice/schema/row_rule.h"
#include "sibling/core/appkody.h"
#include "sibling/forms/form_definition.h"
#include "sibling/host/app.h"
#include "sibling/reports/module.h"

namespace zepir::sibling {
namespace {

void registerModules()
{
    registerPracticeRowRule();
    registerHostForms();
    registerReportFunctions();
}

} // namespace

Product hostProduct()
{
    return {std::make_shared<app>(), [] { return std::make_shared<appkody>(); }, registerModules};
}

} // namespace zepir::sibling
