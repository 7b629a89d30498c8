#pragma once

#include "framework/data/dlgoddo.h"

namespace zepir {

/// The practice's vaccinations kept for the registry, indicated within a period, with their doses.
class VakcOcko : public dlgoddo {
public:
    VakcOcko();

protected:
    bool accept() override;
};

} // namespace zepir
