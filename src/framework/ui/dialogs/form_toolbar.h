#pragma once

#include <QString>

#include <functional>

class QObject;

namespace zepir {

/// How a form wants one of the toolbar's buttons to look. An empty text leaves the toolbar's own.
struct ButtonState {
    bool visible = false;
    bool enabled = false;
    QString tip = {};
    QString hotKey = {};
    QString icon = {};

    bool isAvailable() const { return visible && enabled; }
};

/// How the user asked for an action.
enum class Gesture { Click, HotKey, RightClick };

/// A form that the toolbar and the menu "Ovládání" act on. Buttons are named like its operations: "uloz", "buton1".
/// It lies below the agendas so that any window, an agenda or a plain one such as a chart, can offer its buttons.
class ToolbarClient {
public:
    virtual ~ToolbarClient() = default;

    /// Hidden for a name that the form does not know.
    virtual ButtonState buttonState(const QString& button) const = 0;

    /// Runs the action under the guard, unless it is unavailable: the right is tested here, whatever the route.
    virtual void pressButton(const QString& button, Gesture gesture = Gesture::Click) = 0;
};

/// The form that the main window's toolbar serves now; null when there is none.
ToolbarClient* activeToolbarClient();
void setActiveToolbarClient(ToolbarClient* client);

/// Calls `redraw`, while `owner` lives, whenever another form has become active or the state of a button has changed.
void onToolbarChange(QObject* owner, std::function<void()> redraw);
void reftoolbar();

} // namespace zepir
