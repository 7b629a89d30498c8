#include "framework/print/mail/sendmail.h"

#include "framework/context/status.h"
#include "framework/sys/web.h"
#include "platform/net/mail.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"

#include <QApplication>
#include <QWidget>

namespace zepir {
namespace {

constexpr InstallationKey<QStringList> kMakersContact{"makers/contact"};

/// Freezes the drawing of the main window while the mail goes.
class FrozenDrawing {
public:
    FrozenDrawing() : window_(QApplication::activeWindow())
    {
        if (window_)
            window_->setUpdatesEnabled(false);
    }
    ~FrozenDrawing()
    {
        if (window_)
            window_->setUpdatesEnabled(true);
    }
    Q_DISABLE_COPY_MOVE(FrozenDrawing)

private:
    QPointer<QWidget> window_;
};

} // namespace

sendmail::sendmail(const QString& programFolder) : folder_(programFolder) {}

int sendmail::send(const QString& subject, const QString& textFile, const QString& attachment, const QString& recipient,
                   const QString& sender, const QString& server, const QString& organisation, const QString& log)
{
    if (!dllok)
        return kNoLibrary;
    if (subject.isEmpty())
        return kNoSubject;
    if (textFile.isEmpty())
        return kNoTextFile;
    if (recipient.isEmpty())
        return kNoRecipient;
    if (sender.isEmpty())
        return kNoSender;
    if (server.isEmpty())
        return kNoServer;
    // Each value stays a value of its own, so that a subject cannot add a recipient.
    Mail mail{.sender = sender, .to = recipient, .subject = subject};
    const Result<QByteArray> body = readFile(textFile);
    if (!body)
        return 1;
    mail.body = QString::fromLocal8Bit(*body);
    if (!attachment.isEmpty())
        mail.attachments << attachment;
    mail.headers.push_back({"X-INFO", "Odeslano knihovnou BLAT.DLL"});
    if (!organisation.isEmpty())
        mail.headers.push_back({"Organization", installation(kMakersContact).join(", ")});
    SmtpAccount account{.host = server.section(':', 0, 0)};
    if (server.contains(':'))
        account.port = server.section(':', 1).toInt();
    QByteArray dialogue;
    Status sent;
    {
        const WaitWindow wait("Prosím čekejte ... probíhá odesílání emailu ...");
        const FrozenDrawing frozen;
        sent = sendMail(mail, account, "NEXO", configuredConnection(), log.isEmpty() ? nullptr : &dialogue);
    }
    if (!log.isEmpty()) {
        if (!sent)
            dialogue += sent.error().text.toUtf8() + "\r\n";
        std::ignore = writeFile(log, dialogue);
    }
    return sent ? 0 : 1;
}

} // namespace zepir
