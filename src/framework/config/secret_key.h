#pragma once

#include "framework/context/setting.h"

#include <QString>
#include <QStringList>

namespace zepir {

class zumpa;

/// Beside the application settings, which every archive of the data source takes: this file no archive takes, so that
/// the secrets that its key guards cannot be read from backups alone.
inline constexpr char kSecretKeyFile[] = "ZIB_APPL.KEY";

/// The key file that belongs to an application settings table.
QString secretKeyFileOf(const QString& applicationTable);

/// The key of the data source whose application settings these are. It is made when there is none; one that an older
/// version kept in the table itself is moved into the file and erased there. Safe when several stations start at once.
QString dataSourceKey(zumpa& application);

/// What a user calls a secret setting, for telling him to enter it again; modules describe their own. One with an
/// empty caption is made anew by the program and not mentioned.
void describeSecret(const SettingKey& key, const QString& caption);
QString secretCaption(const SettingKey& key);

/// Empties the secrets of these levels that the current key cannot read, and returns their captions, each once.
QStringList forgetForeignSecrets(zumpa& store, const QList<Level>& levels);

/// Tells the user which settings to enter again; nothing when none.
void tellForgottenSecrets(const QStringList& captions);

} // namespace zepir
