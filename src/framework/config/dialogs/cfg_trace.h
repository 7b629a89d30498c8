#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// The settings of the load test: how long it runs, how many forms it keeps open at once, and whether it logs each
/// step.
class cfg_trace : public zibdlg {
public:
    cfg_trace();

    int spiDelka = 15; ///< minutes, 1 to 3600
    int spiPocet = 3;  ///< forms, 1 to 50
    bool chkLogy = false;
};

} // namespace zepir
