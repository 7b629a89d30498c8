#include "framework/firms/backup/practice_import.h"

#include "framework/config/identity.h"
#include "framework/config/secret_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/setting.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/db/practice_copy.h"
#include "framework/db/progress.h"
#include "framework/db/replacement.h"
#include "framework/db/upgrade.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/firms/backup/restoring.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/firm_list.h"
#include "framework/sys/passwords.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

bool refused(const QString& text, const QString& title = "Fatální chyba")
{
    msg::fatalchyba(text, title);
    return false;
}

bool failed(const QString& text)
{
    msg::chyba(text);
    return false;
}

bool needsUpgrade(const PracticeLabel& label)
{
    return label.dataVersion != currentDataVersion();
}

bool isWanted(const Result<PracticeLabel>& label)
{
    if (!label)
        return refused(label.error().text);
    const QString question = "Opravdu si přejete importovat data firmy " + label->name;
    const QString version = '(' + label->dataVersion + ')';
    if (!needsUpgrade(*label))
        return msg::lanone(question + '?', true, "Provést import dat?");
    if (!sys_upgtest(label->dataVersion, oApp.oMojeAplikace->cUpgradeVerze, oApp.oMojeAplikace->cVerzeProduktu))
        return refused("Tuto verzi datových struktur " + version +
                       " není možné importovat do aktuální verze programu!");
    return msg::lanone(question + ' ' + version + " s jejich následným upgrade na aktuální verzi?", true,
                       "Provést import a upgrade dat?");
}

bool upgraded(const QString& folder, const PracticeLabel& label)
{
    return upgrade_firmu(folder, label.year) ||
           failed("Data firmy se nepodařilo úspěšně upgradovat pro potřeby importu.");
}

bool indexed(const QString& folder)
{
    const Progress progress(Progress::Kind::COPY, "Probíhá příprava indexů ...");
    return reindexPractice(folder) || failed("Nepodařilo se úspěšně připravit indexy pro potřeby importu.");
}

bool isUnused(const QString& source)
{
    const auto database = Database::open(databaseIn(source), OpenMode::Exclusive);
    if (!database && database.error().number == TableError::kInUse) {
        return refused("S daty této firmy momentálně není možné pracovat, neboť \r"
                       "právě probíhá souběžný přístup k datům.\rZopakujte tuto akci později.",
                       kOpeningFailedTitle);
    }
    return database || refused(database.error().text, kOpeningFailedTitle);
}

/// Another station may have taken the folder since it was proposed.
bool moved(const QString& source, const QString& target)
{
    const Status vacant = statusOf([&] { requireNoPractice(target); });
    return vacant ? prenes_firmu(source, target) : refused(vacant.error().text);
}

bool inWorkFolder(const std::function<bool(const QString&)>& work)
{
    std::optional<WorkFolder> folder;
    if (!statusOf([&] { folder.emplace(); }))
        return refused("Nemohu založit pracovní adresář!");
    return work(folder->path());
}

/// What the folder keeps of the sendings of a practice that stood there before goes aside with that practice: a
/// restore of its own backup still reads it, one of the new practice's data does not.
Status setReplacedNotesAside(const QString& folder)
{
    const QString notes = sentNotesFolder(folder);
    const QStringList files = listFiles(notes, "*", Hidden::Include);
    if (files.isEmpty())
        return {};
    const QString aside = joinPath(notes, kReplacedNotesPrefix + ttos(Clock::now()));
    ZEPIR_TRY(makeFolder(aside));
    for (const QString& name : files) {
        // An aside of a killed write is nobody's.
        ZEPIR_TRY(name.startsWith(".~") ? eraseFile(joinPath(notes, name))
                                        : moveFile(joinPath(notes, name), joinPath(aside, name)));
    }
    return syncFolder(notes, Depth::Everything);
}

int adopt(const QString& folder)
{
    const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm).orThrow();
    givePracticeStamp(*store);
    if (const Status aside = setReplacedNotesAside(folder); !aside)
        msg::varovani("Záznamy o odeslání dokladů dřívější firmy této složky se nepodařilo odložit.\r" +
                      aside.error().text);
    const QStringList lost = forgetForeignSecrets(*store, {Level::Firm, Level::User});
    giveFreeVariant(folder);
    const int id = oApp.oDatovyZdroj->firms().pridej_firmu(folder);
    if (!lost.isEmpty()) {
        msg::info("Data firmy pocházejí z jiného datového zdroje, a proto v nich byla vymazána uložená hesla.\r"
                  "Zadejte prosím v nastavení znovu:\r - " +
                  lost.join("\r - ") + "\rPřihlašovací hesla uživatelů platí dál.");
    }
    return id;
}

} // namespace

int importArchive(const QString& archive, const QString& target)
{
    const bool imported = inWorkFolder([&](const QString& work) {
        if (!dlgbackup("Import dat firmy").unpackForImport(archive, work))
            return failed("Data firmy se nepodařilo úspěšně rozbalit.");
        const auto label = labelOf(work);
        return isWanted(label) && (needsUpgrade(*label) ? upgraded(work, *label) : indexed(work)) &&
               moved(work, target);
    });
    return imported ? adopt(target) : 0;
}

int importFolder(const QString& source, const QString& target)
{
    const Status whole = finishReplacement(source);
    const auto label = whole ? labelOf(source) : whole.error();
    if ((label && !isUnused(source)) || !isWanted(label))
        return 0;
    const auto upgradeAside = [&](const QString& work) {
        return prenes_firmu(source, work) && upgraded(work, *label) && moved(work, target);
    };
    const bool imported = samePath(source, target) ? !needsUpgrade(*label) || upgraded(source, *label)
                          : needsUpgrade(*label)   ? inWorkFolder(upgradeAside)
                                                   : moved(source, target);
    return imported ? adopt(target) : 0;
}

} // namespace zepir
