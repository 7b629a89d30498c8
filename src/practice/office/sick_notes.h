#pragma once

#include "framework/data/dlgoddo.h"
#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// The sick notes that began within a period, by diagnosis.
class NeschDg : public dlgoddo {
public:
    NeschDg();

protected:
    bool accept() override;
};

/// Files to the case register the electronic sick notes whose start or end has not been accepted yet.
class NeschXml : public dlgwiz {
public:
    NeschXml();

protected:
    bool accept() override;
};

/// The print of the open sick-leave cases.
void nesch1();

} // namespace zepir
