#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// The base of nearly all dialogs of the product; `zibdlg` tells the protocol and `dlgoddojake` shows the manner.
class dlgwiz : public zibpdlg {
public:
    using zibpdlg::zibpdlg;
};

} // namespace zepir
