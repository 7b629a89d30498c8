#include "framework/config/user_key.h"

#include "framework/config/password_policy.h"
#include "framework/config/secret_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "platform/crypto/key_wrap.h"
#include "platform/crypto/secret_cipher.h"

#include <algorithm>
#include <vector>

namespace zepir {
namespace {

/// Beside the user's password row; moved and removed with the user's other rows.
RowKey keyRow(const QString& login)
{
    return {"UZIKLIC", login};
}

/// Whose key is open: the practice's settings table and the login.
QString& openFor()
{
    static QString owner;
    return owner;
}

QString ownerOf(const zumpa& store, const QString& login)
{
    return store.nazevconfigu() + '\n' + login;
}

/// Where case does not count, neither may it for the key; the other form opens a key wrapped before a change of rule.
QStringList formsOf(const QString& password)
{
    const QString typed = password.trimmed();
    return aplconfig.lZibPwdHilo() ? QStringList{typed, typed.toUpper()} : QStringList{typed.toUpper(), typed};
}

/// Why the password that opened the key guards no secret; empty while it does. The password itself is not kept.
QString& weakness()
{
    static QString why;
    return why;
}

std::vector<std::function<bool(const QString&)>>& keepings()
{
    static std::vector<std::function<bool(const QString&)>> all;
    return all;
}

void judge(const QString& password)
{
    const Status good = sys_is_good_pwd(password.trimmed(), secretGuardRules());
    weakness() = good ? QString() : good.error().text;
}

void close()
{
    setUserSecretKey({});
    openFor().clear();
    weakness() = "Heslo je příliš krátké (alespoň " + QString::number(kStrongPasswordLength) + ") znaků!";
}

/// A new secret or another one; storing the same one under another key, or none at all, is no such thing.
Status guardOwnSecret(const SettingKey& key, const Value& before, const Value& after)
{
    if (!isUsersOwnSecret(key))
        return {};
    const auto* next = std::get_if<QString>(&after);
    const auto* former = std::get_if<QString>(&before);
    if (!next || next->trimmed().isEmpty())
        return {};
    if (former && !former->trimmed().isEmpty() &&
        sys_decrypt_string(former->trimmed()) == sys_decrypt_string(next->trimmed()))
        return {};
    return mayStoreSecrets();
}

[[maybe_unused]] const bool guarded = (setStoreGuard(guardOwnSecret), true);

/// The user's secrets that this table holds under his own key, as rows of his settings.
Rows ownSecretRows(const zumpa& store, const QString& login)
{
    QStringList names;
    for (const auto& [name, key] : SettingList::of(Level::User).keys()) {
        if (isUsersOwnSecret(*key))
            names << key->storedName();
    }
    return store.rows({"CHODNOTA", login}).where([names](const Record& row) {
        return names.contains(row.get<QString>("nazev2").trimmed(), Qt::CaseInsensitive) &&
               isUnderUserKey(row.get<QString>("hodn_chr").trimmed());
    });
}

QStringList captionsOf(const Rows& rows)
{
    QStringList captions;
    const SettingList& keys = SettingList::of(Level::User);
    for (const Record& row : rows) {
        for (const auto& [name, key] : keys.keys()) {
            const QString caption = secretCaption(*key);
            if (key->storedName().compare(row.get<QString>("nazev2").trimmed(), Qt::CaseInsensitive) == 0 &&
                !caption.isEmpty() && !captions.contains(caption))
                captions << caption;
        }
    }
    return captions;
}

} // namespace

void closeUserKey()
{
    close();
}

void openUserKey(zumpa& store, const QString& login, const QString& password)
{
    close();
    if (password.trimmed().isEmpty())
        return;
    const QString wrapped = store.read<QString>(keyRow(login), "hodn_chr").trimmed();
    std::optional<QString> key;
    for (const QString& form : formsOf(password)) {
        if (!wrapped.isEmpty() && (key = unwrapKey(wrapped, form)))
            break;
    }
    if (!key) {
        key = newSecretKey();
        store.write(keyRow(login), "hodn_chr", wrapKey(*key, formsOf(password).first()));
    }
    setUserSecretKey(*key);
    openFor() = ownerOf(store, login);
    judge(password);
}

PasswordRules secretGuardRules()
{
    PasswordRules rules = userPasswordRules();
    rules.minLength = std::max(rules.minLength, kStrongPasswordLength);
    return rules;
}

bool keepsOwnSecrets(const zumpa& store, const QString& login)
{
    return ownSecretRows(store, login).exists() ||
           std::ranges::any_of(keepings(), [&](const auto& keeps) { return keeps(login); });
}

void addSecretKeeping(std::function<bool(const QString& login)> keeps)
{
    keepings().push_back(std::move(keeps));
}

Status mayStoreSecrets()
{
    if (!aplconfig.lZibGdpr() || weakness().isEmpty())
        return {};
    return Error{0, "Dokud je zapnuta ochrana osobních údajů, smí hesla a certifikáty ukládat jen uživatel se silným "
                    "přihlašovacím heslem: " +
                        weakness() + "\rZměňte si prosím heslo (Nastavení - Změna hesla...)."};
}

bool hasUserKeyOpen(const zumpa& store, const QString& login)
{
    return !userSecretKey().isEmpty() && openFor() == ownerOf(store, login);
}

QStringList afterPasswordChange(zumpa& store, const QString& login, const QString& password)
{
    if (hasUserKeyOpen(store, login) && !password.trimmed().isEmpty()) {
        store.write(keyRow(login), "hodn_chr", wrapKey(userSecretKey(), formsOf(password).first()));
        judge(password);
        return {};
    }
    // His next login makes a new key, erases what the old one kept and tells him which.
    const QStringList lost = captionsOf(ownSecretRows(store, login));
    zumpa::remove(store.rows(keyRow(login)));
    if (hasUserKeyOpen(store, login))
        close();
    return lost;
}

void tellLostSecrets(const QString& login, const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    msg::info("Uložená hesla uživatele " + login.trimmed() +
                  " chránilo jeho dosavadní heslo, a proto je s novým heslem nelze přečíst.\r"
                  "Uživatel je musí zadat znovu:\r - " +
                  captions.join("\r - "),
              "Uložená hesla");
}

void tellOwnLostSecrets(const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    msg::info("Některá vaše uložená hesla nelze přečíst: chránilo je vaše dřívější heslo, které vám mezitím nastavil "
              "někdo jiný. Proto byla vymazána. Zadejte je prosím znovu:\r - " +
                  captions.join("\r - "),
              "Uložená hesla");
}

QStringList moveOwnSecrets()
{
    QStringList lost;
    for (const Level level : {Level::User, Level::Personal}) {
        config& live = liveConfig(level);
        if (!live.isOpen())
            continue;
        QList<const SettingKey*> changed;
        for (const auto& [name, key] : SettingList::of(level).keys()) {
            if (!isUsersOwnSecret(*key))
                continue;
            const QString stored = as<QString>(live.value(*key)).trimmed();
            if (stored.isEmpty() || userSecretKey().isEmpty())
                continue;
            if (!isUnderUserKey(stored)) {
                if (const QString clear = sys_decrypt_string(stored); !clear.isEmpty()) {
                    live.setValue(*key, storedSecret(*key, clear));
                    changed << key;
                }
            } else if (sys_decrypt_string(stored).isEmpty() && level == Level::User) {
                // A personal one may be under this user's key of another practice, where it still opens.
                live.setValue(*key, QString());
                changed << key;
                if (const QString caption = secretCaption(*key); !caption.isEmpty() && !lost.contains(caption))
                    lost << caption;
            }
        }
        if (!changed.isEmpty())
            live.ulozhodnoty(changed).orThrow();
    }
    return lost;
}

} // namespace zepir
