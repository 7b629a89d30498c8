#pragma once

#include "framework/sys/passwords.h"
#include "platform/core/error.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zepir {

class zumpa;

// Each user of a practice has a key of his own for his own secrets (`isUsersOwnSecret`), kept beside his password and
// wrapped under it: nobody else of the practice or the station, and no program that has the data source's key, opens
// it without his password.

/// Opens the user's key with the password that he has just logged in with, making one at his first such login. One
/// that the password does not open (it was set by someone else meanwhile) is replaced. A login without a password
/// opens nothing.
void openUserKey(zumpa& store, const QString& login, const QString& password);
/// Forgets the open key, as its user leaves.
void closeUserKey();

/// While personal data are protected, a user stores a secret or a certificate only if the password that opened his
/// key passes `secretGuardRules`: his key is no stronger than that password. Every store of a user's secret setting
/// asks this.
Status mayStoreSecrets();
/// The password rules with at least `kStrongPasswordLength` characters.
PasswordRules secretGuardRules();

/// Whether the user keeps a secret of his own in this practice: a secret setting under his key, or what a module
/// tells (his certificates), so that under protection his password must guard it as `secretGuardRules` say.
bool keepsOwnSecrets(const zumpa& store, const QString& login);
void addSecretKeeping(std::function<bool(const QString& login)> keeps);

/// Whether the key of this user of this practice is the one open.
bool hasUserKeyOpen(const zumpa& store, const QString& login);

/// After a user's password has been stored. His own change wraps his open key under the new password. A password
/// set by someone else (the administrator's reset) cannot, so the key goes, and the user's secrets of this practice
/// that it kept count as unset: their captions are returned, and his next login erases them and tells him.
QStringList afterPasswordChange(zumpa& store, const QString& login, const QString& password);

/// Tells the one who set another user's password which of that user's secrets are gone; nothing when none.
void tellLostSecrets(const QString& login, const QStringList& captions);

/// Tells the user himself which of his secrets are gone since someone else set his password; nothing when none.
void tellOwnLostSecrets(const QStringList& captions);

/// At the opening of the user's settings: moves his secrets that are still under the data source's key under his own,
/// and erases those of this practice that his key does not open. Returns the captions of those erased.
QStringList moveOwnSecrets();

} // namespace zepir
