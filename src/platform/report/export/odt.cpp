#include "platform/office/open_document.h"
#include "platform/report/export/common.h"
#include "platform/report/export/writers.h"

namespace zepir::report {
namespace {

const QString kOnPage = "style:wrap=\"run-through\" style:vertical-pos=\"from-top\" style:vertical-rel=\"page\" "
                        "style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\"";

QString paragraphStyle(std::size_t index, const TextLook& look)
{
    static const char* const alignments[] = {"start", "center", "end"};
    const Typeface& face = look.typeface;
    return QString("<style:style style:name=\"t%1\" style:family=\"paragraph\"><style:paragraph-properties "
                   "fo:text-align=\"%2\" fo:line-height=\"%3mm\"/><style:text-properties fo:font-family=\"'%4'\" "
                   "fo:font-size=\"%5pt\" fo:color=\"%6\" fo:font-weight=\"%7\" fo:font-style=\"%8\" "
                   "style:text-underline-style=\"%9\" fo:language=\"cs\" fo:country=\"CZ\"/></style:style>")
        .arg(QString::number(index), alignments[static_cast<int>(look.align)], number(face.lineHeight()),
             face.family.toHtmlEscaped(), number(face.size), look.colour.name(), face.bold ? "bold" : "normal",
             face.italic ? "italic" : "normal", face.underline ? "solid" : "none");
}

QString graphicStyle(const QString& name, const QString& properties)
{
    return QString("<style:style style:name=\"%1\" style:family=\"graphic\"><style:graphic-properties %2 "
                   "%3/></style:style>")
        .arg(name, kOnPage, properties);
}

QString placeOf(const QRectF& box)
{
    return QString(
               "text:anchor-type=\"paragraph\" svg:x=\"%1mm\" svg:y=\"%2mm\" svg:width=\"%3mm\" svg:height=\"%4mm\"")
        .arg(number(box.left()), number(box.top()), number(box.width()), number(box.height()));
}

class OdtWriter {
public:
    explicit OdtWriter(const Document& document) : document_(document) {}

    Result<QByteArray> write()
    {
        for (const PrintedPage& page : document_.pages)
            addPage(page);
        QString styles =
            "<style:style style:name=\"page\" style:family=\"paragraph\">"
            "<style:paragraph-properties fo:break-before=\"page\"/></style:style>" +
            graphicStyle("frame", "fo:padding=\"0mm\" fo:border=\"none\" draw:stroke=\"none\" draw:fill=\"none\"");
        for (std::size_t i = 0; i < document_.looks.size(); ++i)
            styles += paragraphStyle(i, document_.looks[i]);
        for (qsizetype i = 0; i < shapeStyles_.size(); ++i)
            styles += graphicStyle(QString("s%1").arg(i), shapeStyles_[i]);
        return openDocumentOf({.kind = "text", .styles = styles, .body = body_, .paper = document_.paper});
    }

private:
    void addPage(const PrintedPage& page)
    {
        body_ += &page == &document_.pages.front() ? "<text:p>" : "<text:p text:style-name=\"page\">";
        for (const PageShape& shape : page.shapes)
            addShape(shape);
        for (const PagePicture& picture : page.pictures) {
            addFrame(picture.box, "<draw:image><office:binary-data>" + pngOf(picture.image).toBase64() +
                                      "</office:binary-data></draw:image>");
        }
        for (const PageText& text : page.texts) {
            addFrame(roomyBox(text, document_.looks[text.look]),
                     QString("<draw:text-box><text:p text:style-name=\"t%1\">").arg(text.look) +
                         openDocumentText(text.drawnLines().join('\n')) + "</text:p></draw:text-box>");
        }
        body_ += "</text:p>";
    }

    void addFrame(const QRectF& box, const QString& content)
    {
        body_ += "<draw:frame draw:style-name=\"frame\" " + placeOf(box) + '>' + content + "</draw:frame>";
    }

    void addShape(const PageShape& shape)
    {
        const ShapeLook& look = shape.look;
        const QString style =
            QString("style:run-through=\"background\" draw:stroke=\"%1\" svg:stroke-color=\"%2\" "
                    "svg:stroke-width=\"%3mm\" draw:fill=\"%4\" draw:fill-color=\"%5\"")
                .arg(look.penWidth <= 0 ? "none"
                     : look.dotted      ? "dash"
                                        : "solid",
                     look.pen.name(), number(look.penWidth), look.fill.isValid() ? "solid" : "none", look.fill.name());
        if (!shapeStyles_.contains(style))
            shapeStyles_ << style;
        const QRectF& box = shape.box;
        const QString line =
            QString(
                "line text:anchor-type=\"paragraph\" svg:x1=\"%1mm\" svg:y1=\"%2mm\" svg:x2=\"%3mm\" svg:y2=\"%4mm\"")
                .arg(number(box.left()), number(box.top()), number(box.right()), number(box.bottom()));
        body_ += QString("<draw:%1 draw:style-name=\"s%2\"/>")
                     .arg(shape.line ? line : "rect " + placeOf(box))
                     .arg(shapeStyles_.indexOf(style));
    }

    const Document& document_;
    QString body_;
    QStringList shapeStyles_;
};

} // namespace

Result<QByteArray> odtOf(const Document& document)
{
    return OdtWriter(document).write();
}

} // namespace zepir::report
