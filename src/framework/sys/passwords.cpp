#include "framework/sys/passwords.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "platform/core/codepage.h"
#include "platform/crypto/random.h"
#include "platform/crypto/secret_cipher.h"

#include <algorithm>

#include <QRegularExpression>

namespace zepir {
namespace {

/// Begins a stored form in Base64, which a password takes when its hexadecimal form would not fit a setting.
constexpr QChar kCompactMark = u'~';
/// Begins the stored form of a user's own secret, always in Base64.
constexpr QChar kUserMark = u'!';

QString& openUserKey()
{
    static QString key;
    return key;
}

bool holdsAnyOf(const QString& password, const QString& characters)
{
    return std::ranges::any_of(password, [&](QChar c) { return characters.contains(c); });
}

} // namespace

// With the data source's own random key and a check, not a key and vector built into the program; hence longer.
QString sys_encrypt_string(const QString& text)
{
    const QString hex = encipherSecret(encode(text), oApp.lcenckey);
    if (hex.size() <= kStoredTextWidth)
        return hex;
    return kCompactMark + QString::fromLatin1(QByteArray::fromHex(hex.toLatin1()).toBase64());
}

QString sys_decrypt_string(const QString& stored)
{
    if (isUnderUserKey(stored)) {
        if (openUserKey().isEmpty())
            return {};
        const QString hex = QString::fromLatin1(QByteArray::fromBase64(stored.trimmed().mid(1).toLatin1()).toHex());
        return decode(decipherSecret(hex, openUserKey()).value_or(QByteArray()));
    }
    const bool compact = stored.startsWith(kCompactMark);
    const QString hex =
        compact ? QString::fromLatin1(QByteArray::fromBase64(stored.mid(1).toLatin1()).toHex()) : stored;
    return decode(decipherSecret(hex, oApp.lcenckey).value_or(QByteArray()));
}

bool isUnderForeignKey(const QString& stored)
{
    static const QRegularExpression enciphered("^(~.{40,}|([[:xdigit:]]{16}){2,})$");
    return stored.contains(enciphered) && sys_decrypt_string(stored).isEmpty();
}

QString userSecretKey()
{
    return openUserKey();
}

void setUserSecretKey(const QString& key)
{
    openUserKey() = key;
}

bool isUsersOwnSecret(const SettingKey& key)
{
    return key.trait() == Trait::Secret && (key.level() == Level::User || key.level() == Level::Personal);
}

bool isUnderUserKey(const QString& stored)
{
    return stored.startsWith(kUserMark);
}

QString storedSecret(const SettingKey& key, const QString& text)
{
    return isUsersOwnSecret(key) ? storedOwnSecret(text) : sys_encrypt_string(text);
}

QString storedOwnSecret(const QString& text)
{
    if (openUserKey().isEmpty() || text.isEmpty())
        return sys_encrypt_string(text);
    const QString hex = encipherSecret(encode(text), openUserKey());
    return kUserMark + QString::fromLatin1(QByteArray::fromHex(hex.toLatin1()).toBase64());
}

Status sys_is_good_pwd(const QString& password, const PasswordRules& rules)
{
    // Neither case holds the a with acute, as the rules have always counted: a password whose only small letter is
    // "á" does not pass.
    const QString letters = "abcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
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
