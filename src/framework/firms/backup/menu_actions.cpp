#include "framework/firms/backup/menu_actions.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/zurnal.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/firms/backup/backup_dialogs.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/dbulohy.h"
#include "framework/firms/backup/dlg_dzulohy.h"
#include "framework/firms/backup/dlgarch.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/firms/backup/restoring.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/firm_list.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"
#include "platform/widgets/notice.h"

#include <QDir>

namespace zepir {
namespace {

/// What becomes of the login once an operation has ended.
enum class Afterwards { Stay, Leave };

using Operation = Afterwards (*)();

/// The frame of them all. An operation may close the database or take it alone; it is shared again afterwards.
void runAlone(const Setting<bool>& right, Operation operation)
{
    if (!right()) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return;
    }
    if (oApp.oSession->dej_pocforms() > 0) {
        msg::fatalchyba("Tato operace vyžaduje výhradní přístup k datům.\r"
                        "Uzavřete všechny právě otevřené formuláře a akci zopakujte.",
                        kOpeningFailedTitle);
        return;
    }
    Afterwards afterwards = Afterwards::Stay;
    guarded([&] { afterwards = operation(); });
    if (!excl_close() || afterwards == Afterwards::Leave)
        menuActions().run("konec");
}

bool takeDatabase()
{
    const Status taken = otevridb(oApp.sys_datapath1, OpenMode::Exclusive);
    if (!taken && taken.error().number == TableError::kInUse)
        msg::fatalchyba(kBatchOperationText, kOpeningFailedTitle);
    return taken.ok();
}

/// Another practice's archive restored here brings that practice's variant, under which the chooser would show the two
/// alike: the restored one takes the next free variant. Says which, or nothing when its own stays.
QString takeFreeVariant()
{
    const int brought = [] {
        const auto settings = zumpa::open(joinPath(oApp.sys_datapath1, kFirmConfigFile), zumpa::Table::Firm);
        return settings ? dejvariantu(**settings) : 0;
    }();
    const int variant = giveFreeVariant(oApp.sys_datapath1);
    if (variant == brought)
        return {};
    return QString("\rVarianta %1 již patří jiné firmě, obnovená firma má variantu dat %2.").arg(brought).arg(variant);
}

/// The users, rights and settings in memory are those of the data that have gone.
Afterwards afterRestore(bool restored)
{
    QString variant;
    if (restored)
        std::ignore = statusOf([&] { variant = takeFreeVariant(); });
    // The copy is checked against the practice anyway, so a busy register must not keep the user logged in.
    std::ignore = statusOf([] { oApp.oDatovyZdroj->firms().reset_cache(oApp.iID); });
    if (restored)
        msg::info("Data firmy byla úspěšně obnovena. Pokračujte přihlášením do obnovené firmy." + variant);
    else
        msg::chyba("Data firmy se nepodařilo úspěšně obnovit. Následuje odhlášení z této firmy.");
    return Afterwards::Leave;
}

Afterwards backUp()
{
    const QString folder = backupFolder();
    if (!dlg_vytbk(folder).run())
        return Afterwards::Stay;
    bool written = false;
    bool said = false;
    {
        dlgbackup window("Zálohování dat firmy");
        written = window.backUp(folder);
        said = window.saidWritten();
    }
    // Only once the archive has taken its name, synced, and the practice is open again.
    if (!written)
        msg::chyba("Nepodařilo se provést bezpečnostní kopii dat této firmy.");
    else if (!said)
        msg::info("Bezpečnostní kopie dat firmy byla vytvořena do souboru " +
                      QDir::toNativeSeparators(todaysFile(folder, "ZIP")) + ".",
                  "Vytváření bezpečnostní kopie");
    return Afterwards::Stay;
}

Afterwards restoreBackup()
{
    const QString folder = backupFolder();
    if (datedFiles(folder, "ZIP").isEmpty()) {
        notice("Firma nemá žádnou bezpečnostní kopii.");
        return Afterwards::Stay;
    }
    dlg_obnbk choice(folder);
    if (!choice.run())
        return Afterwards::Stay;
    const QString archive = choice.chosenArchive();
    const QString keepAs = replacedDataArchive(folder);
    const auto confirm = [&] {
        return mayReplacePractice(archive, keepAs, QDate::fromString(baseNameOf(archive), "yyyyMMdd"));
    };
    const Restore::Outcome outcome = dlgbackup("Obnovení dat firmy").restore(archive, keepAs, confirm);
    // Declined, the practice is as it was, and is opened again as after any operation.
    if (outcome == Restore::Outcome::Declined)
        return Afterwards::Stay;
    return afterRestore(outcome == Restore::Outcome::Restored);
}

Afterwards komprimace()
{
    if (excl_open())
        dlgarch(dlgarch::Operation::ARCH).run();
    return Afterwards::Stay;
}

Afterwards dekomprim()
{
    const bool restored = excl_open() && dlgarch(dlgarch::Operation::UNAR).run();
    return restored ? afterRestore(true) : Afterwards::Stay;
}

Afterwards ind_pack()
{
    if (takeDatabase())
        dbulohy().run();
    return Afterwards::Stay;
}

Afterwards ind_spol()
{
    uzavridb();
    dlg_dzulohy().run();
    return Afterwards::Stay;
}

void emptyTable(const QString& table)
{
    Database& database = *oApp.database;
    const auto empty = [&] {
        database.rows(table).remove();
        database.pack(table).orThrow();
    };
    database.transact(empty).orThrow();
}

Afterwards empt_jour()
{
    if (!takeDatabase())
        return Afterwards::Stay;
    if (msg::lanone("Přejete si vymazat aplikační žurnál?")) {
        emptyTable("ravarodi");
        oApp.oZumpa->ulozuniq("RAVARODI", 0).orThrow();
    }
    if (msg::lanone("Přejete si vymazat dokladový žurnál?"))
        emptyTable("sys_zur");
    uzavridb();
    if (msg::lanone("Přejete si vymazat systémový žurnál?"))
        oApp.oZurnal->vymaz().orThrow();
    return Afterwards::Stay;
}

} // namespace

void registerMaintenanceActions()
{
    const auto add = [](const QString& name, const Setting<bool>& right, Operation operation) {
        menuActions().add(name, [&right, operation] { runAlone(right, operation); });
    };
    add("dlg_vytbk", uziprava.lZibDenZalo, backUp);
    add("dlg_obnbk", uziprava.lZibDenObno, restoreBackup);
    add("komprimace", uziprava.lZibArchivace, komprimace);
    add("dekomprim", uziprava.lZibDearchivace, dekomprim);
    add("ind_pack", uziprava.lZibIndexovani, ind_pack);
    add("ind_spol", uziprava.lZibIndexovani, ind_spol);
    add("empt_jour", uziprava.lZibIndexovani, empt_jour);
}

} // namespace zepir
