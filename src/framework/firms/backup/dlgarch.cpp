#include "framework/firms/backup/dlgarch.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/backup_dialogs.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/gauge.h"
#include "framework/firms/backup/packing.h"
#include "framework/firms/backup/restoring.h"
#include "framework/ui/base/path_pickers.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <QScopeGuard>
#include <QStorageInfo>

namespace zepir {
namespace {

bool refused(const QString& text)
{
    msg::fatalchyba(text, "Pozor !");
    return false;
}

/// Of a setting that only the product declares, or to which it gives another default.
QString firmSetting(const QString& name)
{
    const auto value = oApp.oFConfig.find(name);
    return value ? toDisplay(*value).trimmed() : QString();
}

QString archiveComment()
{
    return QString("%1 [%2]  [%3] ")
        .arg(oApp.cFirma.trimmed(), firmSetting("cZibRok"), oApp.oMojeAplikace->cVerzeProduktu);
}

bool isReachable(const QString& path)
{
    return driveKind(path) != DriveKind::Unreachable;
}

/// Only once the new archive is whole, and never a disk that the program itself works from.
void offerToWipeMediumOf(const QString& archive)
{
    const QStorageInfo medium(folderOf(archive));
    const auto holds = [&](const QString& folder) { return QStorageInfo(folder) == medium; };
    if (driveKind(archive) != DriveKind::Removable || medium.isRoot() ||
        std::ranges::any_of(std::array{oApp.sys_datapath1, oApp.datovy_zdroj, homeFolder(), programFolder()}, holds) ||
        !msg::lanoneexcl("Vymazat z média " + medium.rootPath() + " všechna ostatní data?"))
        return;
    if (const Status wiped = wipeMedium(medium.rootPath(), archive); !wiped)
        msg::chyba(wiped.error().text);
}

} // namespace

Status wipeMedium(const QString& root, const QString& spared)
{
    for (const QString& name : listFiles(root, "*", Hidden::Include)) {
        if (!samePath(withSlash(root) + name, spared))
            ZEPIR_TRY(eraseFile(withSlash(root) + name));
    }
    for (const QString& name : listFolders(root, "*", Hidden::Include)) {
        const QString folder = withSlash(root) + name;
        ZEPIR_TRY(isInsideFolder(folder, spared) ? wipeMedium(folder, spared) : removeFolder(folder));
    }
    return {};
}

dlgarch::dlgarch(Operation operation)
    : zibdlg("dlgarch", operation == Operation::ARCH ? "Archivace dat firmy" : "Obnova dat firmy"),
      typ_operace(operation), archiv(withSlash(uziconfig.cZibZalAdr().trimmed())),
      wipeMedium_(uziconfig.lZibArchVymaz()), dz_status_arch(new Gauge("dz_status_arch")),
      dz_status_soub(new Gauge("dz_status_soub"))
{
    const bool archiving = operation == Operation::ARCH;
    if (archiving && !archiv.isEmpty())
        archiv = todaysFile(archiv, "ZIP");
    setHelpContextId(kBackupHelpId);
    setOpeningSize(680, 0);
    Panel& form = body();
    form.display(archiving ? "Název zálohovaného adresáře" : "Název obnovovaného adresáře",
                 Binding::holding(oApp.sys_datapath1))
        .named("cAdresar")
        .wide();
    form.field(archiving ? "Název vytvářeného archívu" : "Název použitého archívu", archiv)
        .named("archiv")
        .wide()
        .picker([this] { pickArchive(); })
        .pickOnly();
    if (archiving)
        addOptions(form);
    form.add(dz_status_arch);
    form.add(dz_status_soub);
    form.text("Probíhá příprava indexů").bold().centred().visibleIf([this] { return indexing_; });
    const auto idle = [this] { return !running_; };
    cmdOk.text("\\<O K").enabledIf(idle);
    cmdZrus.enabledIf(idle);
}

void dlgarch::addOptions(Panel& form)
{
    form.check("Vymazat obsah cílového média", wipeMedium_)
        .hint("Během archivace budou vymazána všechna data z cílového média");
    if (firmSetting("cZibMMdir").isEmpty()) {
        form.check("Archivovat včetně příloh", withAttachments_)
            .hint("Obsahem archívu budou i multimediální a datové soubory v podsložkách");
    }
    // Offered with personal-data protection off too: the archive holds the patients' data all the same.
    form.check("Použít jednorázové heslo", oneTimePassword_);
    Panel& unenciphered = form.row().visibleIf([this] { return goesUnenciphered(); });
    unenciphered.text("Archív obsahuje údaje pacientů, a přesto se uloží nezašifrovaný.").named("lblNesifrovano");
    unenciphered
        .button("Nastavit heslo...",
                [this] {
                    dlgpwdarch(ArchiveGroup::USR);
                    refresh();
                })
        .named("cmdHeslo");
}

bool dlgarch::goesUnenciphered() const
{
    return !oneTimePassword_ && !aplconfig.lZibGdpr() && archivePassword(ArchiveGroup::USR).isEmpty();
}

void dlgarch::pickArchive()
{
    const QString filter = "Zip archiv (*.zip *.ZIP)";
    const QString start = folderExists(folderOf(archiv)) ? archiv : documentsFolder();
    if (typ_operace == Operation::UNAR)
        archiv = chooseFile(windowTitle(), start, filter).value_or(archiv);
    else if (const auto chosen = chooseFileToSave(windowTitle(), start, filter, Overwriting::CallerAsks))
        archiv = extensionOf(*chosen).isEmpty() ? withExtension(*chosen, "ZIP") : *chosen;
}

bool dlgarch::accept()
{
    running_ = true;
    refresh();
    const auto rest = qScopeGuard([this] {
        running_ = indexing_ = false;
        dz_status_arch->clear();
        dz_status_soub->clear();
    });
    return typ_operace == Operation::ARCH ? archivuj() : obnovuj();
}

bool dlgarch::archivuj()
{
    const QString folder = folderOf(archiv);
    if (archiv.isEmpty())
        return refused("Musíte určit jméno a umístění archívu.");
    if (!isReachable(archiv))
        return refused("Nemohu archivovat na disk " + folder);
    if (!folderExists(folder))
        return refused("Nemohu archivovat do složky " + folder);
    if (!isWritableFolder(folder))
        return refused("Nemohu zapisovat do " + folder);
    const auto password = passwordToUse();
    if (!password || !mayOverwrite())
        return false;

    const auto progress = [this](const ZipStep& step) { showProgress("Archivuji ...", step); };
    QStringList missing;
    const Status packed = packFolder(oApp.sys_datapath1, archiv, practiceFiles(withAttachments_),
                                     {*password, archiveComment(), progress}, &missing);
    if (!packed) {
        msg::chyba("Během archivace se vyskytla chyba.\r" + packed.error().text);
        return false;
    }
    if (wipeMedium_)
        offerToWipeMediumOf(resolvePath(archiv));
    showProgress("Hotovo.", {.archivePercent = 100});
    QString done = "Archivace dokončena úspěšně.";
    if (password->isEmpty())
        done += "\rArchív není zašifrován: kdokoli, kdo jej získá, přečte údaje pacientů. Uložte jej proto jen tam, "
                "kam se nepovolaný nedostane.";
    if (missing.isEmpty())
        msg::info(done);
    else
        msg::varovani(done + "\r" + missingFilesText(missing));
    return true;
}

// The user's own password enciphers his archives whenever he has set one; personal-data protection only insists on it.
std::optional<QString> dlgarch::passwordToUse() const
{
    if (oneTimePassword_)
        return dlgpwdonce("Zadejte jednorázové heslo", "Toto jednorázové heslo se neukládá");
    if (archivePassword(ArchiveGroup::USR).isEmpty() && aplconfig.lZibGdpr() && !dlgpwdarch(ArchiveGroup::USR))
        return {};
    return archivePassword(ArchiveGroup::USR);
}

bool dlgarch::mayOverwrite()
{
    if (fileExists(archiv) && !msg::lanone("Vymazat již existující archív " + archiv + '?'))
        archiv.clear();
    return !archiv.isEmpty();
}

bool dlgarch::obnovuj()
{
    if (stemOf(archiv).isEmpty() || extensionOf(archiv).isEmpty())
        return refused("Musíte určit jméno archívu.");
    if (!isReachable(archiv))
        return refused("Nelze pracovat s diskem " + folderOf(archiv) + '.');
    if (!fileExists(archiv))
        return refused("Archív " + archiv + " nenalezen.");
    const auto password = passwordFor(archiv, archivePassword(ArchiveGroup::USR));
    if (!password) {
        msg::varovani("Bez zadání bezpečnostního hesla nelze tento chráněný archív rozbalit!", "Pozor!");
        return false;
    }
    const QString keepAs = replacedDataArchive(backupFolder());
    const auto confirm = [&] { return mayReplacePractice(archiv, keepAs); };
    const auto progress = [this](const ZipStep& step) { showProgress("Obnovuji ...", step); };
    const auto onStage = [this](Restore::Stage stage) {
        indexing_ = stage == Restore::Stage::Indexing;
        refresh();
        showProgress("Hotovo.", {.archivePercent = 100});
    };
    if (Restore{Restore::Kind::UserArchive, archiv, keepAs, confirm, *password, progress, onStage}.run() !=
        Restore::Outcome::Restored)
        return false;
    msg::info("Obnovení dokončeno úspěšně.");
    return true;
}

void dlgarch::showProgress(const QString& activity, const ZipStep& step)
{
    dz_status_soub->report(fileNameOf(step.entry), step.entryPercent);
    dz_status_arch->report(activity, step.archivePercent);
}

} // namespace zepir
