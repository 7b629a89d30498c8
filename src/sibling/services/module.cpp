#include "sibling/services/module.h"

#include "framework/config/dialogs/dlgconf.h"
#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/table/database.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"
#include "sibling/forms/host_form.h"
#include "sibling/services/depreciation.h"
#include "sibling/services/dlg_danzal.h"
#include "sibling/services/dlgoddodotaz.h"
#include "sibling/services/edi.h"
#include "sibling/services/pole_display.h"
#include "sibling/services/text_panels.h"
#include "sibling/services/utility.h"
#include "sibling/services/vat_register.h"
#include "sibling/settings/cfg_firma.h"
#include "tables/cisico.h"
#include "tables/druhfa.h"
#include "tables/maj1.h"
#include "tables/majsku.h"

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

/// The firm's settings of the register query, the EDI invoice and the invoice print.
void fillServicesPage(dlgconf& dialog, Panel& page)
{
    Panel& register_ = page.group("Registr plátců DPH");
    register_.check("Ověřovat firmy v registru plátců DPH", dialog.setting(fconfig.lZibTestDPH)).named("chkTestDPH");
    register_.field("Platnost ověření (dní)", dialog.setting(fconfig.nZibDPHExpire)).mask("999").named("txtDPHExpire");
    register_.check("Doplňovat zveřejněné účty do účtů firmy", dialog.setting(fconfig.lZibTestDPHU))
        .named("chkTestDPHU");
    Panel& edi = page.group("Faktura pro EDI");
    Panel& ids = edi.row("EDI ID příjemce / odesílatele");
    ids.field("", dialog.setting(fconfig.cZibXmlEdiIdto)).maxLength(35).named("txtXmlEdiIdto");
    ids.field("", dialog.setting(fconfig.cZibXmlEdiIdfrom)).maxLength(35).named("txtXmlEdiIdfrom");
    Panel& eans = edi.row("EAN odběratele, dodání, fakturace, dodavatele");
    eans.field("", dialog.setting(fconfig.cZibXmlEanOdb)).maxLength(13).named("txtXmlEanOdb");
    eans.field("", dialog.setting(fconfig.cZibXmlEanDel)).maxLength(13).named("txtXmlEanDel");
    eans.field("", dialog.setting(fconfig.cZibXmlEanFakM)).maxLength(13).named("txtXmlEanFakM");
    eans.field("", dialog.setting(fconfig.cZibXmlEanDod)).maxLength(13).named("txtXmlEanDod");
    edi.field("Popis dokumentu", dialog.setting(fconfig.cZibXmlDocumDesc)).maxLength(60).named("txtXmlDocumDesc");
    edi.check("Vynechat prázdné nepovinné údaje", dialog.setting(fconfig.lZibXmlBezTagu)).named("chkXmlBezTagu");
    edi.check("Zaokrouhlit ceny na dvě desetinná místa", dialog.setting(fconfig.lZibXmlUsekDes)).named("chkXmlUsekDes");
    edi.field("Bankovní účet firmy", dialog.setting(fconfig.cZibUcet)).maxLength(30).named("txtUcet");
    edi.field("Zápis v obchodním rejstříku", dialog.setting(fconfig.cZibObchRej)).maxLength(60).named("txtObchRej");
    Panel& print = page.group("Tisk faktur");
    print.check("Tisknout QR-kód pro platbu mobilem", dialog.setting(fconfig.lZibTiskQR)).named("chkCfgTiskQR");
    print.check("Tisknout kusovník složených karet", dialog.setting(fconfig.lZibTiskRozpad)).named("chkCfgTiskRozpad");
    print.check("Tisknout cenu před slevou a slevu", dialog.setting(fconfig.lZibTiskFakSleva))
        .named("chkCfgTiskFakSleva");
    print.check("Tisknout slevu u ručně přepsaných cen", dialog.setting(fconfig.lZibTiskFakSlevaR))
        .named("chkCfgTiskFakSlevaR");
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

const FormDefinition& depreciationGroups()
{
    static const FormDefinition definition{
        "MajSku",
        MAJSKU::definition(),
        "Odpisové skupiny",
        "skupina",
        {{"Skupina", "skupina"}, {"Název", "nazev", 40}, {"Doba odpisování", "roky"}},
        {{"Skupina", "skupina"}, {"Název", "nazev"}, {"Doba odpisování", "roky"}}};
    return definition;
}

const FormDefinition& assetRegister()
{
    static const FormDefinition definition{"Maj1",
                                           MAJ1::definition(),
                                           "Dlouhodobý majetek",
                                           "invent",
                                           {{"Inventární číslo", "invent"},
                                            {"Název", "nazev", 40},
                                            {"Skupina", "skupina"},
                                            {"Pořizovací cena", "porizov"}},
                                           {{"Inventární číslo", "invent"},
                                            {"Název", "nazev"},
                                            {"Odpisová skupina", "skupina"},
                                            {"Pořizovací cena", "porizov"},
                                            {"Tech.zhodnocení", "zhod_kcs"},
                                            {"Datum zhodnocení", "zhod_dat"},
                                            {"Oprávky", "opravky"},
                                            {"Oprávky (běžné)", "nezkrodpis"},
                                            {"Zůstatková cena", "zustatk"},
                                            {"Limitní cena", "limit"},
                                            {"Poměr (lim./poř.c.)", "pomerlimpc"},
                                            {"Datum uvedení do provozu", "datuved"},
                                            {"Počet let odepisování", "odpislet"},
                                            {"Přerušení odpisů", "prerusodp"},
                                            {"Datum vyřazení", "datvyr"}}};
    return definition;
}

/// The asset register, whose calculator plans the depreciation of the asset in hand.
class AssetRegister : public HostForm {
public:
    AssetRegister()
        : HostForm(assetRegister(), [this](Panel& list) {
              list.button("Odpisová kalkulačka", [this] { calculator(); })
                  .named("cmdOdpisKalk")
                  .tip("Sestaví a vytiskne plán odpisů majetku.");
          })
    {
    }

private:
    void calculator()
    {
        dlgodpiskalk dialog;
        if (const Cursor& asset = mainTable(); !asset.eof()) {
            dialog.cinvent = asset.get<QString>("invent");
            dialog.cnazev = asset.get<QString>("nazev");
            dialog.cskupina = asset.get<QString>("skupina");
            dialog.nporizov = asset.get<Decimal>("porizov");
            dialog.ntechzhod = asset.get<Decimal>("zhod_kcs");
            dialog.ddatumtz = asset.get<QDate>("zhod_dat");
            dialog.nopravky = asset.get<Decimal>("opravky");
            dialog.nnezkrodpis = asset.get<Decimal>("nezkrodpis");
            dialog.ddatuved = asset.get<QDate>("datuved");
            dialog.nodpislet = asset.get<Decimal>("odpislet").toInt();
            dialog.lprerus = asset.get<bool>("prerusodp");
            dialog.nlimit = asset.get<Decimal>("limit");
            dialog.npomer = asset.get<Decimal>("pomerlimpc");
        }
        dialog.run();
    }
};

} // namespace

void addDocumentServices(frmhlav& form, Panel& card, Cursor& header)
{
    const QString table = header.definition().name;
    // The posting engine is attached after the card is laid out. The two bulk runs share a line.
    Panel& bulk = card.row();
    const auto offered = [&form] { return form.posting() != nullptr; };
    const auto allowed = [&form] { return !form.luloz() && form.npravo() >= int(Access::EditAll); };
    bulk.button("Hromadné přeúčtování", [&form] { hromadne_preuctovani(form); })
        .named("cmdHromPreuct")
        .tip("Znovu zaúčtuje všechny doklady, které seznam ukazuje.")
        .visibleIf(offered)
        .enabledIf(allowed);
    bulk.button("Hromadné odúčtování", [&form] { hromadne_oductovani(form); })
        .named("cmdHromOduct")
        .tip("Smaže zaúčtování všech dokladů, které seznam ukazuje.")
        .visibleIf(offered)
        .enabledIf(allowed);
    bulk.stretch();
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
    addFirmSettingsPage("Sl\\<užby", fillServicesPage);
    forms().add("cfg_texty", [](const std::any&) -> std::unique_ptr<QWidget> {
        if (!demandRight(uprava.lZibNastaveni, "Texty dokladů"))
            return nullptr;
        return std::make_unique<cfg_texty>();
    });
    forms().add<dlgodpiskalk>("dlgodpiskalk");
    forms().add<AssetRegister>("Maj1");
    forms().add("MajSku", [](const std::any&) -> std::unique_ptr<QWidget> {
        return std::make_unique<HostForm>(depreciationGroups());
    });
    // The runs of the exchange-rate differences and of the rounding balance are not part of this system yet: the
    // launcher asks for their options and says so.
    const auto differences = [](int kind, bool advances) {
        return [kind, advances] {
            if (!demandLevel(uprava.iZibDoklady, Access::View, "Kurzové rozdíly"))
                return;
            dlgoddodotaz dialog;
            dialog.lntyp = kind;
            dialog.lkrzdanzal = advances;
            dialog.lctextvud = "Zadejte datum zaúčtování kurzových rozdílů k 31.12.:";
            dialog.ldvud = QDate(workingDate().year() - 1, 12, 31);
            if (dialog.run())
                msg::info("Doklady se podle zadaných voleb zatím negenerují.", "Kurzové rozdíly");
        };
    };
    menuActions().add("dlghalire", [] { dlghalire().run(); });
    menuActions().add("dlgoddodotaz_faktury", differences(1, false));
    menuActions().add("dlgoddodotaz_rocni", differences(2, false));
    menuActions().add("dlgoddodotaz_zalohy", differences(3, true));
    menuActions().add("dlgoddodotaz_zustatky", differences(4, false));
}

} // namespace zepir::sibling
