#include "platform/os/installation.h"

#include "platform/os/folders.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace zepir {
namespace {

// What the site's administrator has set comes before the user's own file.
QStringList filesByPrecedence()
{
    QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "zepir/installation.ini");
    std::reverse(files.begin(), files.end());
    files.prepend(programFolder() + "installation.ini");
    return files << ":/data/installation.ini";
}

QVariant lookUp(const char* name)
{
    for (const QString& file : filesByPrecedence()) {
        if (const QVariant value = QSettings(file, QSettings::IniFormat).value(name); value.isValid())
            return value;
    }
    return {};
}

} // namespace

QString installationFile()
{
    const QStringList files = filesByPrecedence();
    const auto found = std::ranges::find_if(files, [](const QString& file) { return QFileInfo::exists(file); });
    return found != files.end() ? *found : files.last();
}

QString installation(InstallationKey<QString> key)
{
    // QSettings takes a text with a comma for a list.
    return lookUp(key.name).toStringList().join(',').trimmed();
}

int installation(InstallationKey<int> key)
{
    return lookUp(key.name).toInt();
}

bool installation(InstallationKey<bool> key)
{
    return lookUp(key.name).toBool();
}

QStringList installation(InstallationKey<QStringList> key)
{
    QStringList items = lookUp(key.name).toStringList();
    items.removeAll(QString());
    return items;
}

Result<QString> installationUrl(InstallationKey<QString> host, const QString& path)
{
    const QString name = installation(host);
    if (name.isEmpty())
        return Error{0, notSetUpText()};
    // An address typed where the host belongs would be sought as a host named "http".
    if (name.contains("://"))
        return Error{0, QString("Služba je v této instalaci nastavena chybně: \"%1\" není název serveru. Správce "
                                "systému do nastavení instalace zapíše jen název serveru, bez \"https://\".")
                            .arg(name)};
    return QString("https://" + name + path);
}

QString notSetUpText()
{
    return "Tato služba není v této instalaci nastavena. Nastavit ji může správce systému.";
}

} // namespace zepir
