#pragma once

#include <QString>

// What kind of installation this is, by the registry values "Typ uzivatele" and "Typ vyvojare". An ordinary practice
// has no role.

namespace zepir {

bool sys_isbetauser();
bool sys_isdealer();
/// Only ever true in a development run.
bool sys_isdeveloper();

/// Whether the operating system's user has this name.
bool sys_isuser(const QString& name);

} // namespace zepir
