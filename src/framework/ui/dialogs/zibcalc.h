#pragma once

#include "framework/ui/base/zibdialog.h"
#include "framework/ui/dialogs/calculator.h"

class QLabel;

namespace zepir {

/// The calculator's window. Esc only hides it; its close box destroys it, with all that it remembers.
class zibcalc : public zibdialog {
public:
    zibcalc();

    /// Shows it so that it can be used beside `owner`, even when that is a modal window.
    void showOver(QWidget& owner);

    const Calculator& calculator() const { return calculator_; }

    /// Runs when the user clicks the display.
    Action onDisplayClick;

protected:
    bool escape() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addDisplay();
    void addKeys();
    void typechar(const QString& key);
    void display();
    void input_error();

    Calculator calculator_;
    QLabel* disp;
    QLabel* operand;
    QLabel* oper;
    QLabel* memory;
    QWidget* keys_;
};

} // namespace zepir
