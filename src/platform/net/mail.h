#pragma once

#include "platform/core/error.h"
#include "platform/net/connection.h"
#include "platform/net/mime.h"

#include <QStringList>

namespace zepir {

struct Mail {
    QString sender;
    QString to; ///< like the copies, any number of addresses, separated by commas or semicolons
    QString cc;
    QString bcc;
    QString subject;
    QString body;
    QString htmlbody;                     ///< when not empty, sent beside the plain body with the pictures that
                                          ///< it shows from files of this computer
    QString logo;                         ///< the file of the picture that the HTML shows as `cid:logo`
    QStringList attachments;              ///< files; those that do not exist are left out
    std::vector<MimeHeader> headers = {}; ///< further lines of the header
    bool confidential = false; ///< never sent in the clear, even where the account chose no security; nor is a mail
                               ///< with attachments
};

/// One bare address: what stands in angle brackets, or else the text without separators, brackets and blanks. A
/// display name is dropped rather than glued to the address, which would make it another one.
QString sys_normalize_email_address(const QString& text);
/// The bare addresses of a list.
QStringList addressesIn(const QString& list);

/// The message as a draft (`.eml`) that a mail program opens for editing.
Result<QByteArray> mailDraft(const Mail& mail);

struct SmtpAccount {
    enum class Security { None, StartTls, Tls };

    QString host;
    int port = 25;
    Security security = Security::None;
    QString authentication; ///< "LOGIN", "PLAIN", "CRAM-MD5" or "NTLM"; empty for none
    QString user;
    QString password;
};

/// Succeeds only when the server has taken the mail for every recipient. A secured account never falls back to plain;
/// an account without security takes STARTTLS where the server offers it, and sends its password through nothing else.
/// `dialogue` gets the commands and replies, without the login's.
Status sendMail(const Mail& mail, const SmtpAccount& account, const QString& mailer,
                const NetConnection& connection = {}, QByteArray* dialogue = nullptr);

} // namespace zepir
