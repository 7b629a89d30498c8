#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// Shows who the open practice is, from its settings. It changes nothing.
class dlgfirma : public zibdlg {
public:
    dlgfirma();

private:
    void addAddress(Panel& panel);
    void addContacts(Panel& panel);
};

} // namespace zepir
