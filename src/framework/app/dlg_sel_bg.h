#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Lets the user click one of the shipped backgrounds, and puts its name into `name`.
class dlg_sel_bg : public zibpdlg {
public:
    explicit dlg_sel_bg(QString* name);
};

} // namespace zepir
