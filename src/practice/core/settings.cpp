#include "practice/core/settings.h"

#include "framework/context/aplikace.h"
#include "platform/core/clock.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"

#include <QDir>

namespace zepir {

AConfigKeys::AConfigKeys()
{
    belongsTo("ZEPIR");
}
FConfigKeys::FConfigKeys()
{
    belongsTo("ZEPIR");
}
UConfigKeys::UConfigKeys()
{
    belongsTo("ZEPIR");
}
UPravaKeys::UPravaKeys()
{
    belongsTo("ZEPIR");
}

const AConfigKeys aconfig;
const FConfigKeys fconfig;
const UConfigKeys uconfig;
const UPravaKeys uprava;

QString FConfigKeys::currentYear()
{
    return QString::number(Clock::today().year());
}

QDate FConfigKeys::today()
{
    return Clock::today();
}

// Inside the practice's own folder, as a relative folder resolves there: practices that shared one folder wrote their
// batches under one another's names.
QString FConfigKeys::batchFolder()
{
    return QDir::toNativeSeparators("DAVKY/");
}

QString UConfigKeys::covidRequestPage()
{
    constexpr InstallationKey<QString> kRegistryHost{"hosts/healthRegistry"};
    return installationUrl(kRegistryHost, "/Registr/CUD/Zadanka?klic=").valueOr({});
}

int slotOf(const SettingRow<QString>& insurers, const QString& insurer)
{
    const QString code = insurer.trimmed();
    for (int slot = insurers.size(); slot > 0 && !code.isEmpty(); --slot) {
        if (insurers[slot]().trimmed() == code)
            return slot;
    }
    return 0;
}

QString batchFolderPath()
{
    const QString folder = fconfig.cZibDavkyAdr().trimmed();
    if (folder.isEmpty() || isAbsolutePath(folder) || oApp.sys_datapath1.isEmpty())
        return folder;
    return joinPath(oApp.sys_datapath1, folder);
}

namespace {

BatchFolderCheck& folderCheck()
{
    static BatchFolderCheck check;
    return check;
}

} // namespace

void setBatchFolderCheck(BatchFolderCheck check)
{
    folderCheck() = std::move(check);
}

QString batchFolderFault(const QString& setting)
{
    return folderCheck() ? folderCheck()(setting) : QString();
}

} // namespace zepir
