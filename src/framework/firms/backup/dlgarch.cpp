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
#include "framework/firms/backup/spanning.h"
#include "framework/ui/base/path_pickers.h"
#include "framework/ui/zip/medium_wipe.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/media.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"

#include <QFileInfo>
#include <QScopeGuard>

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

} // namespace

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

    // The medium is emptied before the archive is written, so that all of its room is the archive's; the folders that
    // lead to it stay.
    if (const auto medium = wipeMedium_ ? wipeableMediumOf(resolvePath(archiv)) : std::nullopt;
        medium && mayWipe(*medium)) {
        if (const Status wiped = wipeMedium(medium->root, resolvePath(archiv)); !wiped) {
            msg::chyba(wiped.error().text);
            return false;
        }
    }
    QStringList missing;
    const Result<int> packed = writeArchive(*password, missing);
    if (!packed) {
        msg::chyba("Během archivace se vyskytla chyba.\r" + packed.error().text);
        return false;
    }
    showProgress("Hotovo.", {.archivePercent = 100});
    QString done = "Archivace dokončena úspěšně.";
    if (password->isEmpty())
        done += "\rArchív není zašifrován: kdokoli, kdo jej získá, přečte údaje pacientů. Uložte jej proto jen tam, "
                "kam se nepovolaný nedostane.";
    if (*packed > 1)
        done += "\rPočet médií archívu: " + QString::number(*packed) + ".";
    if (missing.isEmpty())
        msg::info(done);
    else
        msg::varovani(done + "\r" + missingFilesText(missing));
    return true;
}

// A removable medium gets a whole archive from the private temporary folder, and when it does not fit there, its
// parts are spread over further media.
Result<int> dlgarch::writeArchive(const QString& password, QStringList& missing)
{
    const auto progress = [this](const ZipStep& step) { showProgress("Archivuji ...", step); };
    const ZipOptions options{password, archiveComment(), progress};
    const QString target = resolvePath(archiv);
    if (!removableMediumOf(target)) {
        ZEPIR_TRY(packFolder(oApp.sys_datapath1, archiv, practiceFiles(withAttachments_), options, &missing));
        return 1;
    }
    const QString whole = freeFileName(privateTempFolder(), "archiv", "zip");
    const auto erase = qScopeGuard([&] { (void)eraseFile(whole); });
    ZEPIR_TRY(packFolder(oApp.sys_datapath1, whole, practiceFiles(withAttachments_), options, &missing));
    // The user has let the old archive go, and the new one may need its room.
    if (fileExists(target) && !eraseFile(target))
        return Error{0, "Nepodařilo se vymazat archív " + archiv};
    if (const auto medium = removableMediumOf(target); medium && fitsWhole(*medium, QFileInfo(whole).size())) {
        ZEPIR_TRY(copyFile(whole, target));
        return 1;
    }
    QString last = folderOf(target);
    const auto ask = [&](int part) {
        const QString name = QString::number(part) + ". díl archívu " + fileNameOf(archiv);
        const auto medium = dlgmedium(windowTitle(),
                                      "Archív se na médium nevejde. Vložte další médium, označte si je \"" + name +
                                          "\" a zadejte, kde je připojeno.",
                                      last);
        last = medium.value_or(last);
        return medium;
    };
    return spreadOverMedia(whole, target, ask, wipeMedium_);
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
    // An archive spread over media is joined in the private temporary folder first, each medium asked for in turn.
    QString source = archiv;
    const auto erase = qScopeGuard([&] {
        if (source != archiv)
            (void)eraseFile(source);
    });
    if (archivePartOf(archiv)) {
        source = freeFileName(privateTempFolder(), "obnova", "zip");
        QString last = folderOf(resolvePath(archiv));
        const auto ask = [&](int part) {
            const auto medium = dlgmedium(windowTitle(),
                                          "Vložte médium s " + QString::number(part) + ". dílem archívu " +
                                              fileNameOf(archiv) + " a zadejte, kde je připojeno.",
                                          last);
            last = medium.value_or(last);
            return medium;
        };
        if (const Status gathered = gatherFromMedia(archiv, source, ask); !gathered) {
            msg::chyba("Během obnovení se vyskytla chyba.\r" + gathered.error().text);
            return false;
        }
    }
    const auto password = passwordFor(source, archivePassword(ArchiveGroup::USR));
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
    if (Restore{Restore::Kind::UserArchive, source, keepAs, confirm, *password, progress, onStage}.run() !=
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
