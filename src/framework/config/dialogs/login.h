#pragma once

namespace zepir {

enum class LoginResult {
    LoggedIn,
    Cancelled, ///< Storno in the login dialog
    Refused,   ///< the user has been told why, or has declined to change the password
};

/// Establishes who works in the practice that `oApp` has chosen, and fills its user fields. Where nobody ever could
/// log in, it sets `oApp.nFirma` to 0.
LoginResult login();

/// Lets the logged-in user change his password.
bool zmenheslo();

/// Asks for the main administrator's password, and for a new one while there is none.
bool loginSuperuser();
/// Asks for a new main administrator's password and stores it. A service entry need not know the old one.
bool changeSuperPassword();

} // namespace zepir
