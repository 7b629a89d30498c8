#include "framework/firms/backup/backup_files.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/packing.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"

#include <QRegularExpression>

namespace zepir {
namespace {

bool isNamedByDay(const QString& file)
{
    static const QRegularExpression day("^([0-9]{4})(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$");
    const int year = day.match(baseNameOf(file)).captured(1).toInt();
    return year >= 1950 && year <= std::max(2050, Clock::today().year());
}

/// A file that will not go is tried again the next time.
void keepNewest(const QString& folder, const QStringList& oldestFirst, int count)
{
    for (qsizetype i = 0; i < oldestFirst.size() - std::max(count, 0); ++i)
        std::ignore = eraseFile(joinPath(folder, oldestFirst[i]));
}

bool warned(const QString& text)
{
    msg::varovani(text);
    return false;
}

/// Where the data source's own archives go.
QString systemBackups()
{
    const QString chosen = aplconfig.cZibBKAdr().trimmed();
    return withSlash(chosen.isEmpty() ? joinPath(oApp.datovy_zdroj, "ZALOHY") : chosen);
}

/// The archives of a prefix written before the security copies had a password get it now: the first day's are
/// written before anyone could choose one. One that fails is tried again at the next start.
void encipherPlainArchives(const QString& backups, const QString& prefix, const QString& password)
{
    if (password.isEmpty())
        return;
    for (const QString& name : listFiles(backups, prefix + "_*.ZIP")) {
        const QString archive = joinPath(backups, name);
        if (is_zip_encrypted(archive) != ZipTest::No)
            continue;
        const Status enciphered = attempt([&]() -> Status {
            const WorkFolder files;
            const auto reader = ZipReader::open(archive);
            ZEPIR_TRY(reader);
            ZEPIR_TRY(reader->extractAll(files.path()));
            return writeZip(archive, zipSourcesOf(files.path()), {.password = password});
        });
        if (!enciphered)
            warned("Nepodařilo se zašifrovat zálohu " + archive + ".\r" + enciphered.error().text);
    }
}

const char* const kSystemPrefixes[] = {"DZ", "CE", "SP"};

} // namespace

QString backupFolder()
{
    const QString chosen = firconfig.cZibBKAdr().trimmed();
    if (!chosen.isEmpty() && folderExists(chosen))
        return withSlash(resolvePath(chosen));
    if (!chosen.isEmpty())
        msg::chyba("Adresář pro bezpečnostní kopie dat této firmy nenalezen!\r(" + chosen + ')');
    return withSlash(joinPath(oApp.sys_datapath1, "ZALOHY"));
}

QString todaysFile(const QString& folder, const QString& extension)
{
    return joinPath(folder, dtos(Clock::today()) + '.' + extension);
}

QStringList datedFiles(const QString& folder, const QString& extension)
{
    QStringList names = listFiles(folder, "*." + extension);
    names.removeIf(std::not_fn(isNamedByDay));
    return names;
}

void sys_rotate(const QString& folder, const QString& extension)
{
    keepNewest(folder, datedFiles(folder, extension), std::max(aplconfig.iZibBKPocet(), 1));
}

bool backup_folder(const QString& folder, const QString& caption, const QString& prefix, bool recursive,
                   const QString& masks)
{
    const QString backups = systemBackups();
    if (!makeFolder(backups))
        return warned("Nepodařilo se vytvořit složku pro zálohování " + backups + '!');
    // They hold the users and their settings: the security copies' password protects them too.
    const QString password = archivePassword(ArchiveGroup::BAK);
    encipherPlainArchives(backups, prefix, password);

    const QString source = withSlash(oApp.datovy_zdroj) + folder;
    const QString archive = joinPath(backups, prefix + '_' + dtos(Clock::today()) + ".ZIP");
    const ZipSelection selection{.subfolders = recursive, .only = masks.split(u' ', Qt::SkipEmptyParts)};
    if (!fileExists(archive) && !zipSourcesOf(source, selection).empty()) {
        if (const Status packed = packFolder(source, archive, selection, {.password = password}); !packed)
            return warned("Nepodařilo se zálohovat složku \"" + caption + "\".\r" + packed.error().text);
    }
    keepNewest(backups, listFiles(backups, prefix + "_*.ZIP"), aplconfig.iZibSysBkMax());
    return true;
}

void encipherSystemBackups()
{
    const QString password = archivePassword(ArchiveGroup::BAK);
    if (folderExists(systemBackups()))
        for (const char* prefix : kSystemPrefixes)
            encipherPlainArchives(systemBackups(), prefix, password);
}

void sys_bk_system()
{
    backup_folder({}, "Datový zdroj", "DZ", false, "*.dbf *.cdx *.fpt");
    backup_folder("CERTS", "Certifikáty", "CE", false, "*.dbf *.cdx *.fpt *.p12");
    backup_folder("SPOLECNE", "Společná databáze", "SP", false, "*.dbf *.cdx *.fpt *.dbc *.dct *.dcx");
}

} // namespace zepir
