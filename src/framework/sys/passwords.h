#pragma once

#include "framework/context/setting.h"
#include "platform/core/error.h"

#include <QString>

namespace zepir {

/// The longest password whose enciphered form fits a setting.
inline constexpr int kMaxStoredPassword = 48;

/// The stored form of a password that the program must read again, under the open data source's key.
QString sys_encrypt_string(const QString& text);
/// Empty, so unset, when the text was not made with this data source's key.
QString sys_decrypt_string(const QString& stored);
/// Whether the text is a stored password, but one of another data source.
bool isUnderForeignKey(const QString& stored);

// A user's own secrets (the settings of his levels, User and Personal, that are secret) are kept under a key of his
// own, which only his login opens; those of the practice and the data source under the data source's key.
// `sys_decrypt_string` reads both forms.

/// The logged-in user's own key, while his login has it open; empty otherwise.
QString userSecretKey();
void setUserSecretKey(const QString& key);
/// Whether the setting is a secret that belongs to one user.
bool isUsersOwnSecret(const SettingKey& key);
/// Whether the text is a secret stored under a user's own key, whether his key is open or not.
bool isUnderUserKey(const QString& stored);
/// The stored form of a text that belongs to the logged-in user alone, such as the password of his certificate: under
/// his own key while it is open, else under the data source's key.
QString storedOwnSecret(const QString& text);
/// The stored form of a secret setting's text, under the key that the setting's level calls for. While no user's key
/// is open (a login without a password), a user's secret can only go under the data source's key.
QString storedSecret(const SettingKey& key, const QString& text);

struct PasswordRules {
    int minLength = 0;
    bool bothCases = false;
    bool digit = false;
    bool special = false;
};

/// The first rule that the password breaks, numbered -1 to -4 in the order above, with its message.
Status sys_is_good_pwd(const QString& password, const PasswordRules& rules);

/// Letters, digits and "+-*/" from the system's secure random source.
QString sys_get_random_string(int length);

} // namespace zepir
