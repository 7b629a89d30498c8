#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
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
    bool repriceAll() const;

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

/// Confirms the transfer of a finished laboratory label to the patient's account.
class dlg_prepisl : public dlgwiz {
public:
    dlg_prepisl();
};

} // namespace zepir
