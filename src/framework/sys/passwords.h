#pragma once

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
