#pragma once

#include <QString>

// What kind of installation this is, by the registry values "Typ uzivatele" and "Typ vyvojare". An ordinary practice
// has no role.

namespace zepir {

bool sys_isbetauser();
bool sys_isdealer();
/// Only ever true in a development run.
bool sys_isdeveloper();

/// Whether the installation settings mark this installation as one for testing; a practice's never is.
bool sys_istestinstallation();
/// Whether calls of the state services go to their test environments: in a development run, and for a beta tester
/// only on a test installation, so that a stale "BETA" in a user's registry sends nothing of a practice's nowhere.
bool sys_usestestservices();
/// A wait notice of a call to a service, which says it when the call goes to the service's test environment.
QString serviceNotice(const QString& notice, bool testEnvironment);

/// Whether the operating system's user has this name.
bool sys_isuser(const QString& name);

} // namespace zepir
