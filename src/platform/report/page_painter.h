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

private:
    void paintText(QPainter& painter, const PageText& text);

    const Document& document_;
    ReportFonts fonts_;
};

/// The document's paper, without margins.
QPageLayout pageLayoutOf(const Document& document);

/// Sends all pages, `copies` times over, to a printer or a PDF file whose page layout is already set. The sheet's
/// corner is the device's origin, and a page too large for the device's paper is reduced.
Status paintDocument(const Document& document, QPagedPaintDevice& device, int copies = 1);

} // namespace zepir
