#pragma once

#include "platform/core/error.h"
#include "platform/os/media.h"

namespace zepir {

/// The removable medium on which an archive is to be written, when its contents may go first: never a fixed disk, and
/// never a medium that holds the data, the program or the user's home.
std::optional<RemovableMedium> wipeableMediumOf(const QString& archive);

/// Asks, naming the medium, whether all that it holds is to go; No is the default.
bool mayWipe(const RemovableMedium& medium);

/// Erases all that a medium holds but for one file, and the folders that lead to it.
Status wipeMedium(const QString& root, const QString& spared = {});

} // namespace zepir
