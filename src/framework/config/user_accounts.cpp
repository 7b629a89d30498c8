#include "framework/config/user_accounts.h"

#include "framework/config/zumpa.h"
#include "framework/context/config.h"
#include "framework/context/rights.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zepir {

namespace {

UserAccount accountOf(const zumpa& store, const Record& row)
{
    const auto login = row.get<QString>("nazev1");
    return {login, row.get<QString>("nazev2"), row.get<QString>("nazev3"), row.get<QString>("hodn_chr"),
            store.read<Decimal>({"NPRAVO", login, "NPOBOCKA"}, "hodn_num").toInt()};
}

/// A user of such a name would own the settings of the practice.
bool isReserved(const QString& login)
{
    return isBlank(login) || rtrim(login) == kFirConfig || rtrim(login) == kAplConfig;
}

/// The user's settings, rights and saved sessions. A renamed user's session list goes with the session's name, which
/// is a setting, or the name would be found with none of its forms.
Rows ownedRows(const zumpa& store, const QString& login)
{
    return store.database().rows().matching("nazev1", login.left(kStoredNameWidth)).where([](const Record& row) {
        const auto typ = row.get<QString>("typ");
        return typ.mid(1) == "PRAVO" || typ.mid(1) == "HODNOTA" || typ == "SESSLIST" || typ == "UZIKLIC";
    });
}

void zmenvlastnika(zumpa& store, const QString& login, const QString& newLogin)
{
    ownedRows(store, login).update([&](Record& row) { row.set("nazev1", newLogin); });
}

RowKey passwordRow(const QString& login)
{
    return isBlank(login) ? RowKey{"SPRAVCE"} : RowKey{"UZIV", login};
}

bool sellsAt(const zumpa& store, const QString& login, const QString& cashDesk)
{
    constexpr int kAllDesks = 1;
    constexpr int kListedDesks = 2;
    if (store.read<int>({"IPRAVO", login, "IOBCH"}, "hodn_int") < int(Access::EditToday))
        return false;
    const auto desks = store.read<Decimal>({"NPRAVO", login, "NKASY"}, "hodn_num");
    const QStringList listed = store.read<QString>({"CPRAVO", login, "CKASY"}, "hodn_chr").split(u',');
    const auto isWanted = [&](const QString& code) { return code.trimmed() == cashDesk; };
    return desks == kAllDesks || (desks == kListedDesks && std::ranges::any_of(listed, isWanted));
}

} // namespace

std::vector<UserAccount> dejuzivatele(const zumpa& store)
{
    std::vector<UserAccount> accounts;
    for (const Record& row : store.rows({"UZIV"}))
        accounts.push_back(accountOf(store, row));
    return accounts;
}

std::optional<UserAccount> findUser(const zumpa& store, const QString& login)
{
    const auto row = store.find({"UZIV", login});
    return row ? std::optional(accountOf(store, *row)) : std::nullopt;
}

bool ulozuziv(zumpa& store, const QString& login, const QString& jmeno, const QString& prijmeni)
{
    bool added = false;
    store.atomically([&] {
        added = !isReserved(login) && !store.find({"UZIV", login});
        if (added)
            store.add({"UZIV", login, jmeno, prijmeni});
    });
    return added;
}

bool zmenuziv(zumpa& store, const QString& login, const QString& newLogin, const QString& jmeno,
              const QString& prijmeni)
{
    bool changed = false;
    store.atomically([&] {
        auto row = store.find({"UZIV", login});
        const auto namesake = store.find({"UZIV", newLogin});
        changed = row && !isReserved(newLogin) && (!namesake || namesake->recno() == row->recno());
        if (!changed)
            return;
        store.database().update(row->set("nazev1", newLogin).set("nazev2", jmeno).set("nazev3", prijmeni));
        zmenvlastnika(store, login, newLogin);
    });
    return changed;
}

bool zrusuziv(zumpa& store, const QString& login)
{
    bool removed = false;
    store.atomically([&] {
        removed = zumpa::remove(store.rows({"UZIV", login})) > 0;
        if (removed && !isReserved(login))
            zumpa::remove(ownedRows(store, login));
    });
    return removed;
}

QString dejheslo(const zumpa& store, const QString& login)
{
    return store.read<QString>(passwordRow(login), "hodn_chr");
}

void ulozheslo(zumpa& store, const QString& login, const QString& digest)
{
    store.write(passwordRow(login), "hodn_chr", digest);
}

QString dej_logname(const zumpa& store, const QString& computer, const QString& account)
{
    return store.read<QString>({"LOGIN", computer, account}, "nazev3");
}

void ulozlogin(zumpa& store, const QString& computer, const QString& account, const QString& login)
{
    if (dej_logname(store, computer, account) != login)
        store.write({"LOGIN", computer, account}, "nazev3", login);
}

void zruslogin(zumpa& store, const std::optional<QString>& computer, const std::optional<QString>& account)
{
    zumpa::remove(store.rows({"LOGIN", computer, account}));
}

int dejpobocku(const zumpa& store)
{
    return store.read<Decimal>({"NHODNOTA", kFirConfig, "NPOBOCKA"}, "hodn_num").toInt();
}

QString dejprodavace(const zumpa& store, const QString& cashDesk)
{
    QStringList names;
    for (const UserAccount& account : dejuzivatele(store)) {
        if (sellsAt(store, account.uzivatel, cashDesk))
            names << joinFilled({account.jmeno, account.prijmeni});
    }
    return names.join(u',');
}

} // namespace zepir
