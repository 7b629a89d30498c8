#pragma once

#include "platform/report/document.h"

namespace zepir {

/// "Flow" formats are running text that is easy to edit; the other text formats keep every item in its place.
/// Spreadsheets rebuild the rows and columns, with real numbers and dates; a "plain" one has no formatting.
enum class DocumentFormat { Pdf, Docx, FlowDocx, Rtf, FlowRtf, Odt, Html, Mht, Xml, Xlsx, PlainXlsx, Xls, Ods };

/// The file is replaced whole or left as it was. Only a PDF can have an open password; with one, any other format is
/// refused rather than written in the clear.
Status exportDocument(const Document& document, DocumentFormat format, const QString& path,
                      const QString& password = {});
/// The bytes of such a file, for a caller that tells a failure of the writing from one of the document.
Result<QByteArray> exportedContent(const Document& document, DocumentFormat format, const QString& password = {});

} // namespace zepir
