#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Rebuilds the tags of the tables that all practices of the data source share, in three groups.
class dlg_dzulohy : public zibdlg {
public:
    dlg_dzulohy();

private:
    bool accept() override;

    bool Zibchkdz = false;
    bool Zibchkspol = false;
    bool Zibchkprac = false;
};

} // namespace zepir
