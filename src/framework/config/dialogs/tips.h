#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace zepir {

/// The files of the tips' archive, by their names in capitals. It comes from outside, so it may bring the tips'
/// table and nothing else.
Result<std::map<QString, QByteArray>> tipFilesIn(const QByteArray& archive);

/// Erases the table of the tips of the day from the common folder.
void resetTips();

/// Replaces that table by the makers' latest.
void downloadTips();

} // namespace zepir
