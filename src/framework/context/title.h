#pragma once

#include <QString>

namespace zepir {

/// Titles the main window with the practice, the product, the agenda and the working date.
void settitulek(const QString& agenda = {});
/// The same, keeping the agenda.
void refreshTitle();
/// Exactly this text, as while an upgrade runs.
void setPlainTitle(const QString& text);

} // namespace zepir
