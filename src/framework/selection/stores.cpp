#include "framework/selection/stores.h"

#include "framework/context/aplikace.h"
#include "framework/db/folders.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "tables/_nv_krite.h"
#include "tables/_nv_sloup.h"
#include "tables/_profile.h"
#include "tables/_templates.h"

#include <QRandomGenerator>

namespace zepir {
namespace {

constexpr int kFormName = 16;
const QString kDefault = "DEFAULT";

QString fileOf(const TableDef& table)
{
    // The choice tables have always been named in small letters.
    return table.name.startsWith("_NV_") ? table.name.toLower() + ".dbf" : table.name + ".DBF";
}

int nextId(const Database& store, const QString& table)
{
    int highest = 0;
    for (const Record& row : store.rows(table).withDeleted())
        highest = std::max(highest, row.get<int>("id"));
    return highest + 1;
}

bool sameText(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity)
{
    return rtrim(a).compare(rtrim(b), sensitivity) == 0;
}

/// The column of a criterion's value, by its type.
QString valueColumn(QChar type)
{
    switch (type.unicode()) {
    case 'N':
    case 'I':
        return "hodn_num";
    case 'D':
        return "hodn_dat";
    case 'T':
        return "hodn_tim";
    case 'L':
        return "hodn_log";
    default:
        return "hodn_chr";
    }
}

} // namespace

StoreOwner StoreOwner::of(const QString& formName, const QString& tables)
{
    return {oApp.sys_hostname.toUpper(), oApp.sys_uziv_jmeno.toUpper(), formName.toUpper().left(kFormName),
            tables.toUpper()};
}

SelectionStores::SelectionStores(StoreOwner owner) : owner_(std::move(owner))
{
    owner_.formname = owner_.formname.left(kFormName);
}

Database SelectionStores::open(const TableDef& table) const
{
    return Database::openOrCreate(joinPath(commonFolder(), fileOf(table)), {table}).orThrow();
}

Rows SelectionStores::ofOwner(const Database& store, const TableDef& table) const
{
    return store.rows(table.name).where([this](const Record& row) {
        return sameText(row.get<QString>("hostname"), owner_.hostname, Qt::CaseSensitive) &&
               sameText(row.get<QString>("username"), owner_.username, Qt::CaseSensitive) &&
               sameText(row.get<QString>("formname"), owner_.formname, Qt::CaseSensitive) &&
               sameText(row.get<QString>("tabsname"), owner_.tabsname, Qt::CaseSensitive);
    });
}

std::vector<StoredTemplate> SelectionStores::templates() const
{
    const Database store = open(_TEMPLATES::definition());
    std::vector<StoredTemplate> offered;
    for (const Record& row : store.rows(_TEMPLATES::definition().name)) {
        const bool mine = sameText(row.get<QString>("hostname"), owner_.hostname, Qt::CaseSensitive) &&
                          sameText(row.get<QString>("username"), owner_.username, Qt::CaseSensitive);
        const bool here = sameText(row.get<QString>("formname"), owner_.formname, Qt::CaseSensitive) &&
                          sameText(row.get<QString>("tabsname"), owner_.tabsname, Qt::CaseSensitive);
        const QString key = row.get<QString>("profname");
        // The default mark is a user's own: one set on a shared row would choose for its owner and everyone else.
        if (here && (mine || row.get<bool>("common") || key == kDefault))
            offered.push_back(
                {key, row.get<QString>("tmplname"), mine && row.get<bool>("userdef"), row.get<bool>("common")});
    }
    std::ranges::stable_sort(offered, [](const StoredTemplate& a, const StoredTemplate& b) {
        return compare(Value(a.name), Value(b.name)) < 0;
    });
    return offered;
}

void SelectionStores::setDefault(const QString& key)
{
    if (key.isEmpty() || key == kDefault)
        return;
    const Database store = open(_TEMPLATES::definition());
    store
        .transact([&] {
            ofOwner(store, _TEMPLATES::definition()).update([&](Record& row) {
                row.set("userdef", rtrim(row.get<QString>("profname")) == key);
            });
        })
        .orThrow();
}

QString SelectionStores::addTemplate(const QString& name)
{
    const Database store = open(_TEMPLATES::definition());
    const QString key = newKey();
    store
        .transact([&] {
            store.append(RecordOf<_TEMPLATES>()
                             .set(_TEMPLATES::id, nextId(store, "_TEMPLATES"))
                             .set(_TEMPLATES::hostname, owner_.hostname)
                             .set(_TEMPLATES::username, owner_.username)
                             .set(_TEMPLATES::formname, owner_.formname)
                             .set(_TEMPLATES::tabsname, owner_.tabsname)
                             .set(_TEMPLATES::profname, key)
                             .set(_TEMPLATES::tmplname, name));
        })
        .orThrow();
    return key;
}

void SelectionStores::removeTemplate(const QString& key)
{
    if (key.isEmpty() || key == kDefault)
        return;
    const auto ofKey = [&](const Record& row) { return rtrim(row.get<QString>("profname")) == key; };
    const Database templates = open(_TEMPLATES::definition());
    templates.transact([&] { ofOwner(templates, _TEMPLATES::definition()).where(ofKey).remove(); }).orThrow();
    const Database profiles = open(_PROFILE::definition());
    profiles.transact([&] { ofOwner(profiles, _PROFILE::definition()).where(ofKey).remove(); }).orThrow();
}

std::optional<QString> SelectionStores::get_duplicate_id(const QString& name) const
{
    const Database store = open(_TEMPLATES::definition());
    for (const Record& row : ofOwner(store, _TEMPLATES::definition())) {
        if (sameText(row.get<QString>("tmplname"), name, Qt::CaseInsensitive))
            return rtrim(row.get<QString>("profname"));
    }
    return std::nullopt;
}

std::optional<QString> SelectionStores::named(const QString& name) const
{
    const Database store = open(_TEMPLATES::definition());
    for (const Record& row : ofOwner(store, _TEMPLATES::definition())) {
        if (sameText(row.get<QString>("tmplname"), name, Qt::CaseSensitive))
            return rtrim(row.get<QString>("profname"));
    }
    return std::nullopt;
}

std::vector<Param> SelectionStores::profile(const QString& key) const
{
    const Database store = open(_PROFILE::definition());
    std::vector<Param> params;
    for (const Record& row : ofOwner(store, _PROFILE::definition()).orderedBy("id")) {
        if (rtrim(row.get<QString>("profname")) != key)
            continue;
        const QString type = row.get<QString>("typ");
        const QChar typ = type.isEmpty() ? QChar('?') : type.front();
        const QString column = valueColumn(typ);
        params.push_back({.table = row.get<QString>("table"),
                          .field = row.get<QString>("field"),
                          .ma_index = row.get<bool>("ma_index"),
                          .vztah = rtrim(row.get<QString>("vztah")),
                          .typ = typ,
                          .orNext = row.get<QString>("vazba").contains("OR"),
                          .value = Param::storedValue(typ, row.value(column))});
    }
    return params;
}

void SelectionStores::saveProfile(const QString& key, const std::vector<Param>& params)
{
    if (params.empty())
        return;
    const Database store = open(_PROFILE::definition());
    store
        .transact([&] {
            const Rows stored = ofOwner(store, _PROFILE::definition()).orderedBy("id").where([&](const Record& row) {
                return rtrim(row.get<QString>("profname")) == key;
            });
            std::vector<Record> rows = stored.toList();
            int nextFree = nextId(store, "_PROFILE");
            for (size_t index = 0; index < params.size(); ++index) {
                const Param& param = params[index];
                Record row = index < rows.size() ? rows[index] : Record(_PROFILE::definition());
                if (index >= rows.size()) {
                    row.set("id", nextFree++)
                        .set("hostname", owner_.hostname)
                        .set("username", owner_.username)
                        .set("formname", owner_.formname)
                        .set("tabsname", owner_.tabsname)
                        .set("profname", key);
                }
                row.set("table", param.table)
                    .set("field", param.field)
                    .set("ma_index", param.ma_index)
                    .set("vztah", param.vztah)
                    .set("typ", QString(param.typ))
                    .set("vazba", param.vazba())
                    .set("hodn_chr", QString())
                    .set("hodn_dat", QDate())
                    .set("hodn_tim", DateTime())
                    .set("hodn_num", Decimal())
                    .set("hodn_log", false);
                const QChar typ = param.typ;
                const QString column = valueColumn(typ);
                row.set(column, param.value);
                if (index < rows.size())
                    store.update(row);
                else
                    store.append(row);
            }
            // The surplus criteria go one row at a time.
            for (size_t index = params.size(); index < rows.size(); ++index)
                store.rows("_PROFILE").matching("id", rows[index].get<int>("id")).remove();
        })
        .orThrow();
}

std::map<std::pair<QString, QString>, bool> SelectionStores::choice(bool columns, const QString& key) const
{
    const TableDef& table = columns ? _NV_SLOUP::definition() : _NV_KRITE::definition();
    const Database store = open(table);
    const QString profname = key.isEmpty() ? kDefault : key;
    std::map<std::pair<QString, QString>, bool> chosen;
    for (const Record& row : ofOwner(store, table)) {
        if (rtrim(row.get<QString>("profname")) == profname)
            chosen[{rtrim(row.get<QString>("table")), rtrim(row.get<QString>("field"))}] = row.get<bool>("sel");
    }
    return chosen;
}

void SelectionStores::saveChoice(bool columns, const QString& key,
                                 const std::map<std::pair<QString, QString>, bool>& choice)
{
    const TableDef& table = columns ? _NV_SLOUP::definition() : _NV_KRITE::definition();
    const Database store = open(table);
    const QString profname = key.isEmpty() ? kDefault : key;
    store
        .transact([&] {
            // A field that the list does not hold now keeps its stored choice, for when it is offered again.
            std::map<std::pair<QString, QString>, Record> stored;
            for (const Record& row : ofOwner(store, table)) {
                if (rtrim(row.get<QString>("profname")) == profname)
                    stored.emplace(std::pair(rtrim(row.get<QString>("table")), rtrim(row.get<QString>("field"))), row);
            }
            for (const auto& [name, sel] : choice) {
                if (const auto found = stored.find({rtrim(name.first), rtrim(name.second)}); found != stored.end()) {
                    if (found->second.get<bool>("sel") != sel)
                        store.update(Record(found->second).set("sel", sel));
                    continue;
                }
                store.append(Record(table)
                                 .set("hostname", owner_.hostname)
                                 .set("username", owner_.username)
                                 .set("formname", owner_.formname)
                                 .set("tabsname", owner_.tabsname)
                                 .set("profname", profname)
                                 .set("table", name.first)
                                 .set("field", name.second)
                                 .set("sel", sel));
            }
        })
        .orThrow();
}

QString SelectionStores::newKey()
{
    static const QString symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString key = "_";
    for (int index = 0; index < 9; ++index)
        key += symbols[QRandomGenerator::global()->bounded(int(symbols.size()))];
    return key;
}

} // namespace zepir
