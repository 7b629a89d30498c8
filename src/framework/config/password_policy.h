#pragma once

#include "framework/sys/passwords.h"

#include <QStringList>

#include <optional>

namespace zepir {

/// The shortest password that strong passwords allow, and that guards a user's stored secrets under protection.
inline constexpr int kStrongPasswordLength = 8;

/// The application settings' rules for users' passwords, and for the main administrator's.
PasswordRules userPasswordRules();
PasswordRules superuserPasswordRules();

/// Why a password that was just accepted must be changed, as the rules window says it; "" when it may stay.
QString reasonToChange(const QString& password, const PasswordRules& rules);

/// What was typed into the password-change dialog.
struct PasswordChange {
    QString oldPassword;
    QString newPassword;
    QString confirmation;
};

struct PasswordRefusal {
    QString text;
    bool ofOldPassword = false;
};

/// `oldDigest` is empty where no password is stored, and the default one stands for it.
std::optional<PasswordRefusal> refusalOf(const PasswordChange& change, const QString& oldDigest,
                                         const PasswordRules& rules);

/// While strong passwords are required, brings the application's login settings into line and stores them.
/// Returns what the user must be told of that.
QStringList enforceStrongPasswords();

} // namespace zepir
