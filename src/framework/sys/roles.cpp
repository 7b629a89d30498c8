#include "framework/sys/roles.h"

#include "framework/context/aplikace.h"
#include "platform/os/installation.h"
#include "platform/os/registry.h"
#include "platform/os/workstation.h"

namespace zepir {
namespace {

constexpr InstallationKey<QStringList> kMakersComputers{"makers/computers"};
constexpr InstallationKey<QStringList> kMakersUsers{"makers/users"};
constexpr InstallationKey<bool> kTestInstallation{"product/testInstallation"};

QString role(const QString& name)
{
    return registryValue("Software\\ORMELA a.s.", name).trimmed().toUpper();
}

} // namespace

bool sys_isbetauser()
{
    const QString kind = role("Typ uzivatele");
    if (kind == "BETA" || kind == "NOBETA" || kind == "ENDUSER")
        return kind == "BETA";
    return installation(kMakersComputers).contains(computerName(), Qt::CaseInsensitive) &&
           installation(kMakersUsers).contains(osUserName(), Qt::CaseInsensitive);
}

bool sys_isdealer()
{
    return role("Typ uzivatele") == "DEALER";
}

bool sys_isdeveloper()
{
    return !oApp.sys_pltf_runtime && role("Typ vyvojare") != "NODEV";
}

bool sys_istestinstallation()
{
    return installation(kTestInstallation);
}

bool sys_usestestservices()
{
    return oApp.sys_pltf_developer || (oApp.sys_pltf_betauser && sys_istestinstallation());
}

QString serviceNotice(const QString& notice, bool testEnvironment)
{
    if (!testEnvironment)
        return notice;
    return notice + "\rTESTOVACÍ PROSTŘEDÍ služby: nic z toho, co se odešle, neplatí.";
}

bool sys_isuser(const QString& name)
{
    return oApp.sys_uziv_jmeno.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace zepir
