#include "framework/print/ftisk.h"

#include "framework/context/msg.h"
#include "framework/print/printers.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

namespace zepir {
namespace {

constexpr double kMillimetresPerInch = 25.4;

QWidget* focusedWindow()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->window() : QApplication::activeWindow();
}

/// The window with its title bar and border when the desktop can show us its own pixels; else the window alone.
QImage pictureOf(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    if (frame != window.geometry() && window.screen()) {
        const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (!shot.isNull() && shot.size() == frame.size() * shot.devicePixelRatio())
            return shot.toImage();
    }
    return window.grab().toImage();
}

} // namespace

Document ftisk::pageOf(QWidget& window, QPointF offset)
{
    QImage image = pictureOf(window);
    // At the screen's own size: a printer of 600 dots to the inch gives 6.25 dots to each pixel of a screen of 96.
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1;
    const QSizeF pixels = QSizeF(image.size()) / dpr;
    const QSizeF size(pixels.width() / window.logicalDpiX() * kMillimetresPerInch,
                      pixels.height() / window.logicalDpiY() * kMillimetresPerInch);
    const bool wide = size.width() > size.height();
    Document document{.title = window.windowTitle(), .paper = wide ? QSizeF(297, 210) : QSizeF(210, 297)};
    document.pages.push_back({.pictures = {{QRectF(offset, size), std::move(image)}}});
    return document;
}

bool ftisk::tisk()
{
    QWidget* window = focusedWindow();
    if (!window)
        return false;
    const QString name = printername.isEmpty() ? Printers::defaultName() : printername;
    if (name.isEmpty())
        return false;
    if (!printername.isEmpty()) {
        const std::vector<InstalledPrinter> installed = Printers::installed();
        if (std::ranges::none_of(installed, [&](const InstalledPrinter& each) { return each.PrinterJm == name; })) {
            // The code that the system gives for a printer name that it does not know.
            msg::vystraha("Unable to create device context\nError Code : 1801");
            return false;
        }
    }
    // The picture is taken before any dialog of ours covers the window.
    Document document = pageOf(*window);
    // The picture is moved to where the printer begins to reach, so the sheet is measured from its edge.
    const std::unique_ptr<QPrinter> printer = Printers::open(name, document, true);
    if (vybirat_tiskarnu) {
        QPrintDialog choice(printer.get(), window);
        if (choice.exec() != QDialog::Accepted)
            return false;
    }
    // Where the printer's paper begins to take ink.
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF reach = layout.minimumMargins();
    document.pages.front().pictures.front().box.moveTopLeft(QPointF(reach.left(), reach.top()));
    return bool(printOn(*printer, document));
}

} // namespace zepir
