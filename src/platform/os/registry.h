#pragma once

#include "platform/core/error.h"

#include <QString>
#include <QStringList>

// The current user's registry. A key is written as "Software\\Maker\\Product"; on Linux all of it is one INI file in
// the user's configuration folder.

namespace zepir {

/// Empty when the key or the value is missing.
QString registryValue(const QString& key, const QString& name);
Status setRegistryValue(const QString& key, const QString& name, const QString& value);
bool registryKeyExists(const QString& key);
QStringList registrySubkeys(const QString& key);

} // namespace zepir
