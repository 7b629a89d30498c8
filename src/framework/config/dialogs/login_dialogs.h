#pragma once

#include "framework/config/login_rules.h"
#include "framework/ui/base/zibdlg.h"

namespace zepir {

class zumpa;

/// Asks a user of a practice for the login name and the password.
class dlglogin : public zibdlg {
public:
    /// `store` is the practice's settings, which hold its users; `remembered` is the login name last used on this
    /// station.
    dlglogin(zumpa& store, OfferedUsers users, const QString& remembered);

    // After OK.
    const UserAccount& user() const { return *accepted_; }
    const QString& password() const { return password_; }

protected:
    bool accept() override;
    void showEvent(QShowEvent* event) override;

private:
    void complete(QString typed);

    zumpa& store_;
    OfferedUsers users_;
    const UserAccount* accepted_ = nullptr;
    QString login_;
    QString password_;
    QString typedPart_;
    zibtxt* txtJmeno;
    zibtxt* txtHeslo;
};

/// Asks for the main administrator's password, which guards the practice manager.
class dlgheslo : public zibdlg {
public:
    /// `cHeslo` is the stored digest; while it is empty, the default password opens.
    explicit dlgheslo(QString cHeslo);

protected:
    bool accept() override;

private:
    QString digest_;
    QString password_;
    zibtxt* txtHeslo;
};

} // namespace zepir
