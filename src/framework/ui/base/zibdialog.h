#pragma once

#include "framework/ui/base/zibform.h"

namespace zepir {

/// A modal window without buttons or cursors of its own, which opens where the user last left it.
class zibdialog : public zibform {
public:
    explicit zibdialog(const QString& name, const QString& title = "Dialog");

protected:
    void showEvent(QShowEvent* event) override;
    void hidden() override;
};

} // namespace zepir
