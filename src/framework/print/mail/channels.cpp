#include "framework/print/mail/channels.h"

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/print/mail/mail_dialogs.h"
#include "framework/sys/passwords.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/shell.h"
#include "platform/os/temp.h"
#include "platform/widgets/notice.h"

namespace zepir {
namespace {

constexpr char kMailer[] = "NEXO, ORMELA (ChilKatSoft library)";
constexpr char kSendingFailed[] = "Chyba při odeslání emailu";

bool hasRecipient(const Mail& mail)
{
    return !isBlank(mail.to + mail.cc + mail.bcc);
}

Mail asTheUserWantsIt(Mail mail)
{
    if (!uziconfig.lZibEmailHtml())
        mail.htmlbody.clear();
    return mail;
}

Status openDraft(const Mail& mail)
{
    const Result<QByteArray> draft = mailDraft(asTheUserWantsIt(mail));
    ZEPIR_TRY(draft);
    const QString path = privateTempFolder() + uniqueName() + ".eml";
    ZEPIR_TRY(writeFile(path, *draft));
    if (openDocument(path))
        return {};
    std::ignore = eraseFile(path);
    return Error{0, "Nemohu spustit poštovní program."};
}

void reportNotSent(const Error& error)
{
    msg::chyba("Email neodeslán.  \r\nDůvod:\r\n" + error.text, true, kSendingFailed);
}

/// The user's and the application's settings have the same keys, and are never mixed.
SmtpAccount accountOf(const auto& level)
{
    static const QStringList methods{"", "", "LOGIN", "PLAIN", "CRAM-MD5", "NTLM"};
    SmtpAccount account{.host = level.cZibSmtpServer().trimmed(),
                        .authentication = methods.value(level.iZibSmtpAuth()),
                        .user = level.cZibSmtpUser().trimmed(),
                        .password = sys_decrypt_string(level.cZibSmtpPwd())};
    const int security = level.iZibSmtpConn();
    if (security == 2 || security == 3)
        account.security = security == 2 ? SmtpAccount::Security::StartTls : SmtpAccount::Security::Tls;
    // The settings dialog lets a port be typed for every security choice, so a typed one is used without security too.
    const int usual = security == 2 ? 587 : security == 3 ? 465 : 25;
    account.port = level.iZibSmtpPort() != 0 ? level.iZibSmtpPort() : usual;
    return account;
}

Status deliver(const Mail& mail, const SmtpAccount& account)
{
    const WaitWindow waiting("Odesílám email ...");
    return sendMail(asTheUserWantsIt(mail), account, kMailer);
}

} // namespace

bool mayUseInternet()
{
    if (!uziconfig.lZibInternet())
        msg::chybacislo("Nemáte v konfiguraci povolen přístup na Internet!");
    return uziconfig.lZibInternet();
}

bool sys_startmail(Mail mail)
{
    if (!mayUseInternet())
        return false;
    if (mail.sender.isEmpty())
        mail.sender = uziconfig.cZibEmail();
    switch (static_cast<MailChannel>(uziconfig.iZibMailing())) {
    case MailChannel::MailProgram:
        if (const Status drafted = sys_sendmail_mapi(mail); !drafted) {
            reportNotSent(drafted.error());
            return false;
        }
        msg::info("Email připraven k odeslání.", "Odeslání emailu");
        return true;
    case MailChannel::Smtp:
        if (!completeMail(mail) || !sys_sendmail_smtp(mail))
            return false;
        msg::info("Email odeslán úspěšně.", "Úspěch!");
        return true;
    case MailChannel::Outlook:
        return sys_sendmail_com(mail);
    }
    return false; // an unknown channel hands nothing over, which is no success
}

Status sys_sendmail_mapi(const Mail& mail)
{
    if (!hasRecipient(mail))
        return Error{0, "Nevyplněna cílová adresa!"};
    return openDraft(mail);
}

bool sys_sendmail_com(const Mail& mail)
{
    const Status drafted = openDraft(mail);
    if (!drafted)
        reportNotSent(drafted.error());
    return drafted.ok();
}

bool sys_sendmail_smtp(const Mail& mail)
{
    const auto refuse = [](const QString& text) {
        msg::fatalchyba(text, "Bohužel!");
        return false;
    };
    if (isBlank(mail.sender))
        return refuse("CHYBA! Nelze odesílat emaily, když není uveden odesílatel mailu.");
    if (!hasRecipient(mail))
        return refuse("CHYBA! Nelze odesílat emaily, když není uvedena cílová adresa.");
    const SmtpAccount account = isBlank(uziconfig.cZibSmtpServer()) ? accountOf(aplconfig) : accountOf(uziconfig);
    if (account.host.isEmpty())
        return refuse("Pro odesílání emailu musíte mít nakonfigurován SMTP server.");

    const Status sent = deliver(mail, account);
    if (!sent) {
        msg::fatalchyba("Došlo k chybě při odesílání emailu!", "Chyba.");
        dlg_error_detail(sent.error().text).run();
    }
    return sent.ok();
}

bool completeMail(Mail& mail)
{
    const QString self = mail.sender;
    frmnewmail window(mail);
    if (!window.run())
        return false;
    mail = window.mail;
    mail.bcc = joinFilled({mail.bcc, uziconfig.lZibSelfSend() ? self : QString()}, ", ");
    return true;
}

} // namespace zepir
