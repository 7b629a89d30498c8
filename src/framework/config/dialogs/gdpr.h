#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// The personal-data protection settings. Only the built-in administrator changes them.
class cfg_gdpr : public zibtdlg {
public:
    cfg_gdpr();

protected:
    bool accept() override;

private:
    void addBasics(Panel& page);
    void addLogin(Panel& page);
    void addLocking(Panel& page);
    void addMonitoring(Panel& page);

    bool protect_;
    bool strong_;
    bool lock_;
    bool monitor_;
    int minutes_;
};

/// The welcome that the administrator sees until he turns it off.
class frmgdpr : public zibtdlg {
public:
    frmgdpr();

private:
    void aboutToShow() override;

    bool enough_ = false;
    QWidget* enoughBox_ = nullptr;
};

/// The first-start question whether to protect personal data. Esc leaves it for the next start.
class dlg_gdpr_an : public zibtdlg {
public:
    dlg_gdpr_an();

protected:
    bool escape() override;

private:
    void answer(bool protect);
};

} // namespace zepir
