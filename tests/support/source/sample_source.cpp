#include "support/source/sample_source.h"

#include "framework/config/settings_store.h"
#include "framework/context/aplikace.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/firms/firm_register.h"
#include "platform/os/paths.h"
#include "practice/core/app.h"

namespace zepir {
namespace {

void require(bool done, const QString& folder)
{
    if (!done)
        throw Failure(0, "Cannot create " + folder);
}

} // namespace

void createSampleSource(const QString& folder, const SampleSize& size)
{
    oApp.oMojeAplikace = std::make_shared<app>();
    oApp.datovy_zdroj = withSlash(folder);
    oApp.sys_zib_appl = joinPath(folder, kApplicationConfigFile);
    require(zaloz_dbzdroj(oApp.datovy_zdroj), folder);
    openApplicationSettings().orThrow();
    require(zaloz_vychozi(defaultsFolder()), folder);

    const QString practice = oApp.datovy_zdroj + "DATA1/";
    require(zaloz_firmu(practice, {.name = "Ukázková ordinace", .year = 2025}), practice);
    FirmRegister(joinPath(folder, kRegisterFile)).pridej_firmu(practice);

    oApp.sys_zib_user = practice + kFirmConfigFile;
    openFirmSettings().orThrow();
    otevridb(practice).orThrow();
    fillSample(*oApp.database, size);
    closedbc();
    closeFirmSettings().orThrow();
    closeApplicationSettings();
    oApp.datovy_zdroj.clear();
}

} // namespace zepir
