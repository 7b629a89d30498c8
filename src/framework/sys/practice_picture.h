#pragma once

#include <QString>

namespace zepir {

/// The file that a setting of a logo or a stamp names: by a full path, or from the open practice's folder. Empty for
/// an empty setting.
QString practicePicture(const QString& setting);

} // namespace zepir
