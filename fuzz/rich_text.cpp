#include "platform/widgets/rich_text.h"
#include "harness.h"

#include <QApplication>
#include <QTextDocument>

void zepir::fuzz(const QByteArray& bytes)
{
    // Documents measure their text, which takes fonts.
    static int argc = 1;
    static char name[] = "fuzz_rich_text";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Left to the end of the process, as the toolkit's own cleaning at exit still needs it.
    static const QApplication* application = new QApplication(argc, argv);
    std::ignore = offscreen;
    std::ignore = application;

    QTextDocument document;
    readRtf(QString::fromLatin1(bytes), document);
    QTextDocument again;
    readRtf(writeRtf(document), again);
    require(again.toPlainText() == document.toPlainText(), "what is written reads back as it was");
}
