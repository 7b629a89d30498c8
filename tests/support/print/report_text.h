#pragma once

#include "framework/context/print_request.h"
#include "framework/print/module.h"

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

} // namespace zepir
