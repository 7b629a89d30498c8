#include "framework/config/users.h"

#include "framework/context/aplikace.h"
#include "platform/core/clock.h"
#include "platform/core/collation.h"
#include "platform/table/database_file.h"

#include <QDir>

#include <algorithm>

namespace zepir {

namespace {

constexpr const char* kIdentity[] = {"HostName", "UserName", "Uzivatel", "DataPath"};
constexpr int kDataPathWidth = 128;

/// Practices differ at the end of their paths, so that is what a long one keeps.
QString ownDataPath()
{
    return oApp.sys_datapath1.right(kDataPathWidth);
}

bool isOlderLayout(const Database& database)
{
    return !database.hasTable("_USERS") || !database.storedDefinition("_USERS").hasField("Uzivatel");
}

auto orderOf(const UserLogin& login)
{
    return std::tuple(sortKey(login.DataPath), sortKey(login.Uzivatel), sortKey(login.HostName));
}

} // namespace

TableDef users::definition()
{
    return {
        "_USERS",
        {{"HostName", FieldType::Character, 32, 0, "Počítač"},
         {"UserName", FieldType::Character, 32, 0, "WIN uživatel"},
         {"Uzivatel", FieldType::Character, 16, 0, "Uživatel"},
         {"DataPath", FieldType::Character, kDataPathWidth, 0, "Cesta k datům"},
         {"Firma", FieldType::Character, 30, 0, "Firma"},
         {"T_Vyber", FieldType::DateTime},
         {"T_Login", FieldType::DateTime, 0, 0, "Přihlášen"},
         {"T_Exit", FieldType::DateTime, 0, 0, "Odhlášen"}},
        {{"HostName", {}, Collation::Czech}, {"UserName", {}, Collation::Czech}, {"Uzivatel", {}, Collation::Czech}},
        "Přihlášení uživatelé"};
}

users::users(const QString& folder) : path_(QDir(folder).filePath("_USERS.DBF")) {}

Status users::initial()
{
    if (table_)
        return {};
    auto database = Database::openOrCreate(path_, {definition()});
    ZEPIR_TRY(database);
    if (isOlderLayout(*database)) {
        database->close();
        ZEPIR_TRY(removeDatabase(path_));
        return initial();
    }
    table_ = database->cursor();
    return {};
}

RecNo users::ownRow()
{
    Record own = table_->blank();
    own.set("HostName", oApp.sys_hostname).set("UserName", oApp.sys_uziv_jmeno).set("Uzivatel", oApp.cUzivatel);
    own.set("DataPath", ownDataPath()).set("Firma", oApp.cFirma);
    const Rows rows = table_->allRows().where([&](const Record& row) {
        return std::ranges::all_of(kIdentity, [&](const char* field) { return row.value(field) == own.value(field); });
    });
    if (const auto row = rows.first())
        return row->recno();

    Transaction adding(table_->database());
    const auto row = rows.first();
    const RecNo recno = row ? row->recno() : table_->append(own);
    adding.commit().orThrow();
    return recno;
}

Status users::stamp(const char* field)
{
    ZEPIR_TRY(initial());
    return attempt([&]() -> Status {
        // The row of a second program under the same four names stays the first one's.
        if (table_->goTo(ownRow()) && table_->lock()) {
            Record row(table_->record());
            // The practice's name is the one it had when the user came in.
            if (QLatin1String(field) == "T_Login")
                row.set("Firma", oApp.cFirma);
            table_->update(row.set(field, Clock::now()));
        }
        return {};
    });
}

Status users::po_loginu()
{
    return stamp("T_Login");
}

Status users::po_exitu()
{
    const Status stamped = stamp("T_Exit");
    if (table_)
        table_->unlockAll();
    return stamped;
}

Result<std::vector<UserLogin>> users::nactiusers()
{
    ZEPIR_TRY(initial());
    std::vector<UserLogin> logins;
    for (const Record& row : table_->allRows()) {
        logins.push_back({row.get<QString>("HostName"), row.get<QString>("UserName"), row.get<QString>("Uzivatel"),
                          row.get<QString>("DataPath"), row.get<QString>("Firma"), row.get<DateTime>("T_Login"),
                          row.get<DateTime>("T_Exit"),
                          table_->holdsLock(row.recno()) || table_->isLockedByOther(row.recno())});
    }
    std::ranges::sort(logins, {}, orderOf);
    return logins;
}

bool users::isInOpenPractice(const UserLogin& login)
{
    return login.DataPath == Record(definition()).set("DataPath", ownDataPath()).get<QString>("DataPath");
}

} // namespace zepir
