#include "framework/db/practice.h"

#include "framework/config/bezp.h"
#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/progress.h"
#include "framework/db/replacement.h"
#include "framework/sys/files.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"

#include <QUuid>

namespace zepir {
namespace {

using namespace std::chrono_literals;

constexpr auto kShortestRemoval = 5000ms;

void makeSubfolders(const QString& folder)
{
    const zib2000& product = *oApp.oMojeAplikace;
    const std::tuple<const char*, const char*, bool> subfolders[] = {
        {"BITMAPY", "Nemohu založit adresář na bitmapy!", true},
        {"ZALOHY", "Nemohu založit adresář na zálohy!", true},
        {"DAVKY", "Nemohu založit adresář na dávky!", true},
        {"ODSUNUTO", "Nemohu založit adresář pro odsunutá data!", true},
        {"MEDIA", "Nemohu založit adresář pro média!", true},
        {"DEKURZY", "Nemohu založit adresář pro podepsané dokumenty!", product.ladrdekurzy},
        {"ERECEPTY", "Nemohu založit adresář pro e-recepty!", product.ladrerecepty},
    };
    for (const auto& [name, complaint, isWanted] : subfolders) {
        if (isWanted)
            requireFolder(joinPath(folder, name), complaint);
    }
}

/// A leading underscore marks a picture that the user is meant to replace; it is not part of the copy's name.
void copyShippedPictures(const QString& folder, std::initializer_list<const char*> pictures)
{
    for (const QString picture : pictures) {
        const QString target = joinPath(folder, "BITMAPY/" + picture.mid(picture.startsWith(u'_')));
        if (!fileExists(target))
            copyFile(sys_dej_img(picture), target).orThrow();
    }
}

void writeIdentity(zumpa& store, const PracticeIdentity& identity, const QString& storedLogo)
{
    const QString digest = bezp::dej_hash_string(installation(kInitialPassword));
    store.atomically([&] {
        ulozfirmu(store, identity.name.trimmed());
        ulozlogo(store, storedLogo);
        ulozuziv(store, kSpravce);
        ulozheslo(store, kSpravce, digest);
        ulozzpracrok(store, identity.year);
        ulozvariantu(store, identity.variant);
        ulozpoznamku(store, identity.note);
        ulozverzidat(store, currentDataVersion());
    });
}

Status writeFirstSettings(const std::shared_ptr<zumpa>& store, const QString& type, int year, const QString& name)
{
    auto settings = loadConfig(Level::Firm, store);
    if (!settings)
        return Error{0, "Nemohu založit konfigurační subsystém!\r" + settings.error().text};
    oApp.oMojeAplikace->initkonfig(*settings, type, QString::number(year));
    // The name given at creation is the one that its prints bear, not the product's default.
    if (!name.trimmed().isEmpty())
        settings->set(firconfig.cZibFirma, name.trimmed());
    settings->set(firconfig.cZibGuid, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    settings->set(firconfig.dZibFirmCreated, Clock::today());
    settings->set(firconfig.cZibFirmVerIni, oApp.oMojeAplikace->cVerzeProduktu);
    return settings->ulozkonfig();
}

/// Returns why the default rows could not be loaded, which does not stop the creation.
Status fillPractice(const QString& folder, const PracticeIdentity& identity, const QString& type)
{
    const QString logo = copyLogo(identity.logo, folder);
    copyShippedPictures(folder, {"ZIB.BMP", "_RAZITKO.BMP", "_LOGO.BMP"});
    const PracticeFiles practice = createPracticeFiles(folder);
    writeIdentity(*practice.store, identity, logo);
    const Status defaults = prihrej_vychozi(defaultsFolder(), practice.database);
    if (!napln_vych_id(practice))
        throw Failure(0, "Nemohu naplnit výchozí ID!");
    writeFirstSettings(practice.store, type, identity.year, identity.name).orThrow();
    return defaults;
}

} // namespace

void requireFolder(const QString& folder, const QString& complaint)
{
    if (!makeFolder(folder))
        throw Failure(0, complaint);
}

void requireNoPractice(const QString& folder)
{
    if (fileExists(databaseIn(folder)) || fileExists(joinPath(folder, kFirmConfigFile)))
        throw Failure(TableError::kFileExists, "Adresář " + folder + " již obsahuje data jiné firmy.");
}

QString copyLogo(const QString& logo, const QString& folder)
{
    const bool isShipped = !fileExists(logo) && folderOf(logo).isEmpty() && sys_isfileinside(logo.trimmed());
    if (!isShipped && !fileExists(logo))
        throw Failure(0, "Soubor " + logo + " neexistuje!");
    const QString name = fileNameOf(logo.trimmed());
    const QString target = joinPath(folder, "BITMAPY/" + (equalsNoCase(name, kEmptyLogo) ? name.toUpper() : name));
    if (!makeFolder(folderOf(target)) || !copyFile(isShipped ? sys_dej_img(name) : logo, target))
        throw Failure(0, "Soubor " + logo + " se nepodařilo přenést!");
    return "BITMAPY\\" + name;
}

PracticeFiles createPracticeFiles(const QString& folder)
{
    Database database = productSchema().gen_db(databaseIn(folder)).orThrow();
    database.setRowRulesEnabled(false);
    if (const Status journal = zaloz_freetab(folder, kJournalFile); !journal)
        throw Failure(journal.error().number, "Nebyly vytvořeny volné tabulky!\r" + journal.error().text);
    auto store = zumpa::create(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    if (!store)
        throw Failure(store.error().number, "Nemohu založit konfigurační objekt!\r" + store.error().text);
    return {database, *store};
}

bool zaloz_firmu(const QString& folder, const PracticeIdentity& identity, const QString& type)
{
    Status defaults;
    const auto create = [&](Progress&) -> Status {
        requireFolder(folder, "Nemohu založit adresář firmy!");
        Replacement files = Replacement::begin(folder).orThrow();
        requireNoPractice(folder);
        makeSubfolders(folder);
        defaults = fillPractice(files.path(), identity, type);
        if (const Status placed = files.commit(); !placed)
            return Error{0, "Založení firmy se nezdařilo. (SYSERR1024)\r" + placed.error().text};
        return {};
    };
    if (!runWithProgress(Progress::Kind::COPY, "Probíhá zakládání firmy. Čekejte ...", create))
        return false;
    if (!defaults)
        msg::fatalchyba(defaults.error().text);
    return true;
}

bool zaloz_db(const QString& folder)
{
    return runWithProgress(Progress::Kind::COPY, "Zakládám databázi. Čekejte ...", [&](Progress&) -> Status {
        requireFolder(folder, "Nemohu založit hlavní adresář!");
        requireFolder(joinPath(folder, "BITMAPY"), "Nemohu založit adresář na bitmapy!");
        copyShippedPictures(folder, {"PRAZDNO.BMP", "ZIB.BMP", "_RAZITKO.BMP", "_LOGO.BMP"});
        if (!fileExists(databaseIn(folder)))
            ZEPIR_TRY(productSchema().gen_db(databaseIn(folder)));
        ZEPIR_TRY(zaloz_freetab(folder, kFirmConfigFile));
        return zaloz_freetab(folder, kJournalFile);
    });
}

bool zrus_firmu(const QString& folder, const QStringList& subfolders)
{
    if (!folderExists(folder))
        return true;
    std::vector<DatabaseClaim> claims;
    for (const QString& file : {databaseIn(folder), joinPath(folder, kFirmConfigFile)}) {
        const auto claim = DatabaseClaim::take(file);
        if (!claim) {
            msg::fatalchyba("Data firmy nelze vymazat.\r" + claim.error().text, kOpeningFailedTitle);
            return false;
        }
        claims.push_back(*claim);
    }

    const Progress progress(Progress::Kind::DELETE, "Probíhá výmaz firmy. Čekejte ...");
    const auto start = Clock::ticks();
    for (const QString& name : practiceSubfolders()) {
        if (subfolders.contains(name, Qt::CaseInsensitive))
            sys_deladr(joinPath(folder, name), name == "DAVKY");
    }
    discardReplacement(folder);
    sys_deladr(folder);
    Clock::pause(std::max(0ms, kShortestRemoval - (Clock::ticks() - start)));
    return true;
}

} // namespace zepir
