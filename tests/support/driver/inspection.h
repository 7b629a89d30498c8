#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace zepir {

/// What the user reads in a widget: a box's text, a list's current line, a group's chosen option, a caption.
QString textOf(const QWidget& widget);
/// The title and all visible texts of a window, a line each.
QString describe(const QWidget& window);
/// The object names and captions by which the window's controls can be found.
QString listControls(const QWidget& window);

/// The widgets under `root` with this object name, in any case, or else with this caption; the visible ones first.
/// Widgets on pages that are not in front count, hidden ones do not.
QList<QWidget*> findControls(const QWidget& root, const QString& name);

/// The form in front inside a main window, or else the window itself.
QWidget& frontFormOf(QWidget& window);
/// Whether a box shows all its text, or a list the whole text of every cell that lies in its view, or of its column.
bool showsWhole(const QWidget& widget, int column = -1);
bool isMessageBox(const QWidget& window);

/// Saves the window under a title bar as "<name>.png" in the folder $ZEPIR_SHOTS, if that is set.
void savePicture(QWidget& window, const QString& name);

} // namespace zepir
