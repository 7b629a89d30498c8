#pragma once

#include "framework/config/user_accounts.h"

namespace zepir {

/// A system user works in every branch, any other only in his own.
bool worksInBranch(const UserAccount& user, int branch);

/// The users who may log in to a practice, in Czech order of their login names.
class OfferedUsers {
public:
    OfferedUsers(std::vector<UserAccount> users, int branch);

    /// By the whole login name in any case; null when it is not offered.
    const UserAccount* find(const QString& login) const;

    /// The name that the login dialog starts with: the remembered one, else the administrator, else the first.
    QString suggestion(const QString& remembered) const;

    struct Completion {
        QString login;
        int kept = 0; ///< how many of its characters the user has typed
    };
    /// The first name that begins with as much of `typed` as possible.
    Completion complete(const QString& typed) const;

private:
    const UserAccount* firstStartingWith(const QString& prefix) const;

    std::vector<UserAccount> users_;
};

} // namespace zepir
