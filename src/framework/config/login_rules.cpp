#include "framework/config/login_rules.h"

#include "framework/context/rights.h"
#include "platform/core/collation.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zepir {

bool worksInBranch(const UserAccount& user, int branch)
{
    return user.uzivatel.startsWith(u' ') || user.pobocka == branch;
}

OfferedUsers::OfferedUsers(std::vector<UserAccount> users, int branch) : users_(std::move(users))
{
    std::erase_if(users_, [branch](const UserAccount& user) { return !worksInBranch(user, branch); });
    std::ranges::stable_sort(users_, {}, [](const UserAccount& user) { return sortKey(user.uzivatel); });
}

const UserAccount* OfferedUsers::find(const QString& login) const
{
    const QString wanted = rtrim(login);
    const auto found =
        std::ranges::find_if(users_, [&](const UserAccount& user) { return equalsNoCase(user.uzivatel, wanted); });
    return found == users_.end() ? nullptr : &*found;
}

QString OfferedUsers::suggestion(const QString& remembered) const
{
    for (const QString& login : {remembered, QString(kSpravce)}) {
        if (const UserAccount* user = find(login))
            return user->uzivatel;
    }
    return users_.empty() ? QString() : users_.front().uzivatel;
}

const UserAccount* OfferedUsers::firstStartingWith(const QString& prefix) const
{
    // Accents count where they can, or "Bárta" would keep "Barta" from ever being typed.
    auto found = std::ranges::find_if(users_, [&](const UserAccount& user) {
        return startsWithCzech(user.uzivatel, prefix) && user.uzivatel.startsWith(prefix, Qt::CaseInsensitive);
    });
    if (found == users_.end())
        found = std::ranges::find_if(users_,
                                     [&](const UserAccount& user) { return startsWithCzech(user.uzivatel, prefix); });
    return found == users_.end() ? nullptr : &*found;
}

OfferedUsers::Completion OfferedUsers::complete(const QString& typed) const
{
    for (QString prefix = typed; true; prefix.chop(1)) {
        const UserAccount* user = firstStartingWith(prefix);
        // CH is a letter of its own, which is typed as two.
        if (!user && prefix.endsWith(u'c', Qt::CaseInsensitive))
            user = firstStartingWith(prefix + u'h');
        if (user)
            return {user->uzivatel, int(prefix.size())};
        if (prefix.isEmpty())
            return {};
    }
}

} // namespace zepir
