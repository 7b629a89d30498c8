#include "framework/firms/datzdroj.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/sys/versions.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"

#include <map>

namespace zepir {
namespace {

constexpr int kMaxDataFolders = 1000;
constexpr char kValueName[] = "Datovy zdroj";

QString productKey()
{
    const zib2000& product = *oApp.oMojeAplikace;
    return "Software\\" + product.cNazevVyrobce + '\\' + product.cNazevProduktu;
}

QString versionKey(const QString& dataVersion = currentDataVersion())
{
    return productKey() + '\\' + dataVersion;
}

QString folderIn(const QString& key)
{
    return withSlash(resolvePath(registryValue(key, kValueName)));
}

std::map<Version, QString> registeredSources()
{
    std::map<Version, QString> sources;
    for (const QString& name : registrySubkeys(productKey())) {
        if (const QString folder = folderIn(versionKey(name)); name.contains('.') && !folder.isEmpty())
            sources.emplace(get_str_ver(dataVersionOf(name)), folder);
    }
    return sources;
}

} // namespace

bool datzdroj::isDataSource(const QString& folder)
{
    return !folder.isEmpty() && fileExists(joinPath(folder, kRegisterFile)) &&
           fileExists(joinPath(folder, kApplicationConfigFile));
}

QString datzdroj::get_freedatadir(const QString& base)
{
    const QStringList taken = listFolders(base, "DATA*") + listFiles(base, "DATA*");
    for (int number = 1; number <= kMaxDataFolders; ++number) {
        const QString name = "DATA" + QString::number(number);
        if (!taken.contains(name, Qt::CaseInsensitive) && !folderExists(withSlash(base) + name))
            return name + '/';
    }
    return {};
}

QString datzdroj::dejdatovyzdroj()
{
    oApp.datovy_zdroj = folderIn(versionKey());
    oApp.vedlejsi_sablony = oApp.datovy_zdroj.isEmpty() ? QString() : sideTemplatesFolder(oApp.datovy_zdroj);
    return oApp.datovy_zdroj;
}

QString datzdroj::dejposlednidatovyzdroj()
{
    const auto sources = registeredSources();
    if (sources.empty())
        return {};
    return oApp.datovy_zdroj = sources.rbegin()->second;
}

QString datzdroj::dejposlednidzklic() const
{
    const auto sources = registeredSources();
    const auto firstNotOlder = sources.lower_bound(get_str_ver(currentDataVersion()));
    if (firstNotOlder == sources.begin())
        return {};
    const Version previous = std::prev(firstNotOlder)->first;
    return QString::number(previous.year) + QString::number(previous.major);
}

bool datzdroj::isinstalled() const
{
    return registryKeyExists(versionKey());
}

bool datzdroj::regdatovyzdroj(const QString& folder)
{
    return setRegistryValue(versionKey(), kValueName, folder).ok();
}

FirmRegister datzdroj::firms() const
{
    return FirmRegister(joinPath(oApp.datovy_zdroj, kRegisterFile));
}

} // namespace zepir
