#pragma once

#include "framework/ui/base/zibform.h"

namespace zepir {

/// The welcome picture, which a click or any key sends away.
class frmuvod : public zibform {
public:
    frmuvod();

protected:
    void keyPressEvent(QKeyEvent*) override { close(); }
    void mousePressEvent(QMouseEvent*) override { close(); }
};

} // namespace zepir
