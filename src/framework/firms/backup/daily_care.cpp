#include "framework/firms/backup/daily_care.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/context/zurnal.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/maintenance.h"
#include "framework/db/progress.h"
#include "framework/db/validation.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/dlgbackup.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QScopeGuard>

namespace zepir {
namespace {

constexpr int kOperationLogDays = 2 * 365;

void makeTodaysArchive(const QString& folder, DataHealth health)
{
    if (!dlgbackup("Zálohování dat firmy").backUp(folder, true))
        msg::fatalchyba("Nepodařilo se provést bezpečnostní kopii dat této firmy.", "Vyskytl se problém");
    else if (health == DataHealth::Sound)
        sys_rotate(folder, "ZIP");
}

void makeTodaysJournalCopy(const QString& folder)
{
    if (const QString journal = joinPath(folder, "zurnal.log"); fileExists(journal))
        std::ignore = moveFile(journal, todaysFile(folder, "LOG"));
    sys_rotate(folder, "LOG");
}

void pruneOperationLog(Database& database)
{
    const Rows log = database.rows("ravarodi");
    QDate newest;
    for (const Record& row : log)
        newest = std::max(newest, row.get<QDate>("datum"));
    const auto isStale = [&](const Record& row) { return row.get<QDate>("datum").daysTo(newest) > kOperationLogDays; };
    if (log.where(isStale).remove() > 0)
        database.pack("ravarodi").orThrow();
}

} // namespace

DataHealth sys_va_firmu()
{
    const auto store = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm);
    if (!store)
        return DataHealth::Untested;
    const bool isFullDue = aplconfig.lZibValid() && dejvalid(**store) < Clock::today();
    if (!isFullDue && !aplconfig.lZibFastValid())
        return DataHealth::Sound;

    const Validation kind = isFullDue ? Validation::FULL : Validation::FAST;
    const auto close = qScopeGuard(uzavridb);
    // After a refusal the database is open shared; one that is not open at all is too damaged for that.
    if (!excl_open(!isFullDue)) {
        if (oApp.database)
            return isFullDue ? DataHealth::Untested : DataHealth::Sound;
        validateAtStart(Database(), kind);
        return DataHealth::Unusable;
    }
    const Progress progress(Progress::Kind::MOVE, "Testuji validitu databáze. Čekejte ...");
    const Validity validity = validateAtStart(*oApp.database, kind);
    // Damaged data keep their full test due, so that each start warns again and their backups push out no good one.
    if (!validity)
        return validity.lcAction == Validity::Action::ANO ? DataHealth::ToRepair : DataHealth::Damaged;
    if (isFullDue)
        ulozvalid(**store, Clock::today());
    return DataHealth::Sound;
}

void sys_bk_firmu(DataHealth health)
{
    const auto close = qScopeGuard(uzavridb);
    const QString folder = backupFolder();
    if (aplconfig.lZibBK() && !fileExists(todaysFile(folder, "ZIP")))
        makeTodaysArchive(folder, health);
    if (aplconfig.lZibBK() && !fileExists(todaysFile(folder, "LOG")))
        makeTodaysJournalCopy(folder);
    // Damaged data are not written to until they are repaired.
    if (aplconfig.lZibPackTepl() && health == DataHealth::Sound && otevridb(oApp.sys_datapath1, OpenMode::Exclusive)) {
        // Only housekeeping, which must not keep anyone from the work.
        if (const Status pruned = statusOf([] { pruneOperationLog(*oApp.database); }); !pruned)
            sys_logger("Údržba žurnálu provedených operací se nezdařila: " + pruned.error().text);
    }
}

bool indexOnceADay()
{
    if (!aplconfig.lZibIndRepair() || firconfig.dZibIndRepair() >= Clock::today())
        return true;
    if (!ranni_indexovani(oApp.sys_datapath1))
        return false;
    firconfig.dZibIndRepair.save(Clock::today()).orThrow();
    return true;
}

} // namespace zepir
