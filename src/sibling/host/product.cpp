#include "sibling/host/product.h"

#include "practice/schema/row_rule.h"
#include "sibling/core/appkody.h"
#include "sibling/eshop/cfg_eshop.h"
#include "sibling/forms/form_definition.h"
#include "sibling/host/app.h"
#include "sibling/tags/agendas.h"

namespace zepir::sibling {
namespace {

void registerModules()
{
    registerPracticeRowRule();
    registerHostForms();
    registerTaggedAgendas();
    registerEshop();
}

} // namespace

Product hostProduct()
{
    return {std::make_shared<app>(), [] { return std::make_shared<appkody>(); }, registerModules};
}

} // namespace zepir::sibling
