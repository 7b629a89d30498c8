#include "framework/firms/backup/restoring.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/zurnal.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/maintenance.h"
#include "framework/db/replacement.h"
#include "framework/firms/backup/packing.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"
#include "platform/zip/zip_reader.h"

#include <QFileInfo>

namespace zepir {
namespace {

constexpr char kSharedText[] = "Nemohu obnovit data firmy do právě sdíleného adresáře!";

bool refused(const QString& text)
{
    msg::fatalchyba(text);
    return false;
}

Restore::Outcome failed(const QString& text)
{
    msg::fatalchyba(text);
    return Restore::Outcome::Failed;
}

Status makeSubfolders(const QString& folder, RestoreKind kind)
{
    const char* aside = kind == RestoreKind::UserArchive ? "Nemohu založit pracovní adresář na odsunutá data!"
                                                         : "Nemohu založit pracovní adresář pro odsunutá data!";
    const char* attachments = kind == RestoreKind::Import ? "Nemohu založit pracovní adresář na přílohy!"
                                                          : "Nemohu založit pracovní adresář pro přílohy!";
    for (const auto& [name, complaint] : {std::pair{"BITMAPY", "Nemohu založit pracovní adresář na bitmapy!"},
                                          {"ZALOHY", "Nemohu založit adresář na zálohy!"},
                                          {"DAVKY", "Nemohu založit pracovní adresář na dávky!"},
                                          {"ODSUNUTO", aside},
                                          {"MEDIA", attachments},
                                          {"DEKURZY", "Nemohu založit pracovní adresář pro podepsané dokumenty!"},
                                          {"ERECEPTY", "Nemohu založit pracovní adresář pro e-recepty!"}}) {
        if (!makeFolder(joinPath(folder, name)))
            return Error{0, complaint};
    }
    return {};
}

Result<PracticeLabel> checkContents(const QString& folder, Restore::Kind kind)
{
    const auto label =
        labelOf(folder, kind == Restore::Kind::DailyBackup ? "Tato bezpečnostní kopie patří jiné aplikaci!"
                                                           : kForeignArchiveText);
    ZEPIR_TRY(label);
    // The import of the practice manager upgrades what a restore cannot take.
    if (label->dataVersion != currentDataVersion())
        return Error{0, "Tato bezpečnostní kopie byla vytvořena nevhodnou verzí programu! (" + label->dataVersion +
                            ")\r\rData starší verze lze převzít v okně Supersprávce tlačítkem Import, volbou \"Data "
                            "jsou umístěna v ZIP archívu\": import je převede na aktuální verzi."};
    return label;
}

/// A backup of another practice of the data source fits as well as its own: only the user can tell a mistake. Two
/// practices may bear one name, told apart by their year and variant, and last year's archive is not this year's.
bool isMeantFor(const PracticeLabel& label, const QString& folder)
{
    // By what the practice's own settings hold: the chooser has no practice open.
    const auto own = labelOf(folder);
    const QString practice = own ? own->name : QString();
    if (practice.isEmpty() || (label.name.compare(practice, Qt::CaseInsensitive) == 0 && label.year == own->year &&
                               label.variant == own->variant))
        return true;
    QString year = label.year > 0 ? QString(" (rok %1").arg(label.year) : QString();
    if (!year.isEmpty())
        year += label.variant > 1 || label.variant != own->variant ? QString(", varianta %1)").arg(label.variant) : ")";
    return msg::lanone(QString("Tento archív obsahuje data jiné firmy: \"%1\"%2.\r"
                               "Otevřená je firma \"%3\", jejíž data by byla nahrazena.\r\r"
                               "Opravdu chcete data firmy \"%3\" nahradit daty firmy \"%1\"?")
                           .arg(label.name, year, practice),
                       false, "Obnova dat jiné firmy");
}

/// The files that go even when the archive has none of their name. Deeper folders are only ever added to.
QStringList supersededFiles(const QString& folder, Restore::Kind kind)
{
    QStringList emptied = {"BITMAPY"};
    if (kind == Restore::Kind::DailyBackup)
        emptied += {"DAVKY", "ODSUNUTO", "DEKURZY"};
    QStringList files = listFiles(folder);
    for (const QString& subfolder : emptied) {
        for (const QString& name : listFiles(joinPath(folder, subfolder)))
            files << subfolder + '/' + name;
    }
    return files;
}

void reportFailedSwap(const Replacement& files, const Error& error)
{
    const QString trouble = "Vyskytly se závažné problémy při zápisu do cílové složky,\r";
    if (files.isDecided()) {
        sys_logger("----- Nezdařilo se obnoveni firmy z archivu -----");
        sys_logger("Nepodařilo se překopírovat pracovní složku " + files.path());
        sys_logger("     do cílového umístění " + oApp.sys_datapath1);
        sys_logger("     Obnovte data z pracovní složky anebo z bezpečnostních kopií.");
        msg::fatalchyba(trouble + "obnovu se program pokusí dokončit při příštím otevření firmy.\r" + error.text);
    } else if (error.number == TableError::kInUse) {
        msg::chyba(kSharedText);
    } else {
        msg::fatalchyba(trouble + "původní data zůstala beze změny.\r" + error.text);
    }
}

/// The data that a restore replaces, zipped as the daily backup zips them, so that nothing written since is lost.
bool keptAside(const QString& folder, const QString& keepAs)
{
    QStringList missing;
    const Status kept = attempt([&]() -> Status {
        ZEPIR_TRY(makeFolder(folderOf(keepAs)));
        return packFolder(folder, keepAs, practiceFiles(), {.password = archivePassword(ArchiveGroup::BAK)}, &missing);
    });
    if (!kept)
        return refused("Současná data firmy se nepodařilo archivovat, a proto nebyla nahrazena.\r" + kept.error().text);
    // The files that went meanwhile were no longer the practice's, and the restore brings its own.
    if (!missing.isEmpty())
        msg::varovani("Archív " + keepAs + " byl vytvořen.\r" + missingFilesText(missing));
    return true;
}

/// The restored files take the number series of the replaced practice where those are higher: a batch, an invoice or
/// a document once handed out keeps its number to itself.
bool numbersCarriedOver(const QString& folder, const QString& restored)
{
    for (const auto& [module, keeper] : numberKeepers()) {
        const std::function<Status(const QString&)> raise = keeper(folder);
        if (const Status raised = raise ? raise(restored) : Status(); !raised)
            return refused(
                "Do obnovených dat se nepodařilo převzít čísla dávek, faktur a dokladů, a proto nebyla data firmy "
                "nahrazena.\r" +
                raised.error().text);
    }
    return true;
}

} // namespace

QString replacedDataArchive(const QString& backupFolder)
{
    return joinPath(backupFolder, "PRED_OBNOVOU_" + ttos(Clock::now()).insert(8, u'_') + ".ZIP");
}

bool mayReplacePractice(const QString& archive, const QString& keepAs, QDate backupDay)
{
    const auto own = labelOf(oApp.sys_datapath1);
    const QString practice = own ? own->name : QString();
    const QString saved = ttoc(DateTime(QFileInfo(archive).lastModified()));
    const QString what = backupDay.isValid()
                             ? QString("bezpečnostní kopií ze dne %1 (uložena %2)").arg(dtoc(backupDay), saved)
                             : QString("daty archívu %1 (uložen %2)").arg(archive, saved);
    return msg::lanone(QString("Data firmy \"%1\" budou nahrazena %2.\r"
                               "Vše, co bylo ve firmě zapsáno od té doby, bude ztraceno.\r\r"
                               "Současná data budou předtím archivována do souboru %3.\r\r"
                               "Opravdu chcete data firmy obnovit?")
                           .arg(practice, what, keepAs),
                       false, "Obnovení dat firmy");
}

Result<PracticeLabel> labelOf(const QString& folder, const QString& foreignText)
{
    if (!fileExists(databaseIn(folder)))
        return Error{0, foreignText};
    const auto label = attempt([&]() -> Result<PracticeLabel> {
        const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm).orThrow();
        return PracticeLabel{dejfirmu(*store).trimmed(), dejverzidat(*store).trimmed(), dejzpracrok(*store),
                             dejvariantu(*store)};
    });
    return label ? label : Error{label.error().number, "Nelze ověřit verzi datových struktur!\r" + label.error().text};
}

Status unpackPractice(const QString& archive, const QString& folder, const QString& password,
                      const ZipProgress& progress, ZipReader::Syncing syncing, RestoreKind kind)
{
    const auto reader = ZipReader::open(archive);
    ZEPIR_TRY(reader);
    ZEPIR_TRY(reader->extractAll(folder, password, progress, syncing));
    // A folder that was zipped by hand brings these. They must not pass for ours, nor replace our backups.
    for (const QString& name : listFiles(folder, "*", Hidden::Include)) {
        if (name.startsWith(u'.') || isDatabaseCompanion(name))
            ZEPIR_TRY(eraseFile(joinPath(folder, name)));
    }
    for (const QString& name : listFolders(folder, ".*", Hidden::Include) + listFolders(folder, "ZALOHY"))
        ZEPIR_TRY(removeFolder(joinPath(folder, name)));
    return makeSubfolders(folder, kind);
}

bool reindexPractice(const QString& folder)
{
    return index_tables(folder) && index_freetab(joinPath(folder, kFirmConfigFile)) &&
           zaloz_freetab(folder, kJournalFile) && index_freetab(joinPath(folder, kJournalFile));
}

Restore::Outcome Restore::run() const
{
    uzavridb();
    auto files = Replacement::begin(oApp.sys_datapath1);
    if (!files)
        return failed("Nemohu založit pracovní adresář!\r" + files.error().text);
    // The replacement syncs all that it takes before it decides.
    const auto syncing = ZipReader::Syncing::ByCaller;
    if (const Status unpacked = unpackPractice(archive, files->path(), password, onUnpacking, syncing, kind);
        !unpacked) {
        msg::chyba("Během obnovení se vyskytla chyba.\r" + unpacked.error().text);
        return Outcome::Failed;
    }
    const auto label = checkContents(files->path(), kind);
    if (!label)
        return failed(label.error().text);
    if (!isMeantFor(*label, oApp.sys_datapath1))
        return Outcome::Declined;
    // Refused while another station works: its question said why, and nothing was touched.
    if (!excl_test())
        return Outcome::Declined;
    onStage(Stage::Indexing);
    if (!reindexPractice(files->path())) {
        return failed("Nepodařilo se úspěšně indexovat data obsažená v archívu,\r"
                      "obnova nebyla úspěšně dokončena! Zkuste jiný archív, anebo kontaktujte\rtechnickou podporu.");
    }
    // Asked only of an archive that has proved whole.
    if (confirm && !confirm())
        return Outcome::Declined;
    if (!keptAside(oApp.sys_datapath1, keepAs) || !numbersCarriedOver(oApp.sys_datapath1, files->path()))
        return Outcome::Failed;
    onStage(Stage::Swapping);
    if (const Status swapped = files->commit(supersededFiles(oApp.sys_datapath1, kind)); !swapped) {
        reportFailedSwap(*files, swapped.error());
        return Outcome::Failed;
    }
    onStage(Stage::Cleaning);
    return Outcome::Restored;
}

} // namespace zepir
