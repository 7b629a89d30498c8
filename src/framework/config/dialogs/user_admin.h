#pragma once

#include "framework/config/user_accounts.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

#include <vector>

namespace zepir {

/// The practice's users in the order of their login names, one of them selected, and what the administrator does with
/// them. Each operation asks in a dialog, stores at once and reads the list again.
class UserList {
public:
    UserList();

    const UserAccount& selected() const;
    QStringList logins() const;
    /// Adds the list box; `changed` runs whenever another user has been selected.
    ziblst& addListTo(Panel& panel, Action changed = {});

    /// Only the built-in administrator may do any of the three, and nobody removes him.
    static bool mayChange();
    bool mayRemove() const;
    /// True when a user was added, who is then selected.
    bool add();
    void change();
    void remove();
    /// Reads the list again and selects the login, or the first user when it is not listed.
    void reload(const QString& login);

private:
    std::vector<UserAccount> curUziv_;
    int position_ = 1;
    Action changed_;
    ziblst* list_ = nullptr;
};

/// The parameter with which the rights dialog opens on one user's rights, as the administrator sets them.
struct UserRights {
    QString login;
};

/// Tells the administrator that the new user has no rights yet and, with `open`, opens them for him to set.
void leadToRights(const QString& login, bool open = true);

/// The plain list of users.
class frmuzivatel : public zibdlg {
public:
    frmuzivatel();

private:
    UserList users_;
};

/// Prints what one user did in a period, as the dialog below asks.
void tiskzur();
/// The journal that `tiskzur` prints: each line once, by user and time; an empty login takes every user.
Cursor actionsOf(const Database& database, const QString& login, QDate from, QDate to);

/// Asks whose actions to print, and for which period.
class dlg_tiskzur : public dlgwiz {
public:
    dlg_tiskzur();

    QString lcuzivatel;
    QDate ldOd;
    QDate ldDo;
};

} // namespace zepir
