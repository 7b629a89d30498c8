#pragma once

#include "platform/core/error.h"

#include <QImage>

namespace zepir {

enum class Symbology { Qr, Code128, Code39, Ean };

/// The black and white picture of a QR or bar code, without its quiet zone and without a caption.
Result<QImage> codePicture(Symbology symbology, const QString& content);

} // namespace zepir
