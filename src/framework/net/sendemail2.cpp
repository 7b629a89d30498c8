#include "framework/net/sendemail2.h"

#include "framework/print/report_mail.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/pub.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/net/record_pickers.h"
#include "framework/print/catalogue.h"
#include "framework/print/mail/channels.h"
#include "framework/print/rendering.h"
#include "framework/print/templates.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "platform/core/clock.h"
#include "platform/expr/parser.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/report/export.h"
#include "platform/table/cursor.h"

#include <QScopeGuard>

namespace zepir {
namespace {

constexpr int kSquares = 47;
constexpr int kSmtp = 2;

QString userName()
{
    return oApp.cUzivatelNaz.isEmpty() ? oApp.cUzivatel : oApp.cUzivatelNaz;
}

QString defaultText()
{
    return QStringList{"Doklad je připojen k tomuto emailu jako příloha.",
                       "",
                       "Přeji pěkný den.",
                       "",
                       userName(),
                       firconfig.cZibFirma(),
                       firconfig.cZibFirma2()}
        .join("\r\n");
}

QString defaultHtml()
{
    const auto paragraph = [](const QString& text) { return "<p>" + text.toHtmlEscaped() + "</p>"; };
    return "<html><body><h4>Doklad je připojen k tomuto emailu jako příloha</h4><p><strong>Přeji pěkný den.</strong>"
           "</p>" +
           paragraph(userName()) + paragraph(firconfig.cZibFirma()) + paragraph(firconfig.cZibFirma2()) +
           "</body></html>";
}

/// "20250405-083000"
QString stampOf(const DateTime& now)
{
    return now.date().toString("yyyyMMdd") + '-' + now.time().toString("HHmmss");
}

/// Saved names have a resolution of a second, so a later one of the same second is numbered.
QString freeName(const QString& folder, const QString& stem)
{
    QString name = stem + ".PDF";
    for (int number = 2; fileExists(joinPath(folder, name)); ++number)
        name = stem + '_' + QString::number(number) + ".PDF";
    return joinPath(folder, name);
}

} // namespace

sendemail2::sendemail2()
{
    reset();
}

void sendemail2::reset()
{
    cSestava.clear();
    cPodminka.clear();
    cKomentar.clear();
    cText = defaultText_;
    cHtmlBody = defaultHtml_;
    Addition_Attach.clear();
    lcEncPwd.clear();
    lcZipName.clear();
    PrefixJmena.clear();
    PDFFile.clear();
    Odeslano = false;
    oApp.oPub.set(publics::cExportEmailAddress, {});
}

void sendemail2::start(Cursor& documents, Cursor& candidates, const Method& method)
{
    if (uziconfig.iZibMailing() != kSmtp)
        return msg::vystraha("Hromadné odesílaní e-mailu je implementováno pouze při použití volby SMTP v nastavení "
                             "uživatelské konfigurace!");
    if (!uziconfig.lZibInternet())
        return void(msg::chyba("Nemáte v konfiguraci povolen přístup na Internet!"));
    if (candidates.count() == 0)
        return msg::info("Nebylo nalezeno nic k odeslání.");
    audience_ = ReportAudience::ofCaller();
    const RecNo remembered = documents.recno();
    defaultText_.clear();
    defaultHtml_.clear();
    {
        dlg_vybrec picker(candidates, false);
        if (!picker.run())
            return;
    }
    std::vector<int> marked;
    for (bool more = candidates.first(); more; more = candidates.next()) {
        if (candidates.get<bool>(0))
            marked.push_back(candidates.get<int>("Id"));
    }
    documents_ = &documents;
    int sent = 0;
    {
        dlgprubeh progress(dlgprubeh::Kind::MOVE, "Probíhá odesílání e-mailu. Čekejte ...");
        progress.addBar(kSquares);
        const int total = int(marked.size());
        int counter = 0;
        for (const int id : marked) {
            if (!documents.seek("Id", {id}))
                continue;
            ++counter;
            progress.setStep(counter * kSquares / total);
            progress.setMessage(QString("%1 / %2").arg(counter).arg(total));
            // Nothing of the document before may reach this one: not its recipient, attachments or password.
            reset();
            method(*this);
            sent += Odeslano;
        }
    }
    if (remembered != 0)
        documents.goTo(remembered);
    documents_ = nullptr;
    if (marked.empty())
        msg::info("Nebylo vybráno nic k odeslání.");
    else // how many went, as a mail refused by the server would otherwise pass for sent
        msg::info(QString("Hromadné odesílaní e-mailu bylo dokončeno.\nOdesláno %1 z %2 dokladů.")
                      .arg(sent)
                      .arg(marked.size()));
}

QString sendemail2::savePdf(const QString& report, const QString& folder, const QString& stamp, bool& prepared)
{
    prepared = false;
    const std::optional<custemplates> templates = custemplates::create(report);
    const std::optional<ReportTemplate> working = templates ? templates->dejreport() : std::nullopt;
    if (!working)
        return {};
    prepared = true;
    ReportData data;
    if (documents_)
        data.cursors.push_back(documents_);
    if (!cPodminka.trimmed().isEmpty()) {
        const Result<Expr> condition = parseExpr(cPodminka);
        if (!condition) {
            msg::chyba(condition.error().text);
            return {};
        }
        data.condition = *condition;
    }
    const Result<Document> document = renderReport(*working, data, report, audience_, cKomentar);
    if (!document)
        return {};
    const QString temporary = privateTempFolder() + uniqueName() + ".PDF";
    std::ignore = eraseFile(temporary);
    if (const Status exported = exportDocument(*document, DocumentFormat::Pdf, temporary); !exported) {
        msg::vystraha(exported.error().text, "Chyba!");
        return {};
    }
    if (!folderExists(folder)) {
        std::ignore = eraseFile(temporary);
        msg::chyba("Nepodařilo se najít složku " + folder + "!", false, "Chyba při uložení sestavy do souboru");
        return {};
    }
    const QString target = freeName(folder, PrefixJmena.isEmpty() ? stamp : PrefixJmena + '_' + stamp);
    const Status copied = copyFile(temporary, target);
    std::ignore = eraseFile(temporary);
    return copied ? target : QString();
}

QStringList sendemail2::archived(const QStringList& attachments, const QString& stamp, QStringList& temporary) const
{
    const QString folder = withSlash(privateTempFolder() + uniqueName());
    if (!makeFolder(folder)) {
        msg::vystraha("Nepodařilo se vytvořit zašifrovaný .ZIP soubor! (A1)", "Pozor!");
        return {};
    }
    temporary << folder;
    for (const QString& file : attachments)
        std::ignore = copyFile(file, folder + fileNameOf(file));
    const QString archive = privateTempFolder() + (lcZipName.isEmpty() ? "zib_" + stamp : lcZipName) + ".zip";
    std::ignore = eraseFile(archive);
    temporary << archive;
    if (!dlgbackup("Archivace").zip(folder, archive, lcEncPwd)) {
        msg::vystraha("Nepodařilo se vytvořit zašifrovaný .ZIP soubor! (A2)", "Pozor!");
        return {};
    }
    return {archive};
}

bool sendemail2::vypocet()
{
    const QString recipient = oApp.oPub.get(publics::cExportEmailAddress).trimmed();
    if (recipient.isEmpty())
        return false;
    QString report = cSestava;
    if (aplconfig.lZibNovyVzhled()) {
        if (const std::optional<CatalogueRow> row = shippedTemplates().zjistinazev(report.toUpper());
            row && !row->alt_report.isEmpty())
            report = row->alt_report;
    }
    const QString stamp = stampOf(Clock::now());
    const QString folder = reportExportFolder();
    // Only a missing address or template is a false result; every later failure has shown its message.
    bool prepared = false;
    PDFFile = savePdf(report, folder, stamp, prepared);
    if (PDFFile.isEmpty())
        return prepared;
    QStringList attachments{PDFFile};
    for (const QString& line : Addition_Attach.split('\n')) {
        if (!line.trimmed().isEmpty())
            attachments << line.trimmed();
    }
    QStringList temporary;
    // The plain copies and the archive go whatever happens.
    const auto cleanUp = qScopeGuard([&temporary] {
        for (const QString& path : temporary)
            std::ignore = path.endsWith('/') ? removeFolder(path) : eraseFile(path);
    });
    if (!lcEncPwd.isEmpty()) {
        attachments = archived(attachments, stamp, temporary);
        if (attachments.isEmpty())
            return true;
    }
    if (cText.isEmpty())
        cText = defaultText_ = defaultText();
    if (cHtmlBody.isEmpty())
        cHtmlBody = defaultHtml_ = defaultHtml();
    const bool html = uziconfig.lZibEmailHtml();
    Mail mail{.sender = uziconfig.cZibEmail(),
              .to = recipient,
              .bcc = uziconfig.lZibSelfSend() ? uziconfig.cZibEmail() : QString(),
              .subject = cKomentar,
              .body = html ? QString() : cText,
              .htmlbody = html ? QString(cHtmlBody).remove("{SEM-PATRI-POZNAMKA}") : QString(),
              .attachments = attachments,
              .confidential = true};
    if (uziconfig.iZibMailing() == kSmtp && sys_sendmail_smtp(mail))
        Odeslano = true;
    return true;
}

} // namespace zepir
