#include "framework/db/free_tables.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/db/folders.h"
#include "framework/db/id_repair.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "tables/zib_data.h"
#include "tables/zurnal.h"

#include <QScopeGuard>

#include <set>

namespace zepir {
namespace {

constexpr char kObsoleteMailServerKey[] = "IMAILSERVER";

Status copyThoseThatExist(const QString& source, const QString& target, std::initializer_list<const char*> tables)
{
    for (const QString table : tables) {
        const QString file = joinPath(source, table + ".DBF");
        if (fileExists(file))
            ZEPIR_TRY(copyPracticeFile(file, joinPath(target, fileNameOf(file))));
    }
    return {};
}

bool isLookupWindowPosition(const Record& row)
{
    const QString key = row.get<QString>("nazev2");
    return std::ranges::any_of(std::array{"il", "it", "iw", "ih", "iws", "iid"}, [&](const char* kind) {
        return key.startsWith(kind + QString("_ped_"), Qt::CaseInsensitive);
    });
}

qint64 removeKnownRubbish(const Rows& rows, bool isApplicationTable)
{
    const Rows integers = rows.matching("typ", "IHODNOTA");
    if (isApplicationTable)
        return integers.matching("nazev1", kAplConfig).matching("nazev2", kObsoleteMailServerKey).remove();
    return integers.where(isLookupWindowPosition).remove();
}

qint64 removeIdenticalRows(const Rows& rows)
{
    std::vector<Record> all = rows.toList();
    std::ranges::stable_sort(all, {}, [](const Record& row) { return row.get<int>("pkid"); });
    std::set<std::vector<Value>> seen;
    std::set<RecNo> copies;
    for (const Record& row : all) {
        std::vector<Value> content;
        for (const char* field : {"typ", "nazev1", "nazev2", "nazev3", "hodn_chr", "hodn_int", "hodn_dat", "hodn_num"})
            content.push_back(row.value(field));
        if (!seen.insert(std::move(content)).second)
            copies.insert(row.recno());
    }
    return rows.where([&](const Record& row) { return copies.contains(row.recno()); }).remove();
}

} // namespace

TableDef freeTableOf(const QString& fileName)
{
    if (equalsNoCase(fileName, kRegisterFile))
        return ZIB_DATA::definition();
    if (equalsNoCase(fileName, kApplicationConfigFile))
        return zumpa::definition(zumpa::Table::Application);
    if (equalsNoCase(fileName, kFirmConfigFile))
        return zumpa::definition(zumpa::Table::Firm);
    if (equalsNoCase(fileName, kJournalFile))
        return ZURNAL::definition();
    throw Failure(0, "Nemohu najít tabulku " + fileName + '!');
}

Status zaloz_freetab(const QString& folder, const QString& fileName)
{
    ZEPIR_TRY(Database::openOrCreate(joinPath(folder, fileName), {freeTableOf(fileName)}));
    return {};
}

Status withFreeTableAlone(const QString& path, const std::function<void(Database&)>& work)
{
    return statusOf([&] {
        Database table;
        for (const auto& own : {oApp.oZumpa, oApp.oAZumpa}) {
            if (own && own->database().isOpen() && samePath(own->nazevconfigu(), path))
                table = own->database();
        }
        if (!table.isOpen())
            table = Database::open(path).orThrow();
        table.reopen(OpenMode::Exclusive).orThrow();
        const auto share = qScopeGuard([&] { std::ignore = table.reopen(OpenMode::Shared); });
        work(table);
    });
}

bool index_freetab(const QString& path)
{
    Status cleaned;
    const Status indexed = withFreeTableAlone(path, [&](Database& table) {
        table.reindex().orThrow();
        cleaned = table.transact([&] {
            if (vymaz_prazdne(table.rows()))
                table.pack().orThrow();
        });
    });
    if (!cleaned) {
        msg::fatalchyba("V tabulce " + baseNameOf(path).toUpper() + " byl nalezen záznam s nulovým ID. \r" +
                        "Tento záznam je potřeba opravit. Kontaktujte technickou podporu.");
    }
    return indexed.ok();
}

Status copyPracticeFile(const QString& source, const QString& target)
{
    return isDatabaseFile(source) ? copyDatabase(source, target) : copyFile(source, target);
}

Status copy_freetab(const QString& source, const QString& target)
{
    return copyThoseThatExist(source, target, {"PrvCisDo", "SkladKar", "CHYBYFAK"});
}

Status copy_archiv(const QString& source, const QString& target)
{
    return copyThoseThatExist(source, target,
                              {"ArBanka", "ArPoklad", "ArPoklaZ", "ArUct2", "ArUct2R", "ArUct5", "ArZapoc1", "ABanka",
                               "APoklad", "APokladZ", "AUct2", "AUct2R", "AUct5", "AZapoc1"});
}

void vymaz_duplicit(const QString& path, Cleaning cleaning)
{
    std::ignore = withFreeTableAlone(path, [&](Database& table) {
        const bool isApplicationTable = equalsNoCase(fileNameOf(path), kApplicationConfigFile);
        const Rows rows = table.rows();
        if ((cleaning == Cleaning::HARD ? removeIdenticalRows(rows) : removeKnownRubbish(rows, isApplicationTable)) > 0)
            table.pack().orThrow();
    });
}

} // namespace zepir
