#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// The product's name and version.
class dlgabout : public dlgwiz {
public:
    dlgabout();
};

/// The makers' card.
class dlgzib : public dlgwiz {
public:
    dlgzib();
};

/// The workstation and the data in use.
class dlgsysinfo : public dlgwiz {
public:
    dlgsysinfo();
};

} // namespace zepir
