#pragma once

#include "framework/menu/toolbar_table.h"
#include "framework/ui/agenda/toolbar_client.h"

#include <QAction>
#include <QPointer>

#include <optional>

class QShortcut;
class QToolBar;

namespace zepir {

/// The tool tip with its key: "Uložit [Ctrl+S]".
QString tipWithKey(const QString& tip, const QString& hotkey);

/// Puts an action on a bar as the row's button.
QWidget& addButton(QToolBar& bar, QAction& action, const ToolbarRow& row);

/// A button that shows the state of a form's operation, and runs it by a click, by its hot key or by a right click.
class formbtn : public QAction {
public:
    using Client = std::function<ToolbarClient*()>;

    /// The hot key works all over the window of `keyOwner`, also while the bar is hidden.
    formbtn(ToolbarRow row, Client client, QToolBar& bar, QWidget& keyOwner);
    ~formbtn() override;

    void refresh();
    /// The text of its item in the menu "Ovládání".
    QString prompt() const { return prompt_; }

    /// False keeps the button away whatever the form says.
    bool allowed = true;

private:
    void press(Gesture gesture);

    ToolbarRow row_;
    Client client_;
    QPointer<QShortcut> key_;
    QString icon_;
    QString prompt_;
    /// The hot key that the shortcut holds: setting one again would take it out of the shortcut map and put it back.
    std::optional<QString> hotkey_;
};

} // namespace zepir
