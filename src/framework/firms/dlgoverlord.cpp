#include "framework/firms/dlgoverlord.h"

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

// docs/architecture.md shows the service staff how to work it out.
QString answerTo(const QString& challenge, const QString& secret)
{
    const QByteArray code =
        QMessageAuthenticationCode::hash(challenge.toLatin1(), secret.toUtf8(), QCryptographicHash::Sha256);
    return zeroPadded(code.left(4).toHex().toUInt(nullptr, 16) % 10000, 4);
}

class dlgoverlord : public zibpdlg {
public:
    explicit dlgoverlord(const QString& secret) : zibpdlg("dlgoverlord", kTitle), expected_(answerTo(cOtazka, secret))
    {
        body().display({}, [this] { return cOtazka.left(5) + '.' + cOtazka.mid(5); }).named("Zibtxtdotaz").chars(12);
        body().field("Zadejte odpovídající kód :", typed_).named("Zibtxtodpoved").password().saveval(false).chars(12);
    }

private:
    bool accept() override
    {
        const bool right = typed_.trimmed() == expected_;
        if (!right)
            msg::vystraha("Tento kód není správný.", "Chyba!");
        return right;
    }

    const QString cOtazka = randomText(10, "123456789");
    const QString expected_;
    QString typed_;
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
