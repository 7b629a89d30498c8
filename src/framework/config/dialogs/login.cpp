#include "framework/config/dialogs/login.h"

#include "framework/config/bezp.h"
#include "framework/config/dialogs/login_dialogs.h"
#include "framework/config/dialogs/password_dialogs.h"
#include "framework/config/user_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"

namespace zepir {

namespace {

LoginResult logIn(const UserAccount& user)
{
    oApp.cUzivatel = user.uzivatel;
    oApp.cUzivatelJm = user.jmeno;
    oApp.cUzivatelPrijm = user.prijmeni;
    oApp.cUzivatelIni = (user.jmeno.left(1) + user.prijmeni.left(1)).toUpper();
    oApp.cUzivatelNaz = user.jmeno + " " + user.prijmeni;
    return LoginResult::LoggedIn;
}

LoginResult endProgram(const QString& reason)
{
    msg::fatalchyba(reason);
    oApp.nFirma = 0;
    return LoginResult::Refused;
}

/// Under protection, his key is no stronger than his password.
bool guardsOwnSecrets(const zumpa& store, const QString& login)
{
    return aplconfig.lZibGdpr() && keepsOwnSecrets(store, login);
}

/// False when the password must be changed and the user will not.
bool keepOrChangePassword(zumpa& store, const UserAccount& user, const QString& password)
{
    const bool guardsSecrets = guardsOwnSecrets(store, user.uzivatel);
    QString reason = reasonToChange(password, userPasswordRules());
    if (reason.isEmpty() && guardsSecrets && !sys_is_good_pwd(password.trimmed(), secretGuardRules()))
        reason = "Změna hesla, které chrání uložená hesla a certifikáty";
    if (reason.isEmpty())
        return true;
    dlg_pwd_info("Změňte si prosím heslo!", reason, guardsSecrets ? secretGuardRules() : userPasswordRules()).run();
    dlgzmenheslo change(user.uzivatel);
    change.guardsSecrets = guardsSecrets;
    change.cStareHeslo = bezp::dej_hash_string(password);
    if (!change.run())
        return false;
    ulozheslo(store, user.uzivatel, change.cNoveHeslo);
    afterPasswordChange(store, user.uzivatel, change.newPassword());
    return true;
}

LoginResult askUser(zumpa& store, const OfferedUsers& users)
{
    dlglogin dialog(store, users, dej_logname(store, oApp.sys_hostname, oApp.sys_uziv_jmeno));
    if (!dialog.run()) {
        oApp.cFirma.clear();
        oApp.cUzivatel.clear();
        return LoginResult::Cancelled;
    }
    // Opened before a forced change, which wraps the key under the new password.
    openUserKey(store, dialog.user().uzivatel, dialog.password());
    if (!keepOrChangePassword(store, dialog.user(), dialog.password()))
        return LoginResult::Refused;
    ulozlogin(store, oApp.sys_hostname, oApp.sys_uziv_jmeno, dialog.user().uzivatel);
    return logIn(dialog.user());
}

} // namespace

LoginResult login()
{
    const auto opened = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm);
    if (!opened) {
        msg::fatalchyba("Chyba č. 1022 - Nemohu založit objekt.\n" + opened.error().text);
        return LoginResult::Refused;
    }
    zumpa& store = **opened;
    // Whoever logged in before takes his key with him; a login without a password opens none.
    openUserKey(store, {}, {});
    const std::vector<UserAccount> accounts = dejuzivatele(store);
    if (accounts.empty())
        return endProgram("Není založen žádný uživatel.");

    // Another station may have tightened the rules since this one started.
    oApp.oAConfig.dejkonfig().orThrow();
    for (const QString& warning : enforceStrongPasswords())
        msg::vystraha(warning, "Pozor!");

    const OfferedUsers users(accounts, dejpobocku(store));
    if (aplconfig.lZibSuperIn()) {
        const UserAccount* administrator = users.find(kSpravce);
        return administrator ? logIn(*administrator) : endProgram("Není založen uživatel Správce.");
    }
    if (const UserAccount* namesake = users.find(oApp.sys_uziv_jmeno); namesake && aplconfig.lZibWinSecurity())
        return logIn(*namesake);
    return askUser(store, users);
}

UserStay::~UserStay()
{
    closeUserKey();
    oApp.cUzivatel.clear();
    oApp.cUzivatelJm.clear();
    oApp.cUzivatelPrijm.clear();
    oApp.cUzivatelIni.clear();
    oApp.cUzivatelNaz.clear();
}

bool zmenheslo()
{
    dlgzmenheslo change(oApp.cUzivatel);
    change.guardsSecrets = guardsOwnSecrets(*oApp.oZumpa, oApp.cUzivatel);
    change.cStareHeslo = dejheslo(*oApp.oZumpa, oApp.cUzivatel);
    if (!change.run())
        return false;
    ulozheslo(*oApp.oZumpa, oApp.cUzivatel, change.cNoveHeslo);
    afterPasswordChange(*oApp.oZumpa, oApp.cUzivatel, change.newPassword());
    return true;
}

bool loginSuperuser()
{
    const QString digest = dejheslo(*oApp.oAZumpa);
    return dlgheslo(digest).run() && (!digest.isEmpty() || changeSuperPassword());
}

bool changeSuperPassword()
{
    dlgzmenheslo change;
    change.cStareHeslo = dejheslo(*oApp.oAZumpa);
    if (!change.run())
        return false;
    ulozheslo(*oApp.oAZumpa, {}, change.cNoveHeslo);
    return true;
}

} // namespace zepir
