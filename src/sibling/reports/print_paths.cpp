#include "sibling/reports/print_paths.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/context/session_form.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/print/ftisk.h"
#include "framework/print/report_mail.h"
#include "platform/os/shell.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {
namespace {

constexpr char kInvoices[] = "Faktura";
constexpr char kTitle[] = "Vydané faktury";

void invoicesToPdf()
{
    if (!demandLevel(uprava.iZibCisel, Access::Print, kTitle))
        return;
    dlg_export_report window("COPY");
    window.cSestava = kInvoices;
    window.cKomentar = kTitle;
    window.cZprava = "Ukládám faktury do PDF...";
    window.show();
    if (!window.vypocet())
        return;
    window.hide();
    if (const Status opened = openDocument(window.cExportFileName); !opened)
        msg::varovani("Soubor " + window.cExportFileName + " se nepodařilo otevřít.\n" + opened.error().text, kTitle);
}

void invoicesByMail()
{
    if (!demandLevel(uprava.iZibCisel, Access::Print, kTitle))
        return;
    // The mail dialog would only refuse with an error; a tool that cannot run says so quietly.
    if (!uziconfig.lZibInternet()) {
        msg::info("Odeslání e-mailem vyžaduje v konfiguraci uživatele povolený přístup na Internet.", kTitle);
        return;
    }
    dlg_sendemail window("COPY");
    window.cSestava = kInvoices;
    window.cKomentar = kTitle;
    window.show();
    window.vypocet();
}

void printWindow()
{
    // A picture of the window takes out what it shows: the print right of its agenda, else what no area owns.
    const auto* agenda = dynamic_cast<const SessionForm*>(activeForm());
    const bool mayPrint =
        agenda && agenda->rightLevel() >= 0 ? agenda->rightLevel() >= int(Access::Print) : mayPrintUnowned();
    if (!mayPrint) {
        msg::varovani("Vaše přístupová práva nepovolují provádět tisky a exporty.", "Tisk okna");
        return;
    }
    if (!ftisk().tisk())
        msg::info("Okno se nevytisklo: není zvolena tiskárna, nebo žádné okno nemá zaměření.", "Tisk okna");
}

} // namespace

void registerPrintPaths()
{
    menuActions().add("tiskfa", [] {
        if (demandLevel(uprava.iZibCisel, Access::Print, "Tisk vydaných faktur"))
            oApp.oSession->repoform(kInvoices);
    });
    menuActions().add("tiskfapdf", invoicesToPdf);
    menuActions().add("tiskfamail", invoicesByMail);
    menuActions().add("tiskokna", printWindow);
}

} // namespace zepir::sibling
