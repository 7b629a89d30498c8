#include "sibling/host/product.h"

#include "framework/ui/edit/frmedit.h"
#include "practice/schema/row_rule.h"
#include "sibling/core/appkody.h"
#include "sibling/forms/form_definition.h"
#include "sibling/host/app.h"

namespace zepir::sibling {
namespace {

void registerModules()
{
    registerPracticeRowRule();
    registerHostForms();
    registerFormEditor();
}

} // namespace

Product hostProduct()
{
    return {std::make_shared<app>(), [] { return std::make_shared<appkody>(); }, registerModules};
}

} // namespace zepir::sibling
