#include "practice/menu/product.h"

#include "framework/context/registry.h"
#include "practice/accounts/module.h"
#include "practice/addressbook/module.h"
#include "practice/attachments/module.h"
#include "practice/billing/windows/module.h"
#include "practice/codelists/module.h"
#include "practice/codelists/update/module.h"
#include "practice/core/app.h"
#include "practice/core/appkody.h"
#include "practice/core/dialogs/module.h"
#include "practice/core/kept_series.h"
#include "practice/core/payment_details.h"
#include "practice/core/personal_data.h"
#include "practice/core/sent_documents.h"
#include "practice/dental/module.h"
#include "practice/import/module.h"
#include "practice/menu/pad_sets.h"
#include "practice/office/module.h"
#include "practice/patients/module.h"
#include "practice/payments/module.h"
#include "practice/prescriptions/module.h"
#include "practice/prints/module.h"
#include "practice/register/module.h"
#include "practice/schema/row_rule.h"
#include "practice/sickleave/module.h"
#include "practice/vaccination/module.h"

namespace zepir {
namespace {

void registerModules()
{
    registerPracticeRowRule();
    registerPracticeSettings();
    registerPersonalDataRules();
    registerPaymentFunctions();
    registerCodeLists();
    registerCodeListUpdate();
    registerAccounts();
    registerPatients();
    registerDental();
    registerPayments();
    registerPatientTools();
    registerAddressBook();
    registerAttachments();
    registerSickLeave();
    registerBilling();
    registerKeptSeries();
    registerSentDocuments();
    registerPrescriptions();
    registerVaccination();
    registerImport();
    registerOffice();
    registerPadSets();
    registerPrints();
    // The cash count and the tax calculator of F6 and F7 serve the sibling products: here the keys do nothing.
    menuActions().add("hkf6", [] {});
    menuActions().add("hkf7", [] {});
}

} // namespace

Product practiceProduct()
{
    return {std::make_shared<app>(), [] { return std::make_shared<appkody>(); }, registerModules};
}

} // namespace zepir
