#include "framework/print/report_mail.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/pub.h"
#include "framework/context/settings.h"
#include "framework/print/mail/channels.h"
#include "framework/print/mail/mail_dialogs.h"
#include "framework/print/mail/mail_texts.h"
#include "framework/print/rendering.h"
#include "framework/print/templates.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/core/clock.h"
#include "platform/expr/parser.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/report/export.h"
#include "platform/zip/zip_writer.h"

#include <QDateTime>

namespace zepir {
namespace {

dlgprubeh::Kind kindOf(const QString& kind)
{
    if (equalsNoCase(kind, "COPY"))
        return dlgprubeh::Kind::COPY;
    return equalsNoCase(kind, "MOVE") ? dlgprubeh::Kind::MOVE : dlgprubeh::Kind::DELETE;
}

QString stamp()
{
    const DateTime now = Clock::now();
    return now.date().toString("yyyyMMdd") + '-' + now.time().toString("hhmmss");
}

/// The catalogue's alternative, when the settings want the new look.
QString withAlternative(const QString& report)
{
    const QString alternative = as<QString>(zjistinazev(report, 8));
    return aplconfig.lZibNovyVzhled() && !alternative.isEmpty() ? alternative : report;
}

/// The user's favourite template of the report, else the shipped one; nothing after a word.
std::optional<ReportTemplate> workingTemplate(const QString& report)
{
    const std::optional<custemplates> chain = custemplates::create(report, TemplateType::Report);
    return chain ? chain->dejreport() : std::nullopt;
}

/// Renders the working template into a PDF. False after a word.
bool renderPdf(const ReportTemplate& working, const QString& condition, const QString& title, ReportData data,
               const ReportAudience& audience, const QString& path)
{
    if (!condition.trimmed().isEmpty()) {
        const Result<Expr> parsed = parseExpr(condition);
        if (!parsed) {
            msg::chyba(parsed.error().text, false, "Chyba!");
            return false;
        }
        data.condition = *parsed;
    }
    std::ignore = eraseFile(path);
    Result<Document> document = renderReport(working, data, title, audience);
    // Nothing to print is no failure: the user hears it as the print dialog tells it.
    if (document && document->pages.empty()) {
        msg::info("Bohužel, sestava neobsahuje ani jednu stránku.", "Prázdná sestava");
        return false;
    }
    Status written = document ? exportDocument(*document, DocumentFormat::Pdf, path) : Status(document.error());
    if (!written && !written.error().answered)
        msg::varovani("Sestavu se nepodařilo vytvořit.\n" + written.error().text, "Chyba!");
    return written.ok();
}

QString userName()
{
    return oApp.cUzivatelNaz.trimmed().isEmpty() ? oApp.cUzivatel.trimmed() : oApp.cUzivatelNaz.trimmed();
}

QString practiceSetting(const char* name)
{
    return as<QString>(oApp.oFConfig.find(name).value_or(QString())).trimmed();
}

} // namespace

Value zjistinazev(const QString& report, int what)
{
    const std::optional<CatalogueRow> row = shippedTemplates().zjistinazev(report.trimmed().toUpper());
    switch (what) {
    case 2:
        return row ? row->Podminka : QString();
    case 3:
        return row ? row->InitSelect : QString();
    case 4:
        return row ? row->Export : 0;
    case 5:
        return false;
    case 7:
        return row && row->wholepage;
    case 6:
        return QString();
    case 8:
        return row ? row->alt_report.trimmed() : QString();
    case 9:
        return row && row->zurnal;
    default:
        return row ? row->Nazev : QString();
    }
}

dlg_export_report::dlg_export_report(const QString& kind)
    : dlgprubeh(kindOf(kind), {}), audience_(ReportAudience::ofCaller())
{
}

bool dlg_export_report::vypocet()
{
    setMessage(cZprava);
    const QString report = withAlternative(cSestava);
    const QString path = privateTempFolder() + stamp() + ".PDF";
    const std::optional<ReportTemplate> working = workingTemplate(report);
    const bool made = working &&
                      renderPdf(*working, cPodminka, cKomentar, {cursor, {}, {}, cursors}, audience_, path) &&
                      fileExists(path);
    cExportFileName = made ? path : QString();
    if (!made)
        hide();
    return made;
}

dlg_sendemail::dlg_sendemail(const QString& kind, const QString& attachments, bool JenPDF, const QString& PrefixJmena)
    : dlgprubeh(kindOf(kind), {}), addition_attach(attachments), JenPDF(JenPDF), PrefixJmena(PrefixJmena),
      audience_(ReportAudience::ofCaller())
{
}

QString reportExportFolder()
{
    const QString configured = firconfig.cZibRepExpAdr().trimmed();
    if (!configured.isEmpty() && configured != "\"\"" && folderExists(configured))
        return withSlash(configured);
    const QString folder = withSlash(joinPath(oApp.sys_datapath1, "exporty"));
    if (folderExists(folder))
        return folder;
    if (!makeFolder(folder)) {
        msg::varovani("Nepodařilo se založit složku " + folder + "!", "Problém s exportem");
        return withSlash(oApp.sys_datapath1);
    }
    firconfig.cZibRepExpAdr.save(folder).orThrow();
    return folder;
}

bool dlg_sendemail::vypocet()
{
    const bool journal = as<bool>(zjistinazev(cSestava, 9));
    const QString report = withAlternative(cSestava);
    QString recipient;
    if (!JenPDF) {
        if (!uziconfig.lZibInternet()) {
            hide();
            msg::chyba("Nemáte v konfiguraci povolen přístup na Internet!", false, "Chyba");
            return false;
        }
        recipient = oApp.oPub.get(publics::cExportEmailAddress).trimmed();
        if (recipient.isEmpty() && !dlgemail(&recipient).run()) {
            hide();
            return false;
        }
    }
    // A run that stops at its template leaves the caller's recipient for the next one.
    const std::optional<ReportTemplate> working = workingTemplate(report);
    if (!working) {
        hide();
        return false;
    }
    const QString folder = reportExportFolder();
    const QString rendered = privateTempFolder() + uniqueName() + ".PDF";
    if (renderPdf(*working, cPodminka, cKomentar, {}, audience_, rendered) && fileExists(rendered)) {
        const QString target =
            joinPath(folder, (PrefixJmena.isEmpty() ? QString() : PrefixJmena + '_') + stamp() + ".PDF");
        if (!folderExists(folder)) {
            msg::chyba("Nepodařilo se najít složku " + folder + "!", false, "Chyba při uložení sestavy do souboru");
        } else {
            const Status copied = copyFile(rendered, target);
            std::ignore = eraseFile(rendered);
            if (copied) {
                PDFFile = target;
                if (!JenPDF)
                    mail(target, recipient);
            }
            if (journal)
                zapisakci(cKomentar + " - odeslání emailem");
        }
    }
    oApp.oPub.set(publics::cExportEmailAddress, {});
    hide();
    return true;
}

void dlg_sendemail::mail(const QString& pdf, const QString& recipient)
{
    QStringList attachments{pdf};
    for (const QString& line : addition_attach.split('\n')) {
        if (!line.trimmed().isEmpty())
            attachments << line.trimmed();
    }
    if (!lcEncPwd.isEmpty()) {
        // Packed straight from the files, so no plain copy is left behind.
        const QString archive = privateTempFolder() + (lcZipName.isEmpty() ? "zib_" + stamp() : lcZipName) + ".zip";
        std::vector<ZipSource> sources;
        for (const QString& file : attachments)
            sources.push_back({file, fileNameOf(file)});
        std::ignore = eraseFile(archive);
        if (const Status packed = writeZip(archive, sources, {.password = lcEncPwd}); !packed) {
            // A mail that was to be enciphered does not go out in the clear.
            msg::varovani("Nepodařilo se vytvořit zašifrovaný .ZIP soubor! (A2)\nEmail nebyl odeslán.", "Pozor!");
            return;
        }
        attachments = {archive};
    }

    const QString name = userName();
    // A document of the practice is confidential: it goes only over an enciphered connection.
    Mail message{.sender = uziconfig.cZibEmail().trimmed(),
                 .to = recipient,
                 .subject = cKomentar,
                 .attachments = attachments,
                 .confidential = true};
    message.body = !cText.isEmpty() ? cText
                                    : QString("Doklad je připojen k tomuto emailu jako příloha.\r\n\r\nPřeji pěkný "
                                              "den.\r\n\r\n%1\r\n%2\r\n%3\r\n")
                                          .arg(name, practiceSetting("cZibFirma"), practiceSetting("cZibFirma2"));
    message.htmlbody = !cHtmlBody.isEmpty()
                           ? cHtmlBody
                           : "<html><body><h4>Doklad je připojen k tomuto emailu jako příloha</h4><p><strong>Přeji "
                             "pěkný den.</strong></p><p>" +
                                 name.toHtmlEscaped() + "</p><p>" + practiceSetting("cZibFirma").toHtmlEscaped() +
                                 "</p><p>" + practiceSetting("cZibFirma2").toHtmlEscaped() + "</p></body></html>";
    const auto prepared = [this] {
        setMessage("Příprava emailu dokončena.");
        msg::info(QString("Email s přílohou '%1' připraven k odeslání.").arg(cKomentar), "Příprava emailu");
        odeslano = true;
    };
    switch (static_cast<MailChannel>(uziconfig.iZibMailing())) {
    case MailChannel::MailProgram:
    case MailChannel::Outlook: {
        message.htmlbody.remove("{SEM-PATRI-POZNAMKA}");
        const Status drafted = sys_sendmail_mapi(message);
        if (drafted)
            return prepared();
        setMessage("Příprava emailu nebyla dokončena.");
        const bool isMapi = uziconfig.iZibMailing() == int(MailChannel::MailProgram);
        msg::chyba(QString("Email s přílohou '%1' neodeslán.").arg(cKomentar) +
                       (isMapi ? "  \n\nDůvod:\n" + drafted.error().text : QString()),
                   false, "Chyba při přípravě emailu");
        return;
    }
    case MailChannel::Smtp:
        if (uziconfig.lZibEmailHtml())
            message.body.clear();
        if (!completeMail(message))
            return;
        message.htmlbody.replace("{SEM-PATRI-POZNAMKA}", message.body.toHtmlEscaped().replace('\n', "<br />"));
        if (uziconfig.lZibEmailHtml() && !message.body.isEmpty())
            message.body = dej_text_email_body(dej_texty_email(), message.body);
        if (!sys_sendmail_smtp(message))
            return;
        msg::info("E-mail úspěšně odeslán.", "Úspěch!");
        odeslano = true;
        return;
    }
}

} // namespace zepir
