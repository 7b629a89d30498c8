#include "platform/report/codes.h"

#include "platform/os/shared_library.h"

#include <zint.h>

#include <QRegularExpression>

#include <map>
#include <memory>
#include <optional>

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
    case Symbology::Kit:
        break;
    }
    return BARCODE_QRCODE;
}

struct KitCode {
    int zint = BARCODE_CODE128;
    QString text;
};

/// Only the two parameters that say what is drawn; the kit's sizes are the template's business here.
std::optional<KitCode> kitCodeOf(const QString& parameters)
{
    static const QRegularExpression text(R"re(cText\s*=\s*"([^"]*)")re");
    static const QRegularExpression type(R"(nBarcodeType\s*=\s*(\d+))");
    const QRegularExpressionMatch textFound = text.match(parameters);
    if (!textFound.hasMatch())
        return std::nullopt;
    static const std::map<int, int> symbologies{
        {151, BARCODE_EANX}, {161, BARCODE_UPCA}, {121, BARCODE_CODE39}, {110, BARCODE_CODE128}};
    const QRegularExpressionMatch typeFound = type.match(parameters);
    const auto known = symbologies.find(typeFound.hasMatch() ? typeFound.captured(1).toInt() : 110);
    return KitCode{known != symbologies.end() ? known->second : BARCODE_CODE128, textFound.captured(1)};
}

/// The library is loaded at the first code: the program's start does without it.
struct ZintFunctions {
    decltype(&ZBarcode_Create) create;
    decltype(&ZBarcode_Delete) destroy;
    decltype(&ZBarcode_Encode_and_Buffer) encode;
};

const ZintFunctions& zintFunctions()
{
    return functionsOf<ZintFunctions>(ZINT_SONAME, "čárové kódy", [](const SharedLibrary& library, auto& found) {
        library.find(found.create, "ZBarcode_Create", found.destroy, "ZBarcode_Delete", found.encode,
                     "ZBarcode_Encode_and_Buffer");
    });
}

} // namespace

Result<QImage> codePicture(Symbology symbology, const QString& given)
{
    QString content = given;
    int zint = zintCodeOf(symbology);
    if (symbology == Symbology::Kit) {
        const std::optional<KitCode> kit = kitCodeOf(given);
        if (!kit)
            return Error{0, QString("Parametry čárového kódu \"%1\" neobsahují jeho text.").arg(given)};
        content = kit->text;
        zint = kit->zint;
    }
    const ZintFunctions* library = nullptr;
    try {
        library = &zintFunctions();
    } catch (const Failure& failure) {
        return failure.error();
    }
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(library->create(), library->destroy);
    symbol->symbology = zint;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->scale = 4; // eight dots to a module keep the edges sharp however a viewer scales them
    if (symbology == Symbology::Qr)
        symbol->option_1 = 2; // error correction M, which the QR payment asks for

    const QByteArray bytes = content.toUtf8();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (library->encode(symbol.get(), data, static_cast<int>(bytes.size()), 0) >= ZINT_ERROR)
        return Error{0, QString("Hodnotu \"%1\" nelze vytisknout jako kód.").arg(content)};
    return QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace zepir
