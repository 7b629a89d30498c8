#pragma once

class QWidget;

namespace zepir {

/// Shows a form inside the main window, or as a window of its own while there is none. Closing the form deletes it.
void showModeless(QWidget* form);

/// Shows a form modally and returns when it is hidden or closed. The form stays its caller's.
void runModally(QWidget& form);

/// What carries the form's position, size and window state: its frame inside the main window, or else the form itself.
QWidget* frameOf(QWidget* form);

/// Restores a minimised form, raises it and gives it the focus.
void bringToFront(QWidget* form);

/// The modal window, or else the form in front; null when there is none.
QWidget* activeForm();

} // namespace zepir
