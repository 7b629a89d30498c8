#include "framework/print/printers.h"

#include "framework/context/settings.h"
#include "platform/report/page_painter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zepir {
namespace {

Printers* standIn = nullptr;

/// A network printer is named "\\server\printer", or "printer@server". Asking each printer
/// for its port would make the print dialog wait for those that are switched off.
InstalledPrinter described(const QString& name)
{
    if (name.startsWith("\\\\"))
        return {name, name.section('\\', 3), "Server: " + name.section('\\', 2, 2)};
    if (name.contains('@'))
        return {name, name.section('@', 0, 0), "Server: " + name.section('@', 1)};
    return {name, name, "Místně"};
}

/// Its roll is 72 mm wide and as long as the driver allows.
bool isReceiptPrinter(const QString& name)
{
    return aplconfig.lZibStarTsp650() && aplconfig.lZibUserPaper() &&
           QString(name).replace('_', ' ').contains("Star TSP650");
}

} // namespace

Printers::Printers()
{
    standIn = this;
}

Printers::~Printers()
{
    standIn = nullptr;
}

std::vector<InstalledPrinter> Printers::installed()
{
    std::vector<InstalledPrinter> printers;
    for (const QString& name : standIn ? standIn->names() : QPrinterInfo::availablePrinterNames())
        printers.push_back(described(name));
    return printers;
}

QString Printers::defaultName()
{
    return standIn ? standIn->names().value(0) : QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<QPrinter> Printers::open(const QString& name, const Document& document, bool wholePage)
{
    auto printer = standIn ? standIn->device(name)
                           : std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    printer->setDocName(document.title);
    printer->setFullPage(wholePage);
    const QPageLayout layout = pageLayoutOf(document);
    const bool isRoll = isReceiptPrinter(name);
    printer->setPageSize(isRoll ? QPageSize(QSizeF(72, 3276), QPageSize::Millimeter) : layout.pageSize());
    printer->setPageOrientation(isRoll ? QPageLayout::Portrait : layout.orientation());
    return printer;
}

Status printOn(QPrinter& printer, const Document& document)
{
    ZEPIR_TRY(paintDocument(document, printer, printer.supportsMultipleCopies() ? 1 : printer.copyCount()));
    if (printer.printerState() == QPrinter::Error)
        return Error{0, "Tiskárna hlásí chybu."};
    return {};
}

} // namespace zepir
