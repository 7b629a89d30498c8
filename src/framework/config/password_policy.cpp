#include "framework/config/password_policy.h"

#include "framework/config/bezp.h"
#include "framework/context/settings.h"

#include <algorithm>

namespace zepir {

namespace {

bool isDefault(const QString& password)
{
    return password == bezp::defaultPassword() || password == bezp::defaultPassword().toUpper();
}

bool isTooSimple(const QString& password)
{
    const QStringList obvious{bezp::defaultPassword(), "HESLO", "PASSWORD"};
    return obvious.contains(password, Qt::CaseInsensitive) || password.count(password.front()) == password.size();
}

std::optional<QString> refusalOfNew(const PasswordChange& change, const PasswordRules& rules)
{
    const QString password = change.newPassword.trimmed();
    if (password != change.confirmation.trimmed())
        return "Nové heslo není potvrzeno shodným kontrolním heslem!";
    if (password.isEmpty())
        return "Nové heslo nemůže být prázdné!";
    if (password == change.oldPassword.trimmed())
        return "Nové heslo musí být rozdílné od starého!";
    if (isTooSimple(password))
        return "Nové heslo je příliš jednoduché!";
    if (const Status good = sys_is_good_pwd(password, rules); !good)
        return good.error().text;
    return std::nullopt;
}

/// True when the setting had another value.
template <typename T>
bool impose(const Setting<T>& setting, T value)
{
    if (setting() == value)
        return false;
    setting.save(value).orThrow();
    return true;
}

} // namespace

PasswordRules userPasswordRules()
{
    return {aplconfig.iZibPwdDelka(), aplconfig.lZibPwdHiloCnt(), aplconfig.lZibPwdNumCnt(),
            aplconfig.lZibPwdSpecCnt()};
}

PasswordRules superuserPasswordRules()
{
    return {aplconfig.iZibPwdSsDelka()};
}

QString reasonToChange(const QString& password, const PasswordRules& rules)
{
    const QString text = password.trimmed();
    if (text.isEmpty())
        return "Změna prázdného hesla";
    // Where case is ignored, any mix of capitals opens the account that still has the default password.
    if (text.compare(bezp::defaultPassword(), Qt::CaseInsensitive) == 0)
        return "Změna výchozího hesla";
    return sys_is_good_pwd(text, rules) ? "" : "Změna hesla po změně pravidel pro tvorbu hesel";
}

std::optional<PasswordRefusal> refusalOf(const PasswordChange& change, const QString& oldDigest,
                                         const PasswordRules& rules)
{
    if (oldDigest.isEmpty() && !isDefault(change.oldPassword.trimmed()))
        return PasswordRefusal{"Výchozí heslo je nesprávné!", true};
    if (!oldDigest.isEmpty() && !bezp::verify(change.oldPassword, oldDigest))
        return PasswordRefusal{"Staré heslo je nesprávné!", true};
    if (const auto text = refusalOfNew(change, rules))
        return PasswordRefusal{*text};
    return std::nullopt;
}

constexpr char kRulesReset[] = "Kvůli GDPR nastavení 'silná hesla' Vám byla nastavena pravidla pro tvorbu "
                               "přihlašovacích hesel na výchozí hodnoty.";

QStringList enforceStrongPasswords()
{
    if (!aplconfig.lZibGdprStrong())
        return {};
    const bool login[] = {impose(aplconfig.lZibWinSecurity, false), impose(aplconfig.lZibSuperIn, false),
                          impose(aplconfig.lZibPwdHilo, true)};
    const bool rules[] = {impose(aplconfig.iZibPwdDelka, std::max(kStrongPasswordLength, aplconfig.iZibPwdDelka())),
                          impose(aplconfig.lZibPwdHiloCnt, true), impose(aplconfig.lZibPwdNumCnt, true),
                          impose(aplconfig.lZibPwdSpecCnt, true)};
    QStringList warnings;
    if (std::ranges::count(login, true) > 0)
        warnings << "Kvůli GDPR nastavení 'silná hesla' Vám bylo upraveno nastavení přihlašování na výchozí hodnoty.";
    if (std::ranges::count(rules, true) > 0)
        warnings << kRulesReset;
    return warnings;
}

} // namespace zepir
