#pragma once

#include "platform/report/document.h"
#include "platform/report/fonts.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;

namespace zepir {

/// Draws the pages of a document on any device.
class PagePainter {
public:
    explicit PagePainter(const Document& document);

    /// Draws `page` so that its sheet fills `sheet`, given in the painter's coordinates.
    void paint(QPainter& painter, const PrintedPage& page, const QRectF& sheet);

    /// What the pages draw, their ink rather than their boxes, in millimetres from the sheet's corner; a null
    /// rectangle when they draw nothing.
    QRectF extent();

private:
    void paintText(QPainter& painter, const PageText& text);

    const Document& document_;
    ReportFonts fonts_;
};

/// The document's paper, without margins.
QPageLayout pageLayoutOf(const Document& document);

/// Sends all pages, `copies` times over, to a printer or a PDF file whose page layout is already set. Over the whole
/// page the sheet's corner is the device's corner, and a page too large for the device's paper is reduced. Otherwise
/// the device reaches only its paint area: what the pages draw keeps its place on the sheet where it lies inside, and
/// is moved, and if need be reduced, as little as brings it in where it would not.
Status paintDocument(const Document& document, QPagedPaintDevice& device, int copies = 1);

} // namespace zepir
