#include "platform/net/mail.h"

#include "platform/net/curl_transfer.h"
#include "platform/net/mime.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QBuffer>
#include <QDateTime>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace zepir {
namespace {

MimePart textPart(const QByteArray& subtype, QString text)
{
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    return {.type = "text/" + subtype + "; charset=utf-8", .body = text.replace(lineEnd, "\r\n").toUtf8()};
}

/// Throws `Failure` for a file that cannot be read.
MimePart filePart(const QString& path)
{
    return {.type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(),
            .body = readFile(path).orThrow()};
}

/// The file that a picture's address names on this computer; empty for one on the web or missing.
QString localPicture(const QString& address)
{
    const QUrl url(address);
    const QString path = url.isLocalFile() ? url.toLocalFile() : address;
    return url.isLocalFile() || isAbsolutePath(path) ? (fileExists(path) ? path : QString()) : QString();
}

/// The HTML with its pictures on this computer named by content ids, and those pictures, so that they travel with it.
std::pair<QString, std::vector<MimePart>> withPictures(QString html, const QString& logo)
{
    std::vector<MimePart> pictures;
    QHash<QString, QString> ids;
    if (fileExists(logo)) {
        pictures.push_back(filePart(logo));
        pictures.back().id = "logo";
    }
    static const QRegularExpression source(R"((<img\b[^>]*?\bsrc\s*=\s*)(["'])(.*?)\2)",
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype done = 0;
    for (auto found = source.globalMatch(html); found.hasNext();) {
        const QRegularExpressionMatch picture = found.next();
        const QString path = localPicture(picture.captured(3).trimmed());
        if (path.isEmpty())
            continue;
        if (!ids.contains(path)) {
            ids.insert(path, "obrazek" + QString::number(ids.size() + 1));
            pictures.push_back(filePart(path));
            pictures.back().id = ids[path].toLatin1();
        }
        result += html.mid(done, picture.capturedStart(3) - done) + "cid:" + ids[path];
        done = picture.capturedEnd(3);
    }
    return {result + html.mid(done), std::move(pictures)};
}

MimePart bodyOf(const Mail& mail)
{
    if (mail.htmlbody.isEmpty())
        return textPart("plain", mail.body);
    auto [text, pictures] = withPictures(mail.htmlbody, mail.logo);
    MimePart html = textPart("html", text);
    if (!pictures.empty()) {
        html = {.type = "multipart/related", .parts = {html}};
        html.parts.insert(html.parts.end(), pictures.begin(), pictures.end());
    }
    return {.type = "multipart/alternative", .parts = {textPart("plain", mail.body), html}};
}

Result<QByteArray> messageOf(const Mail& mail, std::vector<MimeHeader> headers)
{
    headers.insert(headers.begin(), {{"From", sys_normalize_email_address(mail.sender)},
                                     {"To", addressesIn(mail.to).join(", ")},
                                     {"Cc", addressesIn(mail.cc).join(", ")},
                                     {"Subject", mail.subject}});
    headers.insert(headers.end(), mail.headers.begin(), mail.headers.end());
    return attempt([&]() -> Result<QByteArray> {
        MimePart whole{.type = "multipart/mixed", .parts = {bodyOf(mail)}};
        for (const QString& path : mail.attachments) {
            if (fileExists(path))
                whole.parts.emplace_back(filePart(path)).fileName = fileNameOf(path);
        }
        return mimeMessage(headers, whole.parts.size() > 1 ? whole : whole.parts.front());
    });
}

QString urlOf(const SmtpAccount& account)
{
    QUrl url;
    url.setScheme(account.security == SmtpAccount::Security::Tls ? "smtps" : "smtp");
    url.setHost(account.host);
    url.setPort(account.port);
    return url.toString(QUrl::FullyEncoded);
}

std::size_t readMessage(char* target, std::size_t size, std::size_t count, void* message)
{
    return static_cast<QBuffer*>(message)->read(target, static_cast<qint64>(size * count));
}

/// Keeps the commands and replies; what answers a challenge of the login, and the login itself, are left out.
struct Dialogue {
    QByteArray* text;
    bool challenged = false;

    static int note(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        auto& dialogue = *static_cast<Dialogue*>(self);
        const QByteArray line(data, qsizetype(size));
        if (type == CURLINFO_HEADER_IN) {
            dialogue.challenged = line.startsWith("334");
            dialogue.text->append("< " + line);
        } else if (type == CURLINFO_HEADER_OUT) {
            const bool secret = dialogue.challenged || line.toUpper().startsWith("AUTH");
            dialogue.text->append("> " + (secret ? line.left(line.indexOf(' ') + 1).trimmed() + " ...\r\n" : line));
            dialogue.challenged = false;
        }
        return 0;
    }
};

} // namespace

QString sys_normalize_email_address(const QString& text)
{
    static const QRegularExpression bracketed("<([^<>]*)>");
    static const QRegularExpression foreign(R"([,;:/|()<>\x00-\x20])");
    const auto inside = bracketed.match(text);
    return (inside.hasMatch() ? inside.captured(1) : QString(text)).remove(foreign);
}

QStringList addressesIn(const QString& list)
{
    static const QRegularExpression quotedName(R"("[^"]*"(?=\s*<))");
    static const QRegularExpression separator("[,;]");
    QStringList addresses;
    for (const QString& piece : QString(list).remove(quotedName).split(separator)) {
        if (const QString address = sys_normalize_email_address(piece); !address.isEmpty())
            addresses << address;
    }
    return addresses;
}

Result<QByteArray> mailDraft(const Mail& mail)
{
    return messageOf(mail, {{"Bcc", addressesIn(mail.bcc).join(", ")}, {"X-Unsent", "1"}});
}

Status sendMail(const Mail& mail, const SmtpAccount& account, const QString& mailer, const NetConnection& connection,
                QByteArray* dialogue)
{
    const QString sender = sys_normalize_email_address(mail.sender);
    // The real time and zone, whatever the program's clock says: servers compare them with their own.
    const QString date = QDateTime::currentDateTime().toString(Qt::RFC2822Date);
    const QString id = QString("<%1@%2>").arg(QUuid::createUuid().toString(QUuid::Id128), sender.section('@', -1));
    Result<QByteArray> message = messageOf(mail, {{"Date", date}, {"Message-ID", id}, {"X-Mailer", mailer}});
    ZEPIR_TRY(message);
    QByteArrayList recipients;
    for (const QString& address : addressesIn(mail.to) + addressesIn(mail.cc) + addressesIn(mail.bcc))
        recipients << address.toUtf8();
    if (recipients.isEmpty())
        return Error{0, "Nevyplněna cílová adresa!"};

    QBuffer upload(&*message);
    upload.open(QIODevice::ReadOnly);
    CurlTransfer transfer(urlOf(account), "smtp,smtps", connection);
    // Without a chosen security STARTTLS is still taken where it is offered, and a password needs it.
    const bool logsIn = !account.authentication.isEmpty() && !account.user.isEmpty() && !account.password.isEmpty();
    // Whatever window built it, a mail that carries a file carries a document of the practice.
    const bool isConfidential = mail.confidential || !mail.attachments.isEmpty();
    const bool mayBePlain = account.security == SmtpAccount::Security::None && !logsIn && !isConfidential;
    transfer.set(CURLOPT_USE_SSL, long{mayBePlain ? CURLUSESSL_TRY : CURLUSESSL_ALL});
    if (logsIn) {
        transfer.setText(CURLOPT_LOGIN_OPTIONS, "AUTH=" + account.authentication);
        transfer.setText(CURLOPT_USERNAME, account.user);
        transfer.setText(CURLOPT_PASSWORD, account.password);
    }
    transfer.setText(CURLOPT_MAIL_FROM, sender);
    transfer.setList(CURLOPT_MAIL_RCPT, recipients);
    transfer.set(CURLOPT_UPLOAD, 1L);
    transfer.set(CURLOPT_INFILESIZE_LARGE, curl_off_t{upload.size()});
    transfer.set(CURLOPT_READFUNCTION, readMessage);
    transfer.set(CURLOPT_READDATA, &upload);
    Dialogue noted{dialogue};
    if (dialogue) {
        transfer.set(CURLOPT_DEBUGFUNCTION, Dialogue::note);
        transfer.set(CURLOPT_DEBUGDATA, &noted);
        transfer.set(CURLOPT_VERBOSE, 1L);
    }
    const Status sent = transfer.perform();
    if (!sent && sent.error().number == CURLE_USE_SSL_FAILED && account.security == SmtpAccount::Security::None) {
        if (!logsIn)
            return Error{sent.error().number, "Server " + account.host +
                                                  " nenabízí šifrované spojení (STARTTLS), a proto mu program email "
                                                  "s důvěrnými údaji nepošle: po síti by šel nezašifrovaný. Email "
                                                  "nebyl odeslán. Zvolte v nastavení SMTP zabezpečení, které server "
                                                  "podporuje."};
        return Error{sent.error().number, "Server " + account.host +
                                              " nenabízí šifrované spojení (STARTTLS), a proto mu program heslo "
                                              "nepošle: po síti by šlo nezašifrované. Email nebyl odeslán. Zvolte v "
                                              "nastavení SMTP zabezpečení, které server podporuje, nebo odesílejte "
                                              "bez přihlášení."};
    }
    return sent;
}

} // namespace zepir
