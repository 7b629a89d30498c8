#include "platform/report/codes.h"

#include <zint.h>

#include <memory>

namespace zepir {
namespace {

int zintCodeOf(Symbology symbology)
{
    switch (symbology) {
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Code39:
        return BARCODE_CODE39;
    case Symbology::Ean:
        return BARCODE_EANX;
    case Symbology::Qr:
        break;
    }
    return BARCODE_QRCODE;
}

} // namespace

Result<QImage> codePicture(Symbology symbology, const QString& content)
{
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = zintCodeOf(symbology);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->scale = 4; // eight dots to a module keep the edges sharp however a viewer scales them
    if (symbology == Symbology::Qr)
        symbol->option_1 = 2; // error correction M, which the QR payment asks for

    const QByteArray bytes = content.toUtf8();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (ZBarcode_Encode_and_Buffer(symbol.get(), data, static_cast<int>(bytes.size()), 0) >= ZINT_ERROR)
        return Error{0, QString("Hodnotu \"%1\" nelze vytisknout jako kód.").arg(content)};
    return QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace zepir
