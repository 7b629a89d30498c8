#include "sibling/services/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/services/dlg_danzal.h"
#include "sibling/services/edi.h"
#include "sibling/services/pole_display.h"
#include "sibling/services/text_panels.h"
#include "sibling/services/vat_register.h"
#include "tables/cisico.h"
#include "tables/druhfa.h"

#include <QPointer>

namespace zepir::sibling {
namespace {

/// The agenda in front when it lists `table`.
frmhlav* frontAgendaOf(const QString& table)
{
    auto* form = dynamic_cast<frmhlav*>(activeForm());
    return form && form->mainTable().definition().name.compare(table, Qt::CaseInsensitive) == 0 ? form : nullptr;
}

/// The partners that the partner list shows, or all of them; those with a VAT id.
void askVatRegister()
{
    constexpr char kTitle[] = "Registr plátců DPH";
    // The user's own request says why nothing can go out.
    if (!fconfig.lZibTestDPH())
        return msg::info("Ověřování v registru plátců DPH je v nastavení firmy vypnuté.", kTitle);
    if (const Result<QString> url = installationUrl(kVatPayerHost); !url)
        return msg::info(url.error().text, kTitle);
    if (!uziconfig.lZibInternet())
        return msg::info("Ověření v registru vyžaduje v konfiguraci uživatele povolený přístup na Internet.", kTitle);
    QStringList ids;
    const frmhlav* partners = frontAgendaOf("CISICO");
    const Rows rows = partners ? partners->mainTable().rows() : oApp.database->rows("CISICO");
    for (const Record& partner : rows) {
        if (const QString dic = partner.get<QString>("dic").trimmed(); !dic.isEmpty())
            ids << dic;
    }
    const int failed = ws_dph(*oApp.database, ids);
    if (partners)
        partners->mainTable().refresh();
    if (failed == 0)
        msg::info(QString("Údaje %1 firem odpovídají registru plátců DPH.").arg(ids.size()), kTitle);
}

/// The customer display of one cash-receipt form, released with it.
class FormDisplay : public QObject {
public:
    FormDisplay(QObject* form, int port) : QObject(form)
    {
        if (display_.display_select({}, port))
            display_.display_welcome(fconfig.cZibFirma());
    }
    void show(const Cursor& receipt)
    {
        display_.display_total(receipt.get<Decimal>("kcs"), 0, receipt.get<QString>("mena").trimmed());
    }

private:
    zibdisplay display_;
};

/// The print settings of the issued invoice: an advance one by its kind, a foreign one by its currency.
void printSettings(const Cursor& invoice)
{
    const auto kind = invoice.database().rows<DRUHFA>().matching(DRUHFA::typfa, invoice.get<QString>("typfa")).first();
    const bool advance = kind && (*kind)[DRUHFA::zaloha];
    const QString currency = invoice.get<QString>("mena").trimmed();
    const bool foreign = !currency.isEmpty() && currency != fconfig.cZibMena().trimmed();
    preparePrintPublics();
    dlg_danzal dialog;
    dialog.ntypfakt = (advance ? 2 : 1) + (foreign ? 2 : 0);
    dialog.ctypdd = invoice.get<QString>("typfa");
    dialog.llzeprepoc = currency.compare("EUR", Qt::CaseInsensitive) != 0;
    dialog.run();
}

} // namespace

void addDocumentServices(frmhlav& form, Panel& card, Cursor& header)
{
    const QString table = header.definition().name;
    if (table == "POH1") {
        card.button("Export do EDI", [&header] { exportInvoiceEdi(header.database(), header.get<int>("id")); })
            .named("cmdEdi")
            .tip("Uloží fakturu jako soubor XML pro elektronickou výměnu dat.")
            .enabledIf([&form, &header] { return !form.luloz() && !header.eof(); });
        card.button("Nastavení tisku", [&header] { printSettings(header); })
            .named("cmdTiskNastaveni")
            .tip("Co se na vytištěné faktuře uvádí.")
            .enabledIf([&header] { return !header.eof(); });
    }
    if (table == "POKLAD" && installation(kDisplayPort) > 0) {
        QPointer<FormDisplay> display;
        card.button("Na displej",
                    [&form, &header, display]() mutable {
                        if (!display)
                            display = new FormDisplay(&form, installation(kDisplayPort));
                        display->show(header);
                    })
            .named("cmdDisplej")
            .tip("Ukáže zákazníkovi na displeji částku dokladu.")
            .enabledIf([&header] { return !header.eof(); });
    }
}

void registerSiblingServices()
{
    menuActions().add("ws_dph", askVatRegister);
    forms().add<cfg_texty>("cfg_texty");
}

} // namespace zepir::sibling
