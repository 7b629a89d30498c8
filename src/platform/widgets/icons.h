#pragma once

#include <QIcon>
#include <QString>

namespace zepir {

/// The icon with this code of the icon set ("122", "117A") or name of a picture ("lock", "lock.png"), in any case.
/// A code that the table does not hold is tried as a name of the theme ("edit-copy"). The grey variant is the icon's
/// disabled mode.
QIcon icon(const QString& code);

} // namespace zepir
