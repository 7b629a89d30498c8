#pragma once

#include "framework/ui/base/zibform.h"

namespace zepir {

/// The developers' manager of the colour palette. It changes the live application settings, and saves nothing.
class frmcolmgr : public zibform {
public:
    frmcolmgr();

private:
    void generate();

    QString edtsource_;
};

} // namespace zepir
