#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace zepir {
namespace {

constexpr double kUnits = ReportFont::kUnitsPerMillimetre;
/// Paper sizes are rounded differently from one driver to the next.
constexpr double kNearlyFits = 0.98;

/// Where the sheet lies, in millimetres from the device's origin, when the device reaches only `reach` of its paper.
/// `scale` is what the sheet is reduced by to fit the paper, and may be made smaller.
QPointF cornerInReach(const QRectF& reach, const QRectF& drawn, double& scale)
{
    if (drawn.isNull() || reach.isEmpty())
        return -reach.topLeft();
    const QSizeF size = drawn.size() * scale;
    double reduce = 1;
    if (size.width() > reach.width())
        reduce = reach.width() / size.width();
    if (size.height() > reach.height())
        reduce = std::min(reduce, reach.height() / size.height());
    scale *= reduce;
    const QRectF ink(drawn.topLeft() * scale, drawn.size() * scale);
    const auto into = [](double from, double to, double start, double end) {
        return from < start ? start - from : to > end ? end - to : 0;
    };
    return QPointF(into(ink.left(), ink.right(), reach.left(), reach.right()),
                   into(ink.top(), ink.bottom(), reach.top(), reach.bottom())) -
           reach.topLeft();
}

/// Where a line of a text begins, by the text's alignment in its box.
double lineStart(const PageText& text, TextAlign align, double width)
{
    const double spare = align == TextAlign::Left ? 0 : text.box.width() - width;
    return text.box.left() + (align == TextAlign::Center ? spare / 2 : spare);
}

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

QRectF PagePainter::extent()
{
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const auto take = [&](const QRectF& box) {
        left = std::min(left, box.left());
        top = std::min(top, box.top());
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    };
    for (const PrintedPage& page : document_.pages) {
        for (const PageShape& shape : page.shapes) {
            const double pen = shape.look.penWidth > 0 ? shape.look.penWidth / 2 : 0;
            const bool shows = pen > 0 || (shape.look.fill.isValid() && !shape.line);
            if (shows)
                take(shape.box.normalized().adjusted(-pen, -pen, pen, pen));
        }
        for (const PagePicture& picture : page.pictures)
            take(picture.box);
        for (const PageText& text : page.texts) {
            const TextLook& look = document_.looks[text.look];
            ReportFont& font = fonts_.of(look.typeface);
            double lineTop = text.box.top();
            for (const QString& line : text.drawnLines()) {
                const double width = font.widthOf(line);
                if (!line.isEmpty())
                    take({lineStart(text, look.align, width), lineTop, width, look.typeface.lineHeight()});
                lineTop += look.typeface.lineHeight();
            }
        }
    }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

void PagePainter::paintText(QPainter& painter, const PageText& text)
{
    const TextLook& look = document_.looks[text.look];
    ReportFont& font = fonts_.of(look.typeface);
    painter.setPen(look.colour);
    double top = text.box.top();
    for (const QString& line : text.drawnLines()) {
        if (!line.isEmpty())
            font.draw(painter, {lineStart(text, look.align, font.widthOf(line)), top}, line);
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
    const QPageLayout layout = device.pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const double fit = std::min(paper.width() / document.paper.width(), paper.height() / document.paper.height());
    double scale = fit < kNearlyFits ? fit : 1;
    PagePainter pages(document);
    // A printer's margins are where it cannot reach: nothing may be lost there, nor moved for them needlessly.
    const QPointF corner = layout.mode() == QPageLayout::FullPageMode
                               ? QPointF()
                               : cornerInReach(layout.paintRect(QPageLayout::Millimeter), pages.extent(), scale);
    const double perMmX = device.logicalDpiX() / 25.4, perMmY = device.logicalDpiY() / 25.4;
    const QRectF sheet(corner.x() * perMmX, corner.y() * perMmY, document.paper.width() * scale * perMmX,
                       document.paper.height() * scale * perMmY);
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
