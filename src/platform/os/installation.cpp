#include "platform/os/installation.h"

#include "platform/os/folders.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace zepir {
namespace {

constexpr char kFile[] = "/zepir/installation.ini";

/// Keys that open the program's service doors: the service secret, the makers' computers and accounts, and the switch
/// to the state services' test environments; and where the program sends the practice's data and credentials, and
/// whom it trusts there: a host or a certificate authority of his own would hand him what another user of the
/// station sends. An OS user of the practice must not set them for himself.
bool isSiteOnly(const char* name)
{
    const QString key = name;
    return key.startsWith("security/") || key.startsWith("makers/") || key.startsWith("hosts/") ||
           key.startsWith("portals/") || key == "product/testInstallation" || key == "network/caFile";
}

QString& siteFolder()
{
    static QString folder = "/etc/xdg";
    return folder;
}

// What the site's administrator has set comes before the user's own file. The site's files lie where only he writes,
// by fixed paths: a list of folders from the environment would let a user name a folder of his own.
QStringList filesByPrecedence(bool siteOnly)
{
    QStringList files{programFolder() + "installation.ini", siteFolder() + kFile};
    if (!siteOnly)
        files << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kFile;
    return files << ":/data/installation.ini";
}

QVariant lookUp(const char* name)
{
    for (const QString& file : filesByPrecedence(isSiteOnly(name))) {
        if (!QFileInfo::exists(file))
            continue;
        if (const QVariant value = QSettings(file, QSettings::IniFormat).value(name); value.isValid())
            return value;
    }
    return {};
}

} // namespace

QString siteSettingsFolder()
{
    return siteFolder();
}

void replaceSiteSettingsFolder(const QString& folder)
{
    siteFolder() = folder;
}

QString installationFile()
{
    const QStringList files = filesByPrecedence(false);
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
