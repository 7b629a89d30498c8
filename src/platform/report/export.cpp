#include "platform/report/export.h"

#include "platform/os/files.h"
#include "platform/report/export/writers.h"
#include "platform/report/page_painter.h"

#include <QBuffer>
#include <QPdfWriter>

namespace zepir {
namespace {

using namespace report;

Result<QByteArray> pdfOf(const Document& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(document.title);
    pdf.setPageLayout(pageLayoutOf(document));
    ZEPIR_TRY(paintDocument(document, pdf));
    return buffer.data();
}

Result<QByteArray> contentOf(const Document& document, DocumentFormat format)
{
    using enum DocumentFormat;
    switch (format) {
    case Docx:
    case FlowDocx:
        return docxOf(document, format == FlowDocx);
    case Rtf:
    case FlowRtf:
        return rtfOf(document, format == FlowRtf);
    case Odt:
        return odtOf(document);
    case Html:
        return htmlOf(document);
    case Mht:
        return mhtOf(document);
    case Xml:
        return xmlOf(document);
    case Xlsx:
    case PlainXlsx:
        return sheetOf(document, SheetFormat::Xlsx, format == PlainXlsx);
    case Xls:
        return sheetOf(document, SheetFormat::Excel5, false);
    case Ods:
        return sheetOf(document, SheetFormat::Ods, false);
    case Pdf:
        break;
    }
    return pdfOf(document);
}

} // namespace

Result<QByteArray> exportedContent(const Document& document, DocumentFormat format, const QString& password)
{
    if (document.pages.empty())
        return Error{0, "Dokument neobsahuje ani jednu stránku."};
    if (!password.isEmpty() && format != DocumentFormat::Pdf)
        return Error{0, "Heslem lze chránit jen dokument ve formátu PDF."};
    Result<QByteArray> content = contentOf(document, format);
    if (content && !password.isEmpty())
        content = lockedPdf(*content, password);
    return content;
}

Status exportDocument(const Document& document, DocumentFormat format, const QString& path, const QString& password)
{
    const Result<QByteArray> content = exportedContent(document, format, password);
    ZEPIR_TRY(content);
    return writeFile(path, *content);
}

} // namespace zepir
