#pragma once

#include "framework/context/config.h"

namespace zepir {

class zumpa;

/// A settings object of its own over a table: that of a practice being made, or another user's rights. `login` is
/// needed for the levels that belong to a user. The built-in administrator always gets the default rights.
Result<config> loadConfig(Level level, std::shared_ptr<zumpa> store, const QString& login = {});

/// Stores all of `rights` for a user, whose own stored rights they need not be.
Status uloz_prava(const config& rights, std::shared_ptr<zumpa> store, const QString& login);
/// Stores the lowest of every right for the user: no area and no system right, until the administrator grants them.
Status lowestRights(std::shared_ptr<zumpa> store, const QString& login);

// The running application's settings.

/// Opens `oApp.sys_zib_appl` as `oAZumpa`, loads `oAConfig`, and takes the data source's key for stored secrets.
Status openApplicationSettings();
void closeApplicationSettings();

/// Opens `oApp.sys_zib_user` as `oZumpa`, loads `oFConfig` and starts `oUniq`.
Status openFirmSettings();
/// Loads `oUConfig`, `oUPrava` and `oPConfig` for `oApp.cUzivatel`.
Status openUserSettings();
/// Undoes both, first saving the user's settings if they are marked for it. All is closed even when that fails.
Status closeFirmSettings();

/// The installation's id, made at the first call.
QString dejappuid();

} // namespace zepir
