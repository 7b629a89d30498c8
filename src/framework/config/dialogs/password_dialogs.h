#pragma once

#include "framework/config/password_policy.h"
#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Lists the rules for users' passwords.
class dlg_pwd_info : public zibtdlg {
public:
    dlg_pwd_info(const QString& caption, const QString& description, const PasswordRules& rules = userPasswordRules());
};

/// Asks for a new password and hands back its digest; storing it is the caller's business.
class dlgzmenheslo : public zibdlg {
public:
    /// Without a login name it changes the main administrator's password.
    explicit dlgzmenheslo(const QString& login = {});

    QString cStareHeslo; ///< in: the stored digest, empty for none
    QString cNoveHeslo;  ///< out
    /// in: the new password guards the user's stored secrets under protection, so `secretGuardRules` apply.
    bool guardsSecrets = false;
    /// The new password itself, which wraps the user's own key.
    const QString& newPassword() const { return typed_.newPassword; }

protected:
    bool accept() override;

private:
    PasswordRules rules() const;

    bool llSuperUser;
    PasswordChange typed_;
    zibtxt* txtStare;
    zibtxt* txtNove;
};

/// Asks whether a practice's administrator is to get the default password again; `run` gives the answer.
class dlgzmenspravce : public zibdlg {
public:
    dlgzmenspravce(const QString& practice, int year, int variant);

protected:
    bool accept() override;

private:
    bool reset_ = false;
};

} // namespace zepir
