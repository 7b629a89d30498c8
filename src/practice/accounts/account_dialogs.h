#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/repricing.h"

namespace zepir {

/// Asks which closed accounts are to be opened again.
class dlg_otevri : public dlgwiz {
public:
    dlg_otevri();

    QDate ldOd;
    QDate ldDo;
    int lnTypPoj = 1; ///< 1 all insurers, 2 only `lcPojistov`
    QString lcPojistov;

    void warn(const QString& text) override;

protected:
    bool accept() override;
};

/// Asks what to re-price, and does it.
class Precen : public dlgwiz {
public:
    Precen();

protected:
    bool accept() override;

private:
    bool repriceAll(int& kept) const;

    Repricing choice_;
    int whose_ = 1;
};

/// Deletes the accounts that have been handed to the insurers.
class VymazUct : public dlgwiz {
public:
    VymazUct();

protected:
    bool accept() override;

private:
    QDate upTo_{1900, 1, 1};
};

/// A run over the doctor's open accounts that asks first and says how many changed.
class OpenAccountsRun : public dlgwiz {
public:
    using Run = Result<int> (Accounts::*)();
    OpenAccountsRun(const QString& name, const QString& title, const QString& what, const QString& question,
                    const QString& counted, Run run);

protected:
    bool accept() override;

private:
    QString question_;
    QString counted_;
    Run run_;
};

/// Renumbers the open accounts from the series of accounts.
class Precis : public OpenAccountsRun {
public:
    Precis();
};

/// Splits an open account whose procedures are of several specialties into one account per specialty.
class RozOdb : public OpenAccountsRun {
public:
    RozOdb();
};

/// Confirms the transfer of a finished laboratory label to the patient's account.
class dlg_prepisl : public dlgwiz {
public:
    dlg_prepisl();
};

/// Completes a removal of submitted accounts that was cut short, telling the user.
void finishRemovalOfSubmitted();

} // namespace zepir
