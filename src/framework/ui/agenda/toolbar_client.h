#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QObject;
class QWidget;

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

/// The plug-ins attached to one form: runs their methods for an event ("SAVE"). False refuses the step.
using PluginEvents = std::function<bool(const QString& event)>;

/// What an agenda needs from the layers above it; `framework/menu` fills it in.
struct AgendaServices {
    /// A bar of its own for a modal form, which keeps the user away from the main window's.
    std::function<QWidget*(ToolbarClient& form)> makeToolbar;
    /// Attaches the plug-ins that are registered for the form's object name.
    std::function<PluginEvents(QWidget& form)> load_plugins;
    /// The shortcut menu of that name; null, after a notice, when there is none.
    std::function<std::unique_ptr<QMenu>(const QString& name)> genshort;
};
AgendaServices& agendaServices();

} // namespace zepir
