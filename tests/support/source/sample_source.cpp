#include "support/source/sample_source.h"

#include "framework/config/settings_store.h"
#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/firms/firm_register.h"
#include "platform/os/paths.h"
#include "practice/core/app.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

void require(bool done, const QString& folder)
{
    if (!done)
        throw Failure(0, "Cannot create " + folder);
}

/// Who the practice and its doctor are, without which no batch can be made.
void fillIdentity()
{
    fconfig.cZibFirma.set("Ukázková ordinace");
    fconfig.cZibIco.set("87654321");
    fconfig.cZibIcz.set("12345000");
    fconfig.cZibUlice.set("Lipová");
    fconfig.cZibPopCis.set("12");
    fconfig.cZibMesto.set("Chrudim");
    fconfig.cZibPsc.set("537 01");
    // Relative, so that the batches stay in the practice wherever the sample is opened.
    fconfig.cZibDavkyAdr.set("DAVKY");
    oApp.oFConfig.ulozkonfig().orThrow();

    oApp.cUzivatel = kSpravce;
    openUserSettings().orThrow();
    uconfig.cZibFakIco.set(fconfig.cZibIco());
    uconfig.cZibIcz.set(fconfig.cZibIcz());
    uconfig.cZibOdb.set(fconfig.cZibOdbornost());
    uconfig.cZibIcp.set("12345001");
    uconfig.cZibFakBankUcet.set("19-123457");
    uconfig.cZibFakBankKod.set("0100");
    oApp.oUConfig.ulozkonfig().orThrow();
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
    fillIdentity();
    closedbc();
    closeFirmSettings().orThrow();
    closeApplicationSettings();
    oApp.cUzivatel.clear();
    oApp.datovy_zdroj.clear();
}

} // namespace zepir
