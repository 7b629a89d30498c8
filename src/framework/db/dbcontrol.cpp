#include "framework/db/dbcontrol.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/sezeni.h"
#include "framework/db/folders.h"
#include "framework/db/replacement.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

constexpr char kBlockedText[] = "potřebný výhradní přístup k datům je blokován souběžně \r"
                                "běžící aplikací na tomto či jiném počítači.\r";

/// What `oApp.database` was last, so that opening it again revives the cursors of the open windows.
std::shared_ptr<Database> closedPractice;
Database common;

bool isRefusal(const Status& status)
{
    return !status && status.error().number == TableError::kInUse;
}

Status openPractice(const QString& folder, OpenMode mode)
{
    const QString path = databaseIn(folder);
    if (oApp.database && oApp.database->isOpen() && samePath(oApp.database->path(), path))
        return oApp.database->reopen(mode);

    uzavridb();
    ZEPIR_TRY(finishReplacement(folder));
    if (!fileExists(path))
        return Error{TableError::kFileMissing, "Databáze " + folderOf(path) + baseNameOf(path) + " nenalezena!"};
    if (closedPractice && samePath(closedPractice->path(), path))
        ZEPIR_TRY(closedPractice->reopen(mode));
    else
        closedPractice = std::make_shared<Database>(Database::open(path, mode).orThrow());
    oApp.database = std::move(closedPractice);
    return {};
}

} // namespace

/// What the user can do about a practice's database that does not open: a file that is no database at all (cut to
/// nothing, say) has only its backups, while the copy of a damaged one reads every row that its pages still hold.
QString wayOutOf(const Error& error)
{
    constexpr char kRestore[] = "Obnovte data ze zálohy nebo z archivu (Supersprávce, Import)";
    if (error.number == TableError::kForeignFile)
        return QString("\r%1.").arg(kRestore);
    if (error.number == TableError::kDamaged)
        return QString("\r%1, nebo je zachraňte kopií firmy do jiného adresáře (Supersprávce, Kopie): kopie "
                       "převezme všechny nepoškozené záznamy.")
            .arg(kRestore);
    return {};
}

Status otevridb(const QString& practiceFolder, OpenMode mode)
{
    if (practiceFolder.size() <= 1)
        return Error{TableError::kFileMissing, "Databáze určena chybně."};
    const Status opened = attempt([&] { return openPractice(practiceFolder, mode); });
    if (!opened && !isRefusal(opened))
        msg::fatalchyba(opened.error().text + wayOutOf(opened.error()));
    return opened;
}

void uzavridb()
{
    if (!oApp.database)
        return;
    oApp.database->close();
    closedPractice = std::move(oApp.database);
}

QString cDatabase1()
{
    return oApp.database && oApp.database->isOpen() ? oApp.database->path() : QString();
}

Database commonDatabase()
{
    const QString path = commonDatabasePath();
    if (!samePath(common.path(), path))
        common = Database::open(path).orThrow();
    else if (!common.isOpen())
        common.reopen(OpenMode::Shared).orThrow();
    return common;
}

void closedbc(const QString& name)
{
    if (name.isEmpty() || equalsNoCase(baseNameOf(cDatabase1()), name))
        uzavridb();
    if (name.isEmpty() || equalsNoCase(baseNameOf(common.path()), name))
        common.close();
}

bool is_db_opened(const QString& path)
{
    return !path.isEmpty() && (samePath(cDatabase1(), path) || (common.isOpen() && samePath(common.path(), path)));
}

bool is_db_used(const QString& path)
{
    return !fileExists(path) || !DatabaseClaim::take(path);
}

bool mayReplaceData(const Setting<bool>& right, const QString& title)
{
    if (!right()) {
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return false;
    }
    if (oApp.oSession->dej_pocforms() > 0) {
        msg::vystraha("Tato operace vyžaduje výhradní přístup k datům.\r"
                      "Uzavřete všechny právě otevřené formuláře a akci zopakujte.",
                      title);
        return false;
    }
    return true;
}

bool excl_open(bool quiet)
{
    const Status taken = otevridb(oApp.sys_datapath1, OpenMode::Exclusive);
    if (isRefusal(taken)) {
        if (!quiet) {
            msg::fatalchyba(QString("S daty této firmy momentálně není možné pracovat, neboť \r") + kBlockedText +
                                "Zopakujte tuto akci později.",
                            kOpeningFailedTitle);
        }
        excl_close();
    }
    return taken.ok();
}

bool excl_close()
{
    for (;;) {
        const Status opened = otevridb(oApp.sys_datapath1);
        if (!isRefusal(opened))
            return opened.ok();
        msg::fatalchyba(kBatchOperationText, kOpeningFailedTitle);
    }
}

bool excl_test()
{
    uzavridb();
    // The database is claimed, not opened: one that is about to be restored may well be damaged or missing.
    for (;;) {
        const auto claim = DatabaseClaim::take(databaseIn(oApp.sys_datapath1));
        if (claim)
            return true;
        if (claim.error().number != TableError::kInUse) {
            msg::fatalchyba(claim.error().text);
            return false;
        }
        if (!msg::lanone(QString("Data této firmy momentálně není možné obnovit, neboť \r") + kBlockedText +
                             "Pokusit se opět o výhradní přístup k datům?",
                         true, "Chyba při obnovení firemních dat"))
            return false;
    }
}

ExclusiveAccess::~ExclusiveAccess()
{
    if (granted_)
        excl_close();
}

} // namespace zepir
