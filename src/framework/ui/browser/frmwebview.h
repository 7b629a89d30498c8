#pragma once

#include "framework/ui/base/zibform.h"

class QWebEngineView;

namespace zepir {

/// The embedded browser: a window on the right third of the main window, at its full height, that makes its web view
/// when it is first shown and then opens the address. The view is made at once, so there is no start to wait for.
class frmwebview : public zibform {
public:
    explicit frmwebview(QString address, const QString& caption = {});

    /// Empty until the window has been shown.
    QWebEngineView* view() const { return view_; }
    const QString& address() const { return address_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startView();

    QString address_;
    QWebEngineView* view_ = nullptr;
};

} // namespace zepir
