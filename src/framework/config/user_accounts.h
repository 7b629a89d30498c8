#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zepir {

class zumpa;

/// A user of a practice.
struct UserAccount {
    QString uzivatel; ///< the login name; that of a system user begins with a blank
    QString jmeno;
    QString prijmeni;
    QString heslo;   ///< the digest of the password; empty when there is none
    int pobocka = 0; ///< the branch, 0 for none
};

/// In the order in which they were added.
std::vector<UserAccount> dejuzivatele(const zumpa& store);
std::optional<UserAccount> findUser(const zumpa& store, const QString& login);
/// Adds a user; false when the name is taken.
bool ulozuziv(zumpa& store, const QString& login, const QString& jmeno = {}, const QString& prijmeni = {});
/// Changes a user's names; the settings and rights follow the login name. False when there is no such user, or the
/// new login name is another's.
bool zmenuziv(zumpa& store, const QString& login, const QString& newLogin, const QString& jmeno,
              const QString& prijmeni);
/// Removes a user with all settings, rights and saved sessions; false when there is none.
bool zrusuziv(zumpa& store, const QString& login);

/// A user's digest, or for an empty name the main administrator's (in the application's table); "" for none.
QString dejheslo(const zumpa& store, const QString& login = {});
/// The same for writing; a missing user is added.
void ulozheslo(zumpa& store, const QString& login, const QString& digest);

/// The login name that a system account last used on a computer; "" for none.
QString dej_logname(const zumpa& store, const QString& computer, const QString& account);
void ulozlogin(zumpa& store, const QString& computer, const QString& account, const QString& login);
/// Forgets the last logins: all, those of a computer, or that of one account on it.
void zruslogin(zumpa& store, const std::optional<QString>& computer = {}, const std::optional<QString>& account = {});

/// The practice's branch, 0 for none.
int dejpobocku(const zumpa& store);
/// The full names, joined by commas, of the users who may sell at a cash desk.
QString dejprodavace(const zumpa& store, const QString& cashDesk);

} // namespace zepir
