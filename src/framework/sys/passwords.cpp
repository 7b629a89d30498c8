#include "framework/sys/passwords.h"

#include "framework/context/aplikace.h"
#include "platform/core/codepage.h"
#include "platform/crypto/random.h"
#include "platform/crypto/secret_cipher.h"

#include <algorithm>

namespace zepir {
namespace {

bool holdsAnyOf(const QString& password, const QString& characters)
{
    return std::ranges::any_of(password, [&](QChar c) { return characters.contains(c); });
}

} // namespace

QString sys_encrypt_string(const QString& text)
{
    return encipherSecret(encode(text), oApp.lcenckey);
}

QString sys_decrypt_string(const QString& stored)
{
    return decode(decipherSecret(stored, oApp.lcenckey).value_or(QByteArray()));
}

Status sys_is_good_pwd(const QString& password, const PasswordRules& rules)
{
    const QString letters = "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
    if (password.size() < rules.minLength)
        return Error{-1, QString("Heslo je příliš krátké (alespoň %1) znaků!").arg(rules.minLength)};
    if (rules.bothCases && !(holdsAnyOf(password, letters) && holdsAnyOf(password, letters.toUpper())))
        return Error{-2, "Heslo musí obsahovat znaky malé i velké abecedy!"};
    if (rules.digit && !holdsAnyOf(password, "0123456789"))
        return Error{-3, "Heslo neobsahuje alespoň jeden numerický znak!"};
    if (rules.special && !holdsAnyOf(password, R"(`"'~!@#$%^&*()-=\_+|[]{};:,./<>?)"))
        return Error{-4, "Heslo neobsahuje alespoň jeden speciální znak!"};
    return {};
}

QString sys_get_random_string(int length)
{
    return randomText(length, "01234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-*/");
}

} // namespace zepir
