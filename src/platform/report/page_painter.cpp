#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace zepir {
namespace {

constexpr double kUnits = ReportFont::kUnitsPerMillimetre;
/// Paper sizes are rounded differently from one driver to the next.
constexpr double kNearlyFits = 0.98;

QRectF inUnits(const QRectF& box)
{
    return {box.topLeft() * kUnits, box.size() * kUnits};
}

void paintShape(QPainter& painter, const PageShape& shape)
{
    const QRectF box = inUnits(shape.box);
    const ShapeLook& look = shape.look;
    if (look.fill.isValid() && !shape.line)
        painter.fillRect(box, look.fill);
    if (look.penWidth <= 0)
        return;
    painter.setPen(
        QPen(look.pen, look.penWidth * kUnits, look.dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (shape.line)
        painter.drawLine(box.topLeft(), box.bottomRight());
    else
        painter.drawRect(box);
}

} // namespace

PagePainter::PagePainter(const Document& document) : document_(document) {}

void PagePainter::paint(QPainter& painter, const PrintedPage& page, const QRectF& sheet)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.translate(sheet.topLeft());
    painter.scale(sheet.width() / document_.paper.width() / kUnits, sheet.height() / document_.paper.height() / kUnits);
    painter.setBrush(Qt::NoBrush);
    for (const PageShape& shape : page.shapes)
        paintShape(painter, shape);
    for (const PagePicture& picture : page.pictures)
        painter.drawImage(inUnits(picture.box), picture.image);
    for (const PageText& text : page.texts)
        paintText(painter, text);
    painter.restore();
}

void PagePainter::paintText(QPainter& painter, const PageText& text)
{
    const TextLook& look = document_.looks[text.look];
    ReportFont& font = fonts_.of(look.typeface);
    painter.setPen(look.colour);
    double top = text.box.top();
    for (const QString& line : text.drawnLines()) {
        const double spare = look.align == TextAlign::Left ? 0 : text.box.width() - font.widthOf(line);
        if (!line.isEmpty())
            font.draw(painter, {text.box.left() + (look.align == TextAlign::Center ? spare / 2 : spare), top}, line);
        top += look.typeface.lineHeight();
    }
}

QPageLayout pageLayoutOf(const Document& document)
{
    const bool landscape = document.paper.width() > document.paper.height();
    const QPageSize size(landscape ? document.paper.transposed() : document.paper, QPageSize::Millimeter);
    QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}, QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

Status paintDocument(const Document& document, QPagedPaintDevice& device, int copies)
{
    const Error failed{0, "Dokument se nepodařilo předat tiskárně nebo zapsat do souboru."};
    QPainter painter;
    if (!painter.begin(&device))
        return failed;
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double fit = std::min(paper.width() / document.paper.width(), paper.height() / document.paper.height());
    const QSizeF inches = document.paper * (fit < kNearlyFits ? fit : 1) / 25.4;
    const QRectF sheet(0, 0, inches.width() * device.logicalDpiX(), inches.height() * device.logicalDpiY());
    PagePainter pages(document);
    for (int copy = 0; copy < copies; ++copy) {
        for (const PrintedPage& page : document.pages) {
            if ((copy > 0 || &page != &document.pages.front()) && !device.newPage())
                return failed;
            pages.paint(painter, page, sheet);
        }
    }
    if (!painter.end())
        return failed;
    return {};
}

} // namespace zepir
