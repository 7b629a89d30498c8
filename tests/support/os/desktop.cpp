#include "support/os/desktop.h"

#include <QDesktopServices>
#include <QSettings>
#include <QStandardPaths>

namespace zepir {
namespace {

constexpr const char* kSchemes[] = {"http", "https", "file", "mailto"};

} // namespace

void setInstallation(const QString& name, const QString& value)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings(folder + "/zepir/installation.ini", QSettings::IniFormat).setValue(name, value);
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
