#pragma once

#include <QString>

namespace zepir {

// Both ask the user, upgrade older data, and register the target. They give its id in the register, or 0 when the user
// has declined or been told of a failure; the source and the register are then as they were.

int importArchive(const QString& archive, const QString& target);
/// With the source as its own target, the practice is taken over where it lies.
int importFolder(const QString& source, const QString& target);

} // namespace zepir
