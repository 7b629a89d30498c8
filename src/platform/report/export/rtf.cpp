#include "platform/report/export/common.h"
#include "platform/report/export/writers.h"

#include <algorithm>

namespace zepir::report {
namespace {

constexpr double kFlowMargin = 10;

QString escaped(const QString& text)
{
    QString rtf;
    for (const QChar letter : text) {
        if (letter == '\n')
            rtf += "\\line ";
        else if (letter.unicode() > 126)
            rtf += QString("\\u%1?").arg(static_cast<qint16>(letter.unicode()));
        else
            rtf += letter == '\\' || letter == '{' || letter == '}' ? '\\' + QString(letter) : QString(letter);
    }
    return rtf;
}

/// Each look has the font and the colour of its own number.
QString preamble(const Document& document)
{
    QString fonts;
    QString colours;
    for (std::size_t i = 0; i < document.looks.size(); ++i) {
        const TextLook& look = document.looks[i];
        fonts += QString("{\\f%1\\fcharset238 %2;}").arg(i).arg(escaped(look.typeface.family));
        colours += QString("\\red%1\\green%2\\blue%3;")
                       .arg(look.colour.red())
                       .arg(look.colour.green())
                       .arg(look.colour.blue());
    }
    const bool landscape = document.paper.width() > document.paper.height();
    return "{\\rtf1\\ansi\\ansicpg1250\\deflang1029\\uc1{\\fonttbl" + fonts + "}{\\colortbl;" + colours +
           "}{\\info{\\title " + escaped(document.title) + "}}" +
           QString("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%3\\margb%3%4\n")
               .arg(twips(document.paper.width()))
               .arg(twips(document.paper.height()))
               .arg(twips(kFlowMargin))
               .arg(landscape ? "\\landscape" : "");
}

QString run(const Document& document, int look, const QString& text)
{
    const Typeface& face = document.looks[look].typeface;
    return QString("{\\f%1\\cf%2\\fs%3").arg(look).arg(look + 1).arg(qFloor(face.size * 2)) + (face.bold ? "\\b" : "") +
           (face.italic ? "\\i" : "") + (face.underline ? "\\ul " : " ") + escaped(text) + '}';
}

QString property(const char* name, const QString& value)
{
    return QString("{\\sp{\\sn %1}{\\sv %2}}").arg(name, value);
}

QString property(const char* name, int value)
{
    return property(name, QString::number(value));
}

int colourNumber(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QString drawing(const QRectF& box, int type, const QString& properties)
{
    return QString("{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%"
                   "4\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt1")
               .arg(twips(box.left()))
               .arg(twips(box.top()))
               .arg(twips(box.right()))
               .arg(twips(box.bottom())) +
           property("shapeType", type) + property("fBehindDocument", 1) + properties + "}}\n";
}

QString drawingsOf(const PrintedPage& page)
{
    constexpr int kRectangle = 1;
    constexpr int kLine = 20;
    constexpr int kPicture = 75;
    constexpr int kEmuPerMillimetre = 36000;
    QString rtf;
    for (const auto& [box, look, line] : page.shapes) {
        rtf += drawing(box, line ? kLine : kRectangle,
                       property("fFilled", look.fill.isValid()) + property("fillColor", colourNumber(look.fill)) +
                           property("fLine", look.penWidth > 0) + property("lineColor", colourNumber(look.pen)) +
                           property("lineWidth", qRound(look.penWidth * kEmuPerMillimetre)) +
                           property("lineDashing", look.dotted ? 2 : 0));
    }
    for (const PagePicture& picture : page.pictures)
        rtf +=
            drawing(picture.box, kPicture, property("pib", "{\\pict\\pngblip " + pngOf(picture.image).toHex() + '}'));
    return rtf;
}

QString framedPages(const Document& document)
{
    static const char* const alignments[] = {"\\ql", "\\qc", "\\qr"};
    QString rtf;
    for (const PrintedPage& page : document.pages) {
        rtf += (&page == &document.pages.front() ? "\\pard " : "\\pard\\pagebb ") + drawingsOf(page) + "\\par\n";
        for (const PageText& text : page.texts) {
            const TextLook& look = document.looks[text.look];
            const QRectF box = roomyBox(text, look);
            rtf += QString("\\pard\\pvpg\\phpg\\posx%1\\posy%2\\absw%3\\sl-%4\\slmult0")
                       .arg(twips(box.left()))
                       .arg(twips(box.top()))
                       .arg(twips(box.width()))
                       .arg(twips(look.typeface.lineHeight())) +
                   alignments[static_cast<int>(look.align)] + run(document, text.look, text.drawnLines().join('\n')) +
                   "\\par\n";
        }
        // A frame belongs to the page of the plain paragraph that follows it.
        rtf += "\\pard\\par\n";
    }
    return rtf;
}

QString flowingText(const Document& document)
{
    static const char* const stops[] = {"", "\\tqc", "\\tqr"};
    QString rtf;
    for (const TextRow& row : textRowsOf(document)) {
        rtf += "\\pard\\sa40";
        for (const PageText* text : row) {
            const TextLook& look = document.looks[text->look];
            rtf += QString("%1\\tx%2")
                       .arg(stops[static_cast<int>(look.align)])
                       .arg(std::max(twips(tabStopOf(*text, look) - kFlowMargin), 1));
        }
        QStringList lines;
        for (const QStringList& cells : linesAcross(row)) {
            QString& line = lines.emplace_back();
            for (qsizetype i = 0; i < cells.size(); ++i)
                line += "\\tab" + run(document, row[i]->look, cells[i]);
        }
        rtf += lines.join("\\line") + "\\par\n";
    }
    return rtf;
}

} // namespace

QByteArray rtfOf(const Document& document, bool flowing)
{
    return (preamble(document) + (flowing ? flowingText(document) : framedPages(document)) + '}').toLatin1();
}

} // namespace zepir::report
