#include "framework/firms/dlgoverlord.h"

#include "framework/config/failed_attempts.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/firms/firm_choice.h"
#include "platform/core/text.h"
#include "platform/crypto/random.h"
#include "platform/os/installation.h"

#include <QMessageAuthenticationCode>

namespace zepir {
namespace {

constexpr InstallationKey<QString> kServiceSecret{"security/serviceSecret"};
constexpr char kTitle[] = "Vstup do chtráněné části programu";

constexpr int kCodeDigits = 10;
constexpr qint64 kCodeRange = 10'000'000'000;

// docs/architecture.md shows the service staff how to work it out. Ten digits, and a new challenge after every
// wrong answer, leave nothing to guess at.
QString answerTo(const QString& challenge, const QString& secret)
{
    const QByteArray code =
        QMessageAuthenticationCode::hash(challenge.toLatin1(), secret.toUtf8(), QCryptographicHash::Sha256);
    return zeroPadded(code.toHex().left(15).toLongLong(nullptr, 16) % kCodeRange, kCodeDigits);
}

class dlgoverlord : public zibpdlg {
public:
    explicit dlgoverlord(const QString& secret) : zibpdlg("dlgoverlord", kTitle), secret_(secret)
    {
        body().display({}, [this] { return cOtazka.left(5) + '.' + cOtazka.mid(5); }).named("Zibtxtdotaz").chars(12);
        txtOdpoved = &body()
                          .field("Zadejte odpovídající kód :", typed_)
                          .named("Zibtxtodpoved")
                          .password()
                          .saveval(false)
                          .chars(14);
    }

private:
    bool accept() override
    {
        const FailedAttempts attempts(oApp.oAZumpa.get(), "servis", {});
        if (QString(typed_).remove(' ') == answerTo(cOtazka, secret_)) {
            attempts.succeeded();
            return true;
        }
        attempts.failed();
        cOtazka = newChallenge();
        txtOdpoved->setValue(QString());
        refresh();
        msg::vystraha("Tento kód není správný.", "Chyba!");
        return false;
    }

    static QString newChallenge() { return randomText(10, "123456789"); }

    const QString secret_;
    QString cOtazka = newChallenge();
    QString typed_;
    zibtxt* txtOdpoved;
};

} // namespace

std::unique_ptr<zibdlg> serviceAccessDialog()
{
    if (const QString secret = installation(kServiceSecret); !secret.isEmpty())
        return std::make_unique<dlgoverlord>(secret);
    msg::vystraha(
        QString("Servisní vstup není povolen (položka %1 v souboru installation.ini).").arg(kServiceSecret.name),
        kTitle);
    return nullptr;
}

bool askServiceAccess()
{
    const auto dialog = serviceAccessDialog();
    return dialog && dialog->run();
}

} // namespace zepir
