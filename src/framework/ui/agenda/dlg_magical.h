#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

class frmhlav;

/// Posts the document in hand of an agenda form again through the form's posting engine, which asks what it must,
/// and tells what came of it.
class dlg_magical : public zibdlg {
public:
    explicit dlg_magical(frmhlav& form);

protected:
    bool accept() override;

private:
    frmhlav& form_;
};

} // namespace zepir
