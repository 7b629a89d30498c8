#include "practice/sickleave/module.h"

#include "framework/context/registry.h"
#include "platform/os/files.h"
#include "platform/os/temp.h"
#include "practice/attachments/xml_signatures.h"
#include "practice/patients/card_extensions.h"
#include "practice/sickleave/card_forms.h"
#include "practice/sickleave/dlg_sign.h"
#include "practice/sickleave/register_lists.h"
#include "practice/sickleave/sick_leave_page.h"

namespace zepir {
namespace {

/// The dialog over a checked signature; its certificate is shown from a file of its own.
std::unique_ptr<QWidget> signatureDialog(const std::any& parameter)
{
    auto dialog = std::make_unique<dlg_sign>();
    const auto* check = std::any_cast<SignatureCheck>(&parameter);
    if (!check)
        return dialog;
    dialog->lnErrorCode = check->problem.isEmpty() && check->unchanged && check->trusted ? 0 : 1;
    dialog->lcSubjekt = check->signer;
    dialog->lcVydavatel = check->issuer;
    dialog->lcSerial = check->serial;
    dialog->lnCertTyp = 2;
    if (const QString file = privateTempFolder() + "podpis.cer";
        !check->certificate.isEmpty() && writeFile(file, check->certificate))
        dialog->lcCertSoubor = file;
    return dialog;
}

} // namespace

void registerSickLeave()
{
    forms().add("dlg_sign", signatureDialog);
    cardExtensions().pages["sickleave"] = [](frmKarta& card) -> std::unique_ptr<CardPage> {
        return std::make_unique<SickLeavePage>(card);
    };
    registerCardForms();
    menuActions().add("ikrregic", ikrregic);
    menuActions().add("ikrpriic", ikrpriic);
    menuActions().add("ikrpodic", ikrpodic);
    menuActions().add("ikrnpic", ikrnpic);
    menuActions().add("ikrnotifikace", ikrnotifikace);
}

} // namespace zepir
