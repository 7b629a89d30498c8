#pragma once

#include "framework/ui/dialogs/form_toolbar.h"

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace zepir {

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
