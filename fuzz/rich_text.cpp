#include "platform/widgets/rich_text.h"
#include "harness.h"

#include <QTextDocument>

void zepir::fuzz(const QByteArray& bytes)
{
    QTextDocument document;
    readRtf(QString::fromLatin1(bytes), document);
    QTextDocument again;
    readRtf(writeRtf(document), again);
    require(again.toPlainText() == document.toPlainText(), "what is written reads back as it was");
}
