#include "framework/print/mail/document_mail.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/print/mail/channels.h"
#include "framework/sys/practice_picture.h"
#include "platform/os/files.h"

#include <QFile>
#include <QRegularExpression>

namespace zepir {
namespace {

const NoCaseMap<QString> kColours{{"cervena", "#b3261e"}, {"fialova", "#6d4a9c"}, {"hneda", "#7b5534"},
                                  {"modra", "#1b6ab3"},   {"seda", "#5d6875"},    {"zelena", "#2e7d46"},
                                  {"oranzova", "#d9730d"}};

QString practiceSetting(const char* name)
{
    return as<QString>(oApp.oFConfig.find(name).value_or(QString())).trimmed();
}

QString logoFile()
{
    const QString logo = practicePicture(practiceSetting("cZibLogo"));
    return uziconfig.lZibEmailLogo() && fileExists(logo) ? logo : QString();
}

QString asHtml(const QString& text)
{
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    return text.toHtmlEscaped().replace(lineEnd, "<br />");
}

/// In one pass, so that a text that looks like a marker stays a text.
QString filled(const QString& letter, const NoCaseMap<QString>& values)
{
    static const QRegularExpression marker(R"(\{([A-Z1-5-]+)\})");
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& found : marker.globalMatch(letter)) {
        html += letter.sliced(done, found.capturedStart() - done) + values.at(found.captured(1));
        done = found.capturedEnd();
    }
    return html + letter.sliced(done);
}

void writeBodies(Mail& mail, const MailTexts& parts, const QString& note)
{
    mail.body = dej_text_email_body(parts, note);
    mail.logo = logoFile();
    mail.htmlbody = htmlMailBody(parts, note, !mail.logo.isEmpty());
}

bool sendBySmtp(Mail mail, const MailTexts& parts)
{
    // With an HTML letter, what the user types is only a note in it.
    if (uziconfig.lZibEmailHtml())
        mail.body.clear();
    if (!completeMail(mail))
        return false;
    if (uziconfig.lZibEmailHtml())
        writeBodies(mail, parts, QString(mail.body));
    if (!sys_sendmail_smtp(mail))
        return false;
    msg::info("E-mail úspěšně odeslán.", "Úspěch!");
    return true;
}

bool send(const Mail& mail, const MailTexts& parts)
{
    const auto refuse = [](const QString& reason) {
        msg::chyba("Email neodeslán z důvodu :\r\r" + reason, true, "Chyba při odeslání emailu");
        return false;
    };
    switch (static_cast<MailChannel>(uziconfig.iZibMailing())) {
    case MailChannel::MailProgram:
        if (const Status drafted = sys_sendmail_mapi(mail); !drafted)
            return refuse(drafted.error().text);
        msg::info("Email připraven k odeslání.", "Odeslání emailu");
        return true;
    case MailChannel::Smtp:
        return sendBySmtp(mail, parts);
    case MailChannel::Outlook:
        return sys_sendmail_com(mail);
    }
    return refuse("V konfiguraci není určen způsob odesílání emailů.");
}

} // namespace

QString htmlMailBody(const MailTexts& parts, const QString& note, bool withLogo)
{
    const auto colour = kColours.find(uziconfig.cZibEmailBarva());
    const QString web = practiceSetting("cZibInternet").toHtmlEscaped();
    const QString logo =
        "<td width=\"200\"><a href=\"http://" + web +
        "\"><img src=\"cid:logo\" alt=\"\" height=\"76\" style=\"max-height:76px;width:auto\"></a></td>";
    NoCaseMap<QString> values{{"BARVA", colour != kColours.end() ? colour->second : "#07ae8a"},
                              {"WEB", web},
                              {"LOGO", withLogo ? logo : QString()},
                              {"SEM-PATRI-POZNAMKA", asHtml(note)}};
    for (std::size_t i = 0; i < parts.size(); ++i)
        values[QString("TEXT%1").arg(i + 1)] = asHtml(parts[i]);
    QFile letter(":/data/mail/letter.html");
    letter.open(QIODevice::ReadOnly);
    return filled(QString::fromUtf8(letter.readAll()), values);
}

bool mailDocument(const QString& file, const QString& recipient, const QString& subject, const QStringList& attached)
{
    if (!mayUseInternet())
        return false;
    const MailTexts parts = dej_texty_email();
    Mail mail{.sender = uziconfig.cZibEmail().trimmed(),
              .to = recipient,
              .subject = subject,
              .attachments = QStringList{file} + attached,
              // A printed document is a patient's record more often than not, so it never goes in the clear.
              .confidential = true};
    writeBodies(mail, parts, {});
    const bool sent = send(mail, parts);
    if (sent && oApp.oPub.has(publics::lEmailSent))
        oApp.oPub.set(publics::lEmailSent, true);
    return sent;
}

} // namespace zepir
