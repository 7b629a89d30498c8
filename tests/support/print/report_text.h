#pragma once

#include "framework/context/print_request.h"
#include "framework/print/module.h"

#include <QRectF>

namespace zepir {

/// Prints the request to a PDF as the dialog would, and reads it back: a line for each row, with single blanks between
/// the cells and a form feed after each page. A report without pages gives an empty text; a broken one fails the test.
///
///     EXPECT_THAT(reportText({"cisel", "Diagnózy", &jdg4}), HasText("A00 Cholera"));
///
/// With $ZEPIR_SHOTS set, the PDF and pictures of its first pages are left there.
QString reportText(const PrintRequest& request);

/// The same of any PDF file.
QString pdfText(const QString& path);

/// A word of a page and where it lies on the paper, in millimetres from the top left corner.
struct PdfWord {
    int page = 0; ///< from 1
    QString text;
    QRectF mm;
};

/// Every word of the printed request, page after page.
std::vector<PdfWord> reportWords(const PrintRequest& request);
/// The same of any PDF file.
std::vector<PdfWord> pdfWords(const QString& path);

} // namespace zepir
