#include "framework/firms/firm_register.h"

#include "framework/db/folders.h"
#include "framework/firms/shared_tables.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "tables/zib_data.h"

namespace zepir {
namespace {

using Row = RecordOf<ZIB_DATA>;

/// Where a registered folder lies now that the data source `source` may have been copied or moved since: a folder of
/// the data source is sought where it stands in this one, and one in another data source, that which this one was
/// copied from, is never taken. A folder outside any data source stays where it is.
QString folderFor(const QString& registered, const QString& source, const QString& registerName)
{
    const QString folder = withoutSlash(QString(registered.trimmed()).replace('\\', '/'));
    if (folder.isEmpty())
        return registered;
    if (!isAbsolutePath(folder))
        return withSlash(joinPath(source, folder));
    if (isInsideFolder(source, folder))
        return registered;
    const QStringList parts = folder.split('/');
    const auto here = [&](qsizetype from) { return withSlash(joinPath(source, parts.mid(from).join('/'))); };
    for (qsizetype depth = parts.size() - 1; depth > 1; --depth) {
        if (fileExists(joinPath(parts.mid(0, depth).join('/'), registerName)))
            return here(depth);
    }
    if (folderExists(folder))
        return registered;
    // Gone with a data source that has moved: where its last folders stand here.
    for (qsizetype depth = parts.size() - 1; depth > 1; --depth) {
        if (fileExists(joinPath(here(depth), kFirmConfigFile)))
            return here(depth);
    }
    return registered;
}

Firm firmOf(const Row& row, int position, const QString& source, const QString& registerName)
{
    return {
        .porcis = position,
        .id = row[ZIB_DATA::id],
        .datapath = folderFor(row[ZIB_DATA::cesta], source, registerName),
        .netdatapath = row[ZIB_DATA::sitcesta],
        .aplikace = row[ZIB_DATA::aplikace].trimmed(),
        .nazev = row[ZIB_DATA::nazev],
        .verzedat = row[ZIB_DATA::verzedat].trimmed(),
        .zpracrok = row[ZIB_DATA::zpracrok],
        .varianta = row[ZIB_DATA::varianta],
        .danevid = row[ZIB_DATA::danevid],
        .zepirtype = row[ZIB_DATA::zepirtype],
        .dic = row[ZIB_DATA::dic],
        .bitmapa = row[ZIB_DATA::bitmapa],
        .poznamka = row[ZIB_DATA::poznamka],
        .hashID = row[ZIB_DATA::hashid],
    };
}

void cache(Row& row, const Firm& firm)
{
    row.set(ZIB_DATA::aplikace, firm.aplikace)
        .set(ZIB_DATA::nazev, firm.nazev)
        .set(ZIB_DATA::verzedat, firm.verzedat)
        .set(ZIB_DATA::zpracrok, firm.zpracrok)
        .set(ZIB_DATA::varianta, firm.varianta)
        .set(ZIB_DATA::danevid, firm.danevid)
        .set(ZIB_DATA::zepirtype, firm.zepirtype)
        .set(ZIB_DATA::dic, firm.dic)
        .set(ZIB_DATA::bitmapa, firm.bitmapa)
        .set(ZIB_DATA::poznamka, firm.poznamka)
        .set(ZIB_DATA::hashid, firm.hashID);
}

bool forget(const RowsOf<ZIB_DATA>& rows)
{
    return rows.update([](Row& row) { cache(row, {}); }) > 0;
}

} // namespace

/// The rows of a folder, as registered or as found from the data source.
RowsOf<ZIB_DATA> FirmRegister::rowsAt(const Database& table, const QString& folder) const
{
    return table.rows<ZIB_DATA>().where([this, wanted = folder.trimmed()](const Row& row) {
        const QString& registered = row[ZIB_DATA::cesta];
        if (wanted.isEmpty() || registered.compare(wanted, Qt::CaseInsensitive) == 0)
            return !wanted.isEmpty();
        const QString found = folderFor(registered, source(), fileNameOf(path_));
        return found != registered && samePath(withSlash(found), withSlash(wanted));
    });
}

QString FirmRegister::source() const
{
    return withSlash(folderOf(path_));
}

Status FirmRegister::canHold(const QString& folder)
{
    if (folder.size() > ZIB_DATA::definition().field(ZIB_DATA::cesta).width || !inRepertoire(folder))
        return Error{0, "Cesta " + folder + " je příliš dlouhá nebo obsahuje nepovolené znaky."};
    return {};
}

bool FirmRegister::isready() const
{
    return Database::open(path_).ok();
}

Result<std::vector<Firm>> FirmRegister::all() const
{
    return attempt([&]() -> Result<std::vector<Firm>> {
        const Database table = Database::open(path_, OpenMode::ReadOnly).orThrow();
        std::vector<Firm> firms;
        for (const Row& row : table.rows<ZIB_DATA>())
            firms.push_back(firmOf(row, int(firms.size()) + 1, source(), fileNameOf(path_)));
        return firms;
    });
}

bool FirmRegister::holds(const Firm& listed) const
{
    if (!rowsAt(*Database::open(path_), listed.datapath).matching(ZIB_DATA::id, listed.id).exists())
        return false;
    // The copy in the register may be stale, so what counts is the folder itself, as long as it can be read.
    const std::optional<Firm> present = dejfirmdetail(listed.datapath);
    return !present || (present->nazev.startsWith(listed.nazev) && present->zpracrok == listed.zpracrok &&
                        present->varianta == listed.varianta);
}

int FirmRegister::pridej_firmu(const QString& folder, const QString& networkPath)
{
    canHold(folder).orThrow();
    const Database table = Database::open(path_).orThrow();
    Transaction transaction(table);
    if (!forget(rowsAt(table, folder))) {
        const auto highest = table.rows<ZIB_DATA>().orderedBy(ZIB_DATA::id).last();
        table.append(Row()
                         .set(ZIB_DATA::id, highest ? (*highest)[ZIB_DATA::id] + 1 : 1)
                         .set(ZIB_DATA::cesta, folder)
                         .set(ZIB_DATA::sitcesta, networkPath));
    }
    const int id = rowsAt(table, folder).first().value()[ZIB_DATA::id];
    transaction.commit().orThrow();
    return id;
}

bool FirmRegister::zrus_firmu(int id)
{
    Database table = Database::open(path_).orThrow();
    if (table.matching(ZIB_DATA::id, id).remove() == 0)
        return false;
    // While another station reads the register the row is only hidden; the next removal erases it.
    if (table.reopen(OpenMode::Exclusive))
        (void)table.pack();
    return true;
}

bool FirmRegister::oprav_firmu(int id, const QString& folder, const std::optional<QString>& networkPath)
{
    canHold(folder).orThrow();
    const Database table = Database::open(path_).orThrow();
    return 0 < table.matching(ZIB_DATA::id, id).update([&](Row& row) {
        row.set(ZIB_DATA::cesta, folder).set(ZIB_DATA::sitcesta, networkPath.value_or(row[ZIB_DATA::sitcesta]));
    });
}

bool FirmRegister::reset_cache(int id)
{
    return forget(Database::open(path_)->matching(ZIB_DATA::id, id));
}

bool FirmRegister::reset_cache(const QString& folder)
{
    return forget(rowsAt(*Database::open(path_), folder));
}

bool FirmRegister::resetAllCaches()
{
    return forget(Database::open(path_)->rows<ZIB_DATA>());
}

void FirmRegister::update_dz_record(const Firm& firm)
{
    // The id alone is not enough: another station may have removed the practice and given its id to a new one.
    const Database table = Database::open(path_).orThrow();
    rowsAt(table, firm.datapath).matching(ZIB_DATA::id, firm.id).update([&](Row& row) { cache(row, firm); });
}

Status FirmRegister::upgrade()
{
    return widenTable(path_, ZIB_DATA::definition());
}

} // namespace zepir
