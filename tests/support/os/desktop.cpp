#include "support/os/desktop.h"

#include "platform/os/installation.h"

#include <QDesktopServices>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace zepir {
namespace {

constexpr const char* kSchemes[] = {"http", "https", "file", "mailto"};

} // namespace

void setInstallation(const QString& name, const QString& value)
{
    QSettings(siteSettingsFolder() + "/zepir/installation.ini", QSettings::IniFormat).setValue(name, value);
}

void setOwnInstallation(const QString& name, const QString& value)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings(folder + "/zepir/installation.ini", QSettings::IniFormat).setValue(name, value);
}

QString serviceCodeFor(const QString& shownChallenge, const QString& secret)
{
    const QByteArray challenge = QString(shownChallenge).remove('.').toLatin1();
    const QByteArray digest = QMessageAuthenticationCode::hash(challenge, secret.toUtf8(), QCryptographicHash::Sha256);
    // The first 15 hexadecimal digits, as a shell's 64-bit arithmetic takes them.
    return QString::number(digest.toHex().left(15).toLongLong(nullptr, 16) % 10'000'000'000LL).rightJustified(10, '0');
}

FakeDesktop::FakeDesktop()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

FakeDesktop::~FakeDesktop()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void FakeDesktop::open(const QUrl& url)
{
    opened << url.toString(QUrl::FullyEncoded);
}

} // namespace zepir
