#include "platform/os/workstation.h"

#include <QLocale>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace zepir {

QString osUserName()
{
    static const QString name = [] {
        const passwd* user = ::getpwuid(::geteuid());
        return user ? QString::fromLocal8Bit(user->pw_name) : qEnvironmentVariable("USER");
    }();
    return name;
}

bool runsAsAdministrator()
{
    return ::geteuid() == 0;
}

QString computerName()
{
    return QSysInfo::machineHostName().section('.', 0, 0);
}

OsDetails osDetails()
{
    return {
        .os = QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion(),
        .name = QSysInfo::prettyProductName(),
        .version = QSysInfo::productVersion(),
        .architecture = QSysInfo::currentCpuArchitecture(),
        .locale = QLocale::system().name(),
        .memoryKb = ::sysconf(_SC_PHYS_PAGES) * (::sysconf(_SC_PAGESIZE) / 1024),
        .freeMemoryKb = ::sysconf(_SC_AVPHYS_PAGES) * (::sysconf(_SC_PAGESIZE) / 1024),
    };
}

} // namespace zepir
