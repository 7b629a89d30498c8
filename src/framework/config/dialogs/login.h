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

/// A user's stay in the program, from his login to his leaving the practice. When it ends he takes with him what was
/// his alone: the key of his own secrets and his names in `oApp`; so also when the login stops short, at a declined
/// change of password, say.
class UserStay {
public:
    UserStay() = default;
    ~UserStay();
    UserStay(const UserStay&) = delete;
    UserStay& operator=(const UserStay&) = delete;
};

/// Lets the logged-in user change his password.
bool zmenheslo();

/// Asks for the main administrator's password, and for a new one while there is none.
bool loginSuperuser();
/// Asks for a new main administrator's password and stores it. A service entry need not know the old one.
bool changeSuperPassword();

} // namespace zepir
