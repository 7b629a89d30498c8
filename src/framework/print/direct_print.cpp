#include "framework/print/direct_print.h"

#include <QPageLayout>
#include <QPrinter>

namespace zepir {
namespace {

constexpr const char* kDriverKeys[] = {"ORIENTATION", "PAPERSIZE",     "PAPERLENGTH",  "PAPERWIDTH", "SCALE",
                                       "COPIES",      "DEFAULTSOURCE", "PRINTQUALITY", "COLOR",      "DUPLEX",
                                       "YRESOLUTION", "TTOPTION",      "COLLATE"};
constexpr int kNone = -1;

std::optional<int> valueOf(const QString& settings, const QString& key)
{
    for (const QString& line : settings.split("\r\n")) {
        if (line.section('=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            bool isNumber = false;
            const int value = line.section('=', 1).trimmed().toInt(&isNumber);
            return isNumber ? std::optional(value) : std::nullopt;
        }
    }
    return std::nullopt;
}

/// The paper codes of the drivers for the sizes that the practice prints on.
int paperCode(QPageSize::PageSizeId size)
{
    static const std::pair<QPageSize::PageSizeId, int> kCodes[] = {
        {QPageSize::Letter, 1},      {QPageSize::Legal, 5},       {QPageSize::A3, 8},
        {QPageSize::A4, 9},          {QPageSize::A5, 11},         {QPageSize::B5, 13},
        {QPageSize::Envelope10, 20}, {QPageSize::EnvelopeDL, 27}, {QPageSize::EnvelopeC5, 28},
        {QPageSize::EnvelopeC6, 31},
    };
    for (const auto& [id, code] : kCodes) {
        if (id == size)
            return code;
    }
    return 256;
}

} // namespace

QString pocetkopii(const QString& settings, int copies)
{
    QString result;
    bool replaced = false;
    for (const QString& line : QString(settings).replace("\r\n", "\n").split('\n')) {
        if (line.contains("COPIES=")) {
            result += QString("COPIES=%1\r\n").arg(copies);
            replaced = true;
        } else if (!line.isEmpty()) {
            result += line + "\r\n";
        }
    }
    if (!replaced)
        result += QString("COPIES=%1\r\n").arg(copies);
    return result;
}

QString dej_tiskparam(const QString& printer, const QString& output, const DriverValues& values)
{
    QString text = "DRIVER=winspool\r\nDEVICE=" + printer + "\r\nOUTPUT=" + output + "\r\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != kNone)
            text += QString("%1=%2\r\n").arg(kDriverKeys[i]).arg(values[i]);
    }
    return text;
}

DriverValues driverValues(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    const auto duplex = [&] {
        switch (printer.duplex()) {
        case QPrinter::DuplexNone:
            return 1;
        case QPrinter::DuplexLongSide:
        case QPrinter::DuplexAuto:
            return 2;
        case QPrinter::DuplexShortSide:
            return 3;
        }
        return kNone;
    };
    return {layout.orientation() == QPageLayout::Landscape ? 2 : 1,
            paperCode(layout.pageSize().id()),
            int(paper.height() * 10),
            int(paper.width() * 10),
            100,
            printer.copyCount(),
            kNone,
            printer.resolution(),
            printer.colorMode() == QPrinter::Color ? 2 : 1,
            duplex(),
            printer.resolution(),
            kNone,
            printer.collateCopies() ? 1 : 0};
}

void applyPrinterSettings(QPrinter& printer, const QString& settings)
{
    if (const auto copies = valueOf(settings, "COPIES"); copies && *copies > 0)
        printer.setCopyCount(*copies);
    if (const auto orientation = valueOf(settings, "ORIENTATION"))
        printer.setPageOrientation(*orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (const auto duplex = valueOf(settings, "DUPLEX"))
        printer.setDuplex(*duplex == 2   ? QPrinter::DuplexLongSide
                          : *duplex == 3 ? QPrinter::DuplexShortSide
                                         : QPrinter::DuplexNone);
    if (const auto collate = valueOf(settings, "COLLATE"))
        printer.setCollateCopies(*collate != 0);
}

} // namespace zepir
