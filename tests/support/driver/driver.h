#pragma once

#include "support/base/testing.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace zepir {

class Stage;

/// Works the program as a user does, in straight-line code:
///
///     Driver ui;
///     auto& dialog = ui.open<dlgoddojake>();
///     ui.enter("od", "1.5.2025");
///     ui.press("OK");
///     ui.answer("Nesmyslně zadané rozmezí!");
///     ui.press("Storno");
///     EXPECT_FALSE(dialog.lRetVal);
///
/// Every call returns when the program waits for the user again; between calls the test may read anything. A control
/// is named by its object name or its caption, and is sought in the window in front, on any of its pages. What cannot
/// be done ends the test, saying what is on the screen. So does a message box that is not answered.
///
/// Declare the driver after the data and the variables that the program's code uses.
class Driver {
public:
    Driver();
    ~Driver();

    /// Runs code of the program. Whatever may open a modal window must be called through here.
    void start(std::function<void()> code);
    /// start() without the look at the windows that it leaves, which is no part of what a benchmark times.
    void play(std::function<void()> code);
    /// Whether all that was started has returned.
    bool hasReturned() const;

    /// Makes a window, which the driver keeps, and shows it.
    template <class Window, class... Arguments>
    Window& open(Arguments&&... arguments)
    {
        auto window = std::make_shared<Window>(std::forward<Arguments>(arguments)...);
        owned_.push_back(window);
        show(*window);
        return *window;
    }
    /// Shows a window of the test's own, modally if it is a modal one.
    void show(QWidget& window);

    /// Chooses an item by its path in the menu bar ("Číselníky|Výkony"), or in the open popup.
    void menu(const QString& path);
    /// Goes into the control and replaces its text, key by key, without leaving it.
    void type(const QString& control, const QString& text);
    /// type(), then Tab.
    void enter(const QString& control, const QString& text);
    /// Types into whatever has the focus.
    void keys(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Clicks a button, an option or any other control.
    void press(const QString& control);
    void doubleClick(const QString& control);
    void rightClick(const QString& control);
    void check(const QString& box, bool checked = true);
    /// Picks the line or option that is, or else begins with, `item`; in a table or a tree, the row with such a cell.
    void choose(const QString& control, const QString& item);
    void page(const QString& caption);
    /// Gives the toolkit's file or folder chooser its answer; an empty path cancels it.
    void choosePath(const QString& path);
    /// The window's close box.
    void closeWindow();

    /// Expects a box (or any window) in front whose title or text holds `text`, and presses its button.
    void answer(const QString& text, const QString& button = "OK");
    /// Lets the program run, timers and sockets too, until the condition holds.
    void waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20));

    /// The window in front: the modal one, or else the active form of the main window.
    QWidget& window();
    bool hasWindow() const;
    /// Its title; empty without a window.
    QString title();
    /// Its title and all its visible texts, a line each.
    QString windowText();
    QString text(const QString& control);
    /// Whether the window shows such a control.
    bool has(const QString& control);
    bool isEnabled(const QString& control) { return widget(control).isEnabled(); }
    bool isChecked(const QString& control) { return widget(control).property("checked").toBool(); }
    bool hasFocus(const QString& control);
    /// The lines of a list or a drop-down list.
    QStringList items(const QString& control);
    /// The text of the passing notice ("Chybné zadání..."), or an empty one.
    QString notice() const;

    QWidget& widget(const QString& control);
    template <class Widget>
    Widget& find(const QString& control)
    {
        auto* found = dynamic_cast<Widget*>(&widget(control));
        return found ? *found : (fail(control + " is another kind of widget"), *found);
    }

    /// Each window and page is pictured when it first appears; this adds a picture of the present state.
    void picture(const QString& name);

private:
    [[noreturn]] void fail(const QString& what) const;
    bool happens(const std::function<bool()>& condition, std::chrono::milliseconds limit);
    QWidget* lookFor(const QString& control) const;
    QWidget& reach(const QString& control);
    void click(QWidget& target, QPoint position, bool twice = false);
    void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void noteWindows();

    std::vector<std::shared_ptr<QWidget>> owned_;
    std::vector<QPointer<QWidget>> seen_;
    std::unique_ptr<Stage> stage_;
    bool answering_ = false;
};

} // namespace zepir
