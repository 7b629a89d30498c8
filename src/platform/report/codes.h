#pragma once

#include "platform/core/error.h"

#include <QImage>

namespace zepir {

/// `Kit` takes its code and symbology from the barcode kit's parameter text, as a template function words it:
/// `cText="8594001234567", ..., nBarcodeType=151` (151 EAN-13, 161 UPC-A, 121 Code 39, 110 Code 128).
enum class Symbology { Qr, Code128, Code39, Ean, Kit };

/// The black and white picture of a QR or bar code, without its quiet zone and without a caption.
Result<QImage> codePicture(Symbology symbology, const QString& content);

} // namespace zepir
