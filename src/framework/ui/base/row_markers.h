#pragma once

#include <QIcon>
#include <QString>

namespace zepir {

/// The picture in a list's row: `ukolmedia`, `ukol`, `sponka`, or none.
QIcon rowMarker(bool hasTask, bool hasAttachment);

/// A press on the paper clip: opens the first attachment of the record with its own program.
void openFirstAttachment(const QString& table, int id);

} // namespace zepir
