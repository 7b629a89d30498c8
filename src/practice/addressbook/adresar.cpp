#include "practice/addressbook/adresar.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/picker.h"
#include "framework/context/print_request.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/net/dlg_aresinfo.h"
#include "framework/print/mail/channels.h"
#include "framework/sys/programs.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/dialogs/rtfcontrols.h"
#include "framework/ui/kody/cursors.h"
#include "platform/core/clock.h"
#include "platform/core/postcode.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/widgets/rich_text.h"
#include "practice/addressbook/address_rules.h"
#include "practice/codelists/dlg_stitky.h"
#include "practice/core/company_id.h"
#include "practice/core/settings.h"
#include "practice/core/text_formats.h"

#include <QDir>
#include <QSaveFile>
#include <QTextEdit>

namespace zepir {
namespace {

constexpr char kTitle[] = "Adresář";
constexpr int kEvaluationPage = 2;

FirmStreet streetOf(const Record& firm)
{
    return {firm[ADRESAR::ulice], firm[ADRESAR::cis_pop], firm[ADRESAR::cis_ori]};
}

PostalAddress labelOf(const Record& firm)
{
    return {.jmeno = firm[ADRESAR::jmeno],
            .adr1 = streetLine(streetOf(firm)),
            .psc = postcodeWritten(firm[ADRESAR::psc], firm[ADRESAR::kod2]),
            .adr2 = firm[ADRESAR::misto],
            .telefon = firm[ADRESAR::telefon]};
}

void handOver(const Record& firm, prenosy& transfer)
{
    transfer.lRet = true;
    transfer.nId = firm[ADRESAR::id];
    transfer.cNaz = firm[ADRESAR::jmeno];
    transfer.row["cJmeno"] = firm[ADRESAR::jmeno];
    transfer.row["cAdres"] = oneLineAddress(firm[ADRESAR::misto], streetOf(firm));
    transfer.row["cUlice"] = firm[ADRESAR::ulice];
    transfer.row["cCis_pop"] = firm[ADRESAR::cis_pop];
    transfer.row["cCis_ori"] = firm[ADRESAR::cis_ori];
    transfer.row["cMisto"] = firm[ADRESAR::misto];
    transfer.row["cPsc"] = firm[ADRESAR::psc];
    transfer.row["cZapisStat"] = firm[ADRESAR::stat];
    transfer.row["cZapisKod2"] = firm[ADRESAR::kod2];
    transfer.row["cIco"] = firm[ADRESAR::ico];
    transfer.row["cVar"] = firm[ADRESAR::varsym];
}

/// The name that the caller wants: `cJmeno`, or else `cNaz`.
QString wantedName(const prenosy& transfer)
{
    const auto given = transfer.row.find("cJmeno");
    return (given != transfer.row.end() ? toDisplay(given->second) : transfer.cNaz).trimmed();
}

bool mayTryEvaluation()
{
    return oApp.sys_pltf_betauser || oApp.sys_pltf_developer;
}

} // namespace

frmAdresar::frmAdresar(prenosy* oParametry) : frmhlav("frmAdresar", "Adresář firem"), oParametry_(oParametry)
{
    cpristup = &uprava.iZibPlatby;
    setHelpContextId(507320);
    actions.withdraw({AgendaAction::mmedia});
    // Labels print the firms as the list does, so they need its right.
    actions.buton(1, "503", "Nálepky a obálky s adresami", [this] { buton1(); }).level = int(Access::Print);

    zibgrd& list = Zibgrd1();
    list.column("Název", ADRESAR::jmeno).named("colJmeno");
    list.column("Místo", ADRESAR::misto).named("colMisto");
    // Neither searches nor chooses: a double click on it does nothing.
    list.column("Telefon", ADRESAR::telefon).named("colTelefon").onClick([] {});
    addCard();
    addEvaluation();

    if (oParametry) {
        oParametry->lRet = false;
        makePicker("Vyhledejte firmu:", [oParametry](const Record& firm) { handOver(firm, *oParametry); });
        setCancelButton(buttons().button("Storno", [this] { fkonec(); }).named("cmdZrus1"));
        adresar_.setOrder(ADRESAR::tags::jmeno);
        if (const QString wanted = wantedName(*oParametry); !wanted.isEmpty())
            adresar_.seekNearest(wanted);
        else
            adresar_.first();
    }
}

frmAdresar::~frmAdresar()
{
    if (oParametry_ && !oParametry_->lRet)
        oParametry_->nId = 0;
}

void frmAdresar::addCard()
{
    const auto box = [this](Panel& panel, const QString& caption, AnyField field, const QString& name,
                            const QString& tip) -> zibtxt& {
        return panel.field(caption, {adresar_, field}).named(name).hint(tip);
    };
    txtJmeno_ = &box(Page2, "Název", ADRESAR::jmeno, "txtJmeno", "Název firmy.");
    Panel& street = Page2.row("Adresa");
    box(street, "", ADRESAR::ulice, "txtUlice", "Ulice.");
    box(street, "", ADRESAR::cis_pop, "txtCis_pop", "Číslo popisné.");
    box(street, "", ADRESAR::cis_ori, "txtCis_ori", "Číso orientační.");
    box(Page2, "Obec", ADRESAR::misto, "txtMisto", "Obec.");
    box(Page2, "PSČ", ADRESAR::psc, "txtPSC", "Poštovní směrovací číslo.").upperCase().aplLostFocus([this] {
        if (luloz() && !adresar_.eof()) {
            const QString written = postcodeWritten(adresar_[ADRESAR::psc], adresar_[ADRESAR::kod2]);
            if (adresar_[ADRESAR::psc] != written)
                adresar_.set(ADRESAR::psc, written);
        }
    });
    Panel& country = Page2.row("Stát");
    // As the field's own picker, Enter leaving the field passes the button by.
    box(country, "", ADRESAR::stat, "txtStat", "Stát.")
        .aplLostFocus([this] { countryLeft(ADRESAR::stat, CISZEMI::tags::stat); })
        .picker([this] { pickCountry(); }, "Vyhledání státu v Číselníku zemí.", "cmdStat");
    box(country, "", ADRESAR::kod2, "txtKod2", "Kód země.").upperCase().aplLostFocus([this] {
        countryLeft(ADRESAR::kod2, CISZEMI::tags::kod2);
    });
    box(Page2, "Telefon", ADRESAR::telefon, "txtTelefon", "Telefon.");
    Panel& mail = Page2.row("E-mail");
    txtEmail_ = &box(mail, "", ADRESAR::email, "txtEmail", "E-mail adresa.").onDoubleClick([this] {
        if (!luloz() && uziconfig.lZibInternet())
            startMail();
    });
    mail.button("", [this] { startMail(); })
        .named("cmdEmailIco")
        .icon("connectn")
        .tip("Napsání zprávy a odeslání e-mailu.")
        .enabledIf([] { return uziconfig.lZibInternet(); });
    Panel& web = Page2.row("Internet");
    txtInternet_ = &box(web, "", ADRESAR::internet, "txtInternet", "Internetovská adresa (www stránky firmy).")
                        .onDoubleClick([this] {
                            if (!luloz() && uziconfig.lZibInternet())
                                openWeb();
                        });
    web.button("", [this] { openWeb(); })
        .named("cmdInternet")
        .icon("connectn")
        .tip("Otevření zadané stránky na Internetu.")
        .enabledIf([] { return uziconfig.lZibInternet(); });
    Panel& ico = Page2.row("IČO");
    txtIco_ = &box(ico, "", ADRESAR::ico, "txtIco", "IČO firmy.").mask("99999999");
    if (forms().contains("dlg_aresinfo"))
        ico.button("", [this] { findInRegisters(); })
            .named("cmdAres")
            .icon("connectn")
            .tip("Vyhledání firmy v registrech ARES.")
            .enabledIf([this] {
                return uziconfig.lZibInternet() && !adresar_.eof() && !adresar_[ADRESAR::ico].trimmed().isEmpty();
            });
    box(Page2, "DIČ", ADRESAR::dic, "txtDic", "DIČ firmy.").mask("!!9999999999");
    box(Page2, "Variabilní symbol", ADRESAR::varsym, "txtVarSym", "Variabilní symbol.").mask("9999999999");
    box(Page2, "Poznámka", ADRESAR::poznamka, "txtPoznamka", "Poznámka.");
    Page2.display("Aut.zavedení", {adresar_, ADRESAR::autozav})
        .named("txtAutoZav")
        .hint("Datum automatického zavedení.");
    Page2.display("Aut.aktualizace", {adresar_, ADRESAR::autoakt})
        .named("txtAutoAkt")
        .hint("Datum poslední automatické aktualizace.");
    onRefresh(this, [this] { styleLinks(); });
}

void frmAdresar::addEvaluation()
{
    Panel& page = addPage("Hodnocení").enabledIf(mayTryEvaluation);
    page.text("Hodnocení firmy ve tvaru RTF:");
    rtf_ = new QTextEdit;
    rtf_->setObjectName("oleRTF");
    rtf_->setAccessibleName("Hodnocení firmy ve tvaru RTF");
    rtf_->setAcceptRichText(false);
    rtfBar_ = std::make_unique<rtfcontrols>(page, *rtf_);
    rtfcontrols& bar = *rtfBar_;
    bar.Cbofontname1().enabledIf([] { return false; });
    bar.Cbofontsize1().enabledIf([this] { return luloz(); });
    page.fill(rtf_);
    connect(rtf_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (luloz() && rtf_->document()->isModified())
            evaluationChanged_ = true;
    });
    page.text("Hodnocení firmy v textovém tvaru:");
    page.memo("", {adresar_, ADRESAR::pozn}).named("edtPozn").hint("Hodnocení firmy.").readOnly().lines(4);
    Panel& tools = page.row();
    tools.button("Export do RTF souboru", [this] { exportRtf(); })
        .named("cmdExpRTF")
        .tip("Export do souboru typu RTF.")
        .enabledIf([this] { return !luloz() && mayExportCard(); });
    tools.field("", lcPridej_).named("txtPridej").hint("Přidej text.").maxLength(254).chars(30);
    tools.button("Přidej text", [this] { pridejRtf(); })
        .named("cmdPridejRTF")
        .tip("Přidá text do hodnocení ve tvaru RTF .")
        .enabledIf([this] { return luloz(); });
    onRefresh(this, [this] {
        rtf_->setReadOnly(!luloz());
        QPalette palette = rtf_->palette();
        palette.setColor(QPalette::Base, QApplication::palette().color(luloz() ? QPalette::Base : QPalette::Button));
        rtf_->setPalette(palette);
    });
}

void frmAdresar::pageActivated()
{
    frmhlav::pageActivated();
    if (activePage() == kEvaluationPage && rtf_->isEnabled())
        rtf_->setFocus();
}

void frmAdresar::Init()
{
    frmhlav::Init();
    if (!isPicker()) {
        adresar_.setOrder(ADRESAR::tags::jmeno);
        adresar_.first();
        pohyb();
    }
}

void frmAdresar::pridef()
{
    adresar_.set(ADRESAR::stat, QString("Česká republika"));
    adresar_.set(ADRESAR::kod2, QString("CZ"));
}

bool frmAdresar::zmena()
{
    if (!frmhlav::zmena())
        return false;
    set_focus();
    return true;
}

void frmAdresar::pohyb()
{
    frmhlav::pohyb();
    loadEvaluation();
}

void frmAdresar::loadEvaluation()
{
    if (!rtf_ || evaluationChanged_)
        return;
    const QSignalBlocker quiet(rtf_->document());
    if (adresar_.eof())
        rtf_->clear();
    else
        readRtf(adresar_[ADRESAR::poznrtf], *rtf_->document());
    rtf_->document()->setModified(false);
}

bool frmAdresar::validace()
{
    if (adresar_[ADRESAR::jmeno].trimmed().isEmpty()) {
        msg::varovani("Název firmy nemůže být prázdný!", kTitle);
        txtJmeno_->focus();
        return false;
    }
    if (!jedin(adresar_, KeyValues(adresar_[ADRESAR::jmeno]), ADRESAR::tags::jmeno)) {
        msg::varovani("Tato firma již byla zapsána!", kTitle);
        txtJmeno_->focus();
        return false;
    }
    // A mistyped id would find another firm in the registers, so it is asked about; the user may know better.
    if (const QString ico = adresar_[ADRESAR::ico].trimmed(); !ico.isEmpty() && !hasValidCheckDigit(ico)) {
        if (!msg::lanone("IČO " + ico + " nemá správnou kontrolní číslici. Přesto uložit?", false, kTitle)) {
            txtIco_->focus();
            return false;
        }
    }
    // A branch may share its firm's id, so a second firm of the same IČO is asked about rather than refused.
    if (const QString ico = adresar_[ADRESAR::ico].trimmed(); !ico.isEmpty()) {
        for (const auto& other : adresar_.database().rows<ADRESAR>().matching(ADRESAR::ico, ico)) {
            if (other[ADRESAR::id] == adresar_[ADRESAR::id])
                continue;
            if (!msg::lanone("IČO " + ico + " má již firma \"" + other[ADRESAR::jmeno].trimmed() +
                                 "\". Přesto zapsat další firmu se stejným IČO?",
                             false, kTitle)) {
                txtIco_->focus();
                return false;
            }
            break;
        }
    }
    return true;
}

bool frmAdresar::uloz(bool lBezValidace)
{
    // An evaluation that nobody touched stays byte for byte as it was stored.
    if (evaluationChanged_ && luloz()) {
        adresar_.set(ADRESAR::pozn, rtf_->toPlainText());
        adresar_.set(ADRESAR::poznrtf, writeRtf(*rtf_->document()));
    }
    if (!frmhlav::uloz(lBezValidace))
        return false;
    evaluationChanged_ = false;
    loadEvaluation();
    return true;
}

void frmAdresar::tisk()
{
    if (activePage() == kListPage)
        printReport({"Adresar", "Adresář firem", &adresar_});
    else
        printReport({.report = "Adr_kar", .title = "Vizitka firmy", .condition = ADRESAR::id == adresar_[ADRESAR::id]});
}

void frmAdresar::buton1()
{
    if (!isEnabled())
        return;
    dlg_stitky dialog;
    dialog.lnMedium = dlg_stitky::Medium::Labels;
    dialog.lcLabel = "Štítek 1 x 7 (105 x 42,4)";
    dialog.lcObalka = "Obálka A2";
    if (dialog.run())
        dialog.print(labelAddresses());
}

std::vector<PostalAddress> frmAdresar::labelAddresses() const
{
    std::vector<PostalAddress> addresses;
    if (activePage() == kListPage) {
        for (const Record& firm : adresar_)
            addresses.push_back(labelOf(firm));
    } else if (!adresar_.eof()) {
        addresses.push_back(labelOf(adresar_.record()));
    }
    return addresses;
}

void frmAdresar::countryLeft(AnyField field, AnyTag tag)
{
    if (!luloz() || isrun_uloz())
        return;
    const QString typed = adresar_.get<QString>(field);
    if (!typed.trimmed().isEmpty() && ciszemi_.seek(tag, KeyValues(typed))) {
        takeCountry(ciszemi_[CISZEMI::stat], ciszemi_[CISZEMI::kod2], ciszemi_[CISZEMI::telefon]);
        return;
    }
    pickCountry();
}

void frmAdresar::pickCountry()
{
    if (!luloz())
        return;
    prenosy oPrenosy;
    oPrenosy.row["cDejStat"] = adresar_[ADRESAR::stat];
    oPrenosy.row["cDejKod2"] = adresar_[ADRESAR::kod2];
    oApp.oSession->spustform("CisZemi", &oPrenosy);
    if (oPrenosy.lRet)
        takeCountry(oPrenosy.get<QString>("cZapisStat"), oPrenosy.get<QString>("cZapisKod2"),
                    oPrenosy.get<QString>("cZapisUto"));
}

void frmAdresar::takeCountry(const QString& stat, const QString& kod2, const QString& prefix)
{
    adresar_.set(ADRESAR::stat, stat);
    adresar_.set(ADRESAR::kod2, kod2);
    adresar_.set(ADRESAR::telefon, withDiallingPrefix(adresar_[ADRESAR::telefon], prefix));
    refresh();
}

void frmAdresar::findInRegisters()
{
    const bool editing = luloz();
    dlg_aresinfo dialog(AresRequest{adresar_[ADRESAR::ico].trimmed(), editing});
    if (!dialog.run() || !editing)
        return;
    const AresRow* entry = dialog.shownEntry();
    if (entry == nullptr)
        return;
    for (const auto& [field, value] : aresTakeOver(*entry))
        adresar_.Cursor::set(field, value);
    const DateTime now = Clock::now();
    adresar_.set(ADRESAR::autoakt, now);
    if (lpridanoh())
        adresar_.set(ADRESAR::autozav, now);
    refresh();
}

void frmAdresar::openWeb()
{
    const QString typed = adresar_[ADRESAR::internet];
    if (typed.trimmed().isEmpty()) {
        msg::info("Nezadali jste žádnou internetovou adresu!", "Spuštění webového prohlížeče");
        return;
    }
    sys_runexe(webAddress(typed));
}

void frmAdresar::startMail()
{
    const QString address = adresar_[ADRESAR::email];
    if (address.trimmed().isEmpty()) {
        msg::info("Nezadali jste žádnou E-mailovou adresu!", "Odeslání E-mailu");
        return;
    }
    sys_startmail({.to = address.trimmed()});
}

void frmAdresar::styleLinks()
{
    const bool links = !luloz() && uziconfig.lZibInternet();
    for (zibtxt* box : {txtInternet_, txtEmail_}) {
        QWidget& widget = *box->widget();
        QFont font = widget.font();
        font.setUnderline(links);
        widget.setFont(font);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Text, links ? QColor(Qt::blue) : QApplication::palette().color(QPalette::Text));
        widget.setPalette(palette);
        widget.setCursor(links ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
    txtInternet_->widget()->setToolTip(links ? "Otevření zadané stránky na Internetu."
                                             : "Internetovská adresa (www stránky firmy).");
    txtEmail_->widget()->setToolTip(links ? "Zapsání zprávy a odeslání e-mailu." : "E-mail adresa.");
}

void frmAdresar::pridejRtf()
{
    if (!luloz())
        return;
    if (lcPridej_.trimmed().isEmpty()) {
        statusMessage("Není co přidávat...", std::chrono::seconds(2));
        return;
    }
    const QString before = evaluationChanged_ ? writeRtf(*rtf_->document()) : adresar_[ADRESAR::poznrtf];
    const QString plain = evaluationChanged_ ? rtf_->toPlainText() : adresar_[ADRESAR::pozn];
    const QString after = appendToRtf(before, plain.trimmed().isEmpty(), rtf_preloz(lcPridej_.trimmed(), true));
    {
        const QSignalBlocker quiet(rtf_->document());
        readRtf(after, *rtf_->document());
    }
    evaluationChanged_ = true;
    adresar_.set(ADRESAR::pozn, rtf_->toPlainText());
    adresar_.set(ADRESAR::poznrtf, after);
    refresh();
}

bool frmAdresar::mayExportCard() const
{
    // An export, as the agenda's own are.
    return npravo() >= std::max(int(Access::Print), npravogdpr);
}

void frmAdresar::exportRtf()
{
    if (luloz() || adresar_.eof() || !mayExportCard())
        return;
    // The working folder of an open practice is its own folder, whatever the process was started in.
    const QString folder = joinPath(oApp.sys_datapath1, "EXPORTY");
    QDir().mkpath(folder);
    const auto chosen = chooseFileToSave("Jméno souboru:", folder, "RTF (*.rtf)");
    if (!chosen)
        return;
    const Record& firm = adresar_.record();
    const QByteArray card = businessCardRtf({.jmeno = firm[ADRESAR::jmeno],
                                             .ico = firm[ADRESAR::ico],
                                             .dic = firm[ADRESAR::dic],
                                             .ulice = firm[ADRESAR::ulice],
                                             .psc = postcodeWritten(firm[ADRESAR::psc], firm[ADRESAR::kod2]),
                                             .misto = firm[ADRESAR::misto],
                                             .telefon = firm[ADRESAR::telefon],
                                             .email = firm[ADRESAR::email],
                                             .internet = firm[ADRESAR::internet],
                                             .poznamka = firm[ADRESAR::poznamka],
                                             .poznrtf = firm[ADRESAR::poznrtf]});
    QSaveFile file(*chosen);
    if (!file.open(QIODevice::WriteOnly) || file.write(card) != card.size() || !file.commit()) {
        msg::varovani("Soubor " + *chosen + " se nepodařilo zapsat.", "Export do RTF souboru");
        return;
    }
    sys_runexe(*chosen);
}

} // namespace zepir
