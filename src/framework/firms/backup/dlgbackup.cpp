#include "framework/firms/backup/dlgbackup.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/free_tables.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/gauge.h"
#include "framework/firms/backup/packing.h"
#include "framework/firms/backup/restoring.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/table/errors.h"
#include "platform/widgets/notice.h"
#include "platform/zip/zip_reader.h"

namespace zepir {
namespace {

bool reported(const Status& status)
{
    if (!status)
        msg::fatalchyba(status.error().text);
    return status.ok();
}

bool isThere(const QString& archive)
{
    return fileExists(archive) || reported(Error{0, "Nenalezen ZIP archív" + archive + '!'});
}

/// A station at its login has the settings open, but not yet the database.
bool isNobodyLoggingIn()
{
    const Status alone = withFreeTableAlone(oApp.sys_zib_user, [](Database&) {});
    if (!alone && alone.error().number == TableError::kInUse)
        return reported(Error{0, "Nemohu provést zálohování, někdo je přihlášen k datům firmy!"});
    return reported(alone);
}

/// The original files are not deleted before the restored ones take their place: the swap moves them into the work
/// folder, which goes last.
QString textOf(Restore::Stage stage)
{
    return stage == Restore::Stage::Indexing   ? "Probíhá obnovení indexů"
           : stage == Restore::Stage::Swapping ? "Probíhá kopírování obnovené databáze"
                                               : "Probíhá výmaz pracovní databáze";
}

Result<int> extract(const QString& archive, const QString& folder, const QString& password = {},
                    const ZipProgress& progress = {})
{
    const auto reader = ZipReader::open(archive);
    return reader ? reader->extractAll(folder, password, progress) : reader.error();
}

/// The password of the security copies, which the administrator is offered to choose at the first one. It is his to
/// keep apart from the data: one made up and kept only beside them would be lost with the disk that they lie on.
QString backupPassword(const QString& backupFolder, bool offers)
{
    const QString password = archivePassword(ArchiveGroup::BAK);
    if (!offers || !password.isEmpty() || !isSpravce(oApp.cUzivatel) || !datedFiles(backupFolder, "ZIP").isEmpty())
        return password;
    if (!msg::lanone("Bezpečnostní kopie obsahují " + oApp.oMojeAplikace->oFirmWords.data +
                         ". Přejete si je chránit heslem?\r"
                         "Heslo si uschovejte mimo tento počítač: bez něj kopii neobnovíte.",
                     true, "Heslo pro bezpečnostní kopie"))
        return {};
    if (!dlgpwdarch(ArchiveGroup::BAK))
        return {};
    // The data source's own archives of this first day were written before there was a password.
    encipherSystemBackups();
    return archivePassword(ArchiveGroup::BAK);
}

} // namespace

dlgbackup::dlgbackup(const QString& caption)
    : zibform("dlgbackup", caption), dz_status_arch(new Gauge("dz_status_arch"))
{
    makeProgressWindow(*this);
    setOpeningSize(420, 0);
    body().textOf(step_).named("lblKrok").bold().centred();
    body().add(dz_status_arch);
    body().textOf(unenciphered_).named("lblNesifrovano").visibleIf([this] { return !unenciphered_.isEmpty(); });
}

bool dlgbackup::backUp(const QString& backupFolder, bool offersPassword)
{
    // Asked before the other stations are kept out.
    const QString password = backupPassword(backupFolder, offersPassword);
    if (password.isEmpty())
        unenciphered_ =
            "Bezpečnostní kopie se ukládají nezašifrované: heslo pro ně nastaví správce v Nastavení pro GDPR.";
    if (!excl_open())
        return false;
    showStep("Probíhá denní zálohování dat firmy");
    const QString archive = todaysFile(backupFolder, "ZIP");
    const bool packed =
        isNobodyLoggingIn() && reported(makeFolder(backupFolder)) && pack(oApp.sys_datapath1, archive, password);
    // Said once the others may work again.
    if (otevridb(oApp.sys_datapath1)) {
        if (packed)
            warnOfMissing(archive);
        return packed;
    }
    return reported(Error{0, "Databázi " + oApp.oMojeAplikace->cDatabaze1 +
                                 " se nepodařilo otevřít, ukončete prosím aplikaci a zkuste do ní vstoupit o chvíli "
                                 "později."});
}

Restore::Outcome dlgbackup::restore(const QString& archive, const QString& keepAs, const std::function<bool()>& confirm)
{
    const auto password = isThere(archive) ? passwordFor(archive, archivePassword(ArchiveGroup::BAK)) : std::nullopt;
    if (!password)
        return Restore::Outcome::Failed;
    showStep("Probíhá obnova z denních záloh firmy");
    const auto onStage = [this](Restore::Stage stage) {
        dz_status_arch->runOn();
        showStep(textOf(stage));
    };
    return Restore{Restore::Kind::DailyBackup, archive, keepAs, confirm, *password, progressOf("Obnovuji ..."), onStage}
        .run();
}

bool dlgbackup::unpackForImport(const QString& archive, const QString& folder)
{
    const auto password = passwordFor(archive, archivePassword(ArchiveGroup::BAK));
    if (!password)
        return false;
    showStep(windowTitle());
    return reported(unpackPractice(archive, folder, *password, progressOf("Importuji ..."),
                                   ZipReader::Syncing::EachFile, RestoreKind::Import));
}

bool dlgbackup::zip(const QString& folder, const QString& archive, const QString& password)
{
    showStep(windowTitle());
    const bool packed = pack(folder, archive, password);
    if (packed)
        warnOfMissing(archive);
    return packed;
}

bool dlgbackup::unzip(const QString& archive, const QString& folder)
{
    if (!isThere(archive))
        return false;
    QString password;
    if (is_zip_encrypted(archive) == ZipTest::Yes && (password = dlg_dej_heslo()).isEmpty()) {
        msg::varovani("Bez zadání hesla nelze archív rozbalit!", "Pozor!");
        return false;
    }
    showStep(windowTitle());
    const Result<int> files = extract(archive, folder, password, progressOf("Rozbaluji ..."));
    return files || reported(files.error());
}

void dlgbackup::showStep(const QString& text)
{
    step_ = text;
    refresh();
    showAtOnce(*this);
}

ZipProgress dlgbackup::progressOf(const QString& activity)
{
    return [this, activity](const ZipStep& step) { dz_status_arch->report(activity, step.archivePercent); };
}

bool dlgbackup::pack(const QString& folder, const QString& archive, const QString& password)
{
    missing_.clear();
    return reported(packFolder(folder, archive, practiceFiles(),
                               {.password = password, .progress = progressOf("Archivuji ...")}, &missing_));
}

void dlgbackup::warnOfMissing(const QString& archive) const
{
    if (!missing_.isEmpty())
        msg::varovani("Archív " + archive + " byl vytvořen.\r" + missingFilesText(missing_));
}

QString sys_unzip(const QString& archive, const QString& folder, bool simple)
{
    const auto temporary = attempt([]() -> Result<QString> { return privateTempFolder(); });
    const auto refuse = [](const QString& text) {
        msg::fatalchyba(text, "Závažný problém!");
        return QString();
    };
    if (folder.isEmpty() && !temporary)
        return refuse("Nepodařilo se získat pracovní složku.");
    const QString target = withSlash(folder.isEmpty() ? *temporary + uniqueName() : folder);
    if (folder.isEmpty() && !makeFolder(target))
        return refuse("Nepodařilo se založit pracovní složku.");
    if (simple ? extract(archive, target).valueOr(0) > 0 : dlgbackup("Rozbalování číselníků").unzip(archive, target))
        return target;
    // A simple run leaves its empty work folder to the private folder's removal at exit.
    if (folder.isEmpty() && !simple)
        std::ignore = removeFolder(target);
    return {};
}

} // namespace zepir
