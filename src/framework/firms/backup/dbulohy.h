#pragma once

#include "framework/ui/base/zibdlg.h"

class QProgressBar;

namespace zepir {

/// Index-and-pack of the open practice, whose database the caller holds exclusively from before it opens until it
/// closes. It runs once.
class dbulohy : public zibdlg {
public:
    dbulohy();

private:
    bool accept() override;
    /// Returns what the status line says at the end.
    QString maintain();
    void setStatus(const QString& text);

    QString soubor;
    QProgressBar* teplomer;
    bool hasRun_ = false;
};

} // namespace zepir
