#pragma once

#include "framework/ui/base/zibdialog.h"
#include "framework/ui/dialogs/calculator.h"

#include <QPushButton>

#include <functional>

class QLabel;

namespace zepir {

/// A key of the calculator: its caption, in capitals, is the command that a click hands to the window. A disabled
/// key ignores its click, and so also the keyboard's key that presses it.
class calcbutton : public QPushButton {
public:
    calcbutton(const QString& caption, std::function<void(const QString&)> typeChar);
};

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
    std::vector<calcbutton*> buttons_;
    /// The keys' type size at the design size, which a larger window scales.
    int liOldButtonFontsize = 9;
};

} // namespace zepir
