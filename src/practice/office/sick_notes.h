#pragma once

#include "framework/data/dlgoddo.h"

namespace zepir {

/// The sick notes that began within a period, by diagnosis.
class NeschDg : public dlgoddo {
public:
    NeschDg();

protected:
    bool accept() override;
};

/// The print of the open sick-leave cases.
void nesch1();

} // namespace zepir
