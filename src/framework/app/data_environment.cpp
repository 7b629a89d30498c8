#include "framework/app/data_environment.h"

#include "framework/config/settings_store.h"
#include "framework/config/version_marks.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/db/data_source.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/firms/data_wizard.h"
#include "framework/firms/datzdroj.h"
#include "framework/sys/versions.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"

namespace zepir {
namespace {

bool fail(const QString& text)
{
    msg::fatalchyba(text);
    return false;
}

bool registerForThisVersion(const QString& folder)
{
    return oApp.oDatovyZdroj->regdatovyzdroj(folder) ||
           fail("Chyba č. A1007> Datový zdroj se nepodařilo zapsat do registrů.");
}

/// Also decides whether the practices are due for an upgrade.
bool attach(const QString& folder)
{
    oApp.sys_zib_appl = joinPath(folder, kApplicationConfigFile);
    // Opening the settings may write to them, so a register that is not ours must be noticed first.
    if (const auto firms = Database::open(joinPath(folder, kRegisterFile), OpenMode::ReadOnly); !firms)
        return fail("Chyba č. A1003> Datový zdroj nenalezen v adresáři\n" + folder + "\n\n" + firms.error().text);
    if (const Status opened = openApplicationSettings(); !opened)
        return fail("Chyba č. A1017> Nepodařilo se připojit aplikační config.\n\n" + opened.error().text);
    if (!dejverziapp(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, currentDataVersion()))
        oApp.oDatovyZdroj->dynupgrade = true;
    return true;
}

/// `missing` is the complaint, to be followed by the folder, when the folder holds no data source.
bool attachRegistered(const QString& folder, const char* missing)
{
    if (!datzdroj::isDataSource(folder))
        return fail(missing + folder);
    return attach(folder);
}

bool attachByWizard()
{
    const QString& proposed = oApp.oMojeAplikace->cImplicDatAdr;
    if (proposed.isEmpty() || proposed.contains(u'\\') || proposed.contains(u':'))
        return fail("Chyba č. A1012> Chybně zadaný implicitní datový adresář.");
    const QString folder = datawizard();
    if (folder.isEmpty())
        return false;
    if (!zaloz_dbzdroj(folder)) {
        msg::chyba("Chyba č. A1006> Datový zdroj nelze vytvořit v adresáři " + folder + ".");
        return false;
    }
    // A folder that turns out unusable is not remembered, so the next start offers the wizard again.
    if (!attach(folder) || !registerForThisVersion(folder))
        return false;
    oApp.lDZCreated = true;
    return true;
}

bool attachAny(datzdroj& source)
{
    if (const QString current = source.dejdatovyzdroj(); !current.isEmpty())
        return attachRegistered(current, "Chyba č. A1019> Nepodařilo se nalézt aplikační config na ");
    // While an upgrade is due, it is the upgrade that registers the older version's folder for this one.
    if (const QString older = source.dejposlednidatovyzdroj(); !older.isEmpty())
        return attachRegistered(older, "Chyba č. A1018> Nepodařilo se nalézt aplikační config na ") &&
               (source.dynupgrade || registerForThisVersion(older));
    return attachByWizard();
}

} // namespace

bool setdataenv()
{
    datzdroj& source = *oApp.oDatovyZdroj;
    if (!attachAny(source))
        return false;
    if (source.dejdatovyzdroj().isEmpty() && source.dejposlednidatovyzdroj().isEmpty())
        return fail("Chyba č. A1002> Datový zdroj není určen.");
    return zaloz_vychozi(defaultsFolder());
}

} // namespace zepir
