#include "harness.h"
#include "platform/report/page_painter.h"

#include <QPainter>

void zepir::fuzz(const QByteArray& bytes)
{
    const Result<Document> document = loadDocument(fileWith(bytes));
    if (!document)
        return;
    QImage sheet(105, 148, QImage::Format_RGB32);
    QPainter painter(&sheet);
    PagePainter pages(*document);
    for (const PrintedPage& page : document->pages)
        pages.paint(painter, page, sheet.rect());
}
