#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"
#include "platform/report/look.h"

#include <QImage>
#include <QRectF>

#include <vector>

namespace zepir {

/// A text already broken into lines. Places are millimetres from the sheet's top left corner.
struct PageText {
    QRectF box;
    QString text;      ///< as it reads; line feeds are the author's own
    QStringList lines; ///< as it is drawn; empty when that is just `text`
    int look = 0;      ///< index into Document::looks

    /// For exports that rebuild a table out of the page.
    int row = 0;            ///< texts of one row share the number
    bool furniture = false; ///< page headers and footers and repeated column headings
    Value value{};          ///< the number or date that is the whole text, else an empty text
    int decimals = -1;

    QStringList drawnLines() const { return lines.isEmpty() ? QStringList{text} : lines; }
};

/// A rectangle, or a line from the box's top left to its bottom right corner.
struct PageShape {
    QRectF box;
    ShapeLook look;
    bool line = false;
};

struct PagePicture {
    QRectF box;
    QImage image;
};

/// Shapes are drawn first, then pictures, then texts.
struct PrintedPage {
    std::vector<PageShape> shapes;
    std::vector<PagePicture> pictures;
    std::vector<PageText> texts;
};

/// A finished document: what preview, printer and every export draw from.
struct Document {
    QString title;
    QSizeF paper; ///< millimetres, as the sheet lies
    std::vector<TextLook> looks;
    std::vector<PrintedPage> pages;
    int records = 0; ///< that the run printed; a template without tables prints one

    /// Drops the pages outside `first` to `last`, which count from 1.
    void keepPages(int first, int last);
};

/// The file form of a finished document (`.xff`).
Status saveDocument(const Document& document, const QString& path);
Result<Document> loadDocument(const QString& path);

} // namespace zepir
