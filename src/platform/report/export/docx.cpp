#include "platform/office/package.h"
#include "platform/report/export/common.h"
#include "platform/report/export/writers.h"

#include <algorithm>

namespace zepir::report {
namespace {

constexpr double kFlowMargin = 10;
const char* const kAlignments[] = {"left", "center", "right"};
const QString kSchemas = "http://schemas.openxmlformats.org/";

QString relationships(const QString& items)
{
    return "<Relationships xmlns=\"" + kSchemas + "package/2006/relationships\">" + items + "</Relationships>";
}

QString relationship(const QString& id, const QString& type, const QString& target)
{
    return QString("<Relationship Id=\"%1\" Type=\"%2officeDocument/2006/relationships/%3\" Target=\"%4\"/>")
        .arg(id, kSchemas, type, target);
}

QString run(const TextLook& look, const QString& text)
{
    const Typeface& face = look.typeface;
    const QString open = "<w:t xml:space=\"preserve\">";
    return QString(
               "<w:r><w:rPr><w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\"/>%2%3<w:color w:val=\"%4\"/><w:sz w:val=\"%5\"/>%6"
               "<w:lang w:val=\"cs-CZ\"/></w:rPr>")
               .arg(face.family.toHtmlEscaped(), face.bold ? "<w:b/>" : "", face.italic ? "<w:i/>" : "",
                    look.colour.name().sliced(1), QString::number(qFloor(face.size * 2)),
                    face.underline ? "<w:u w:val=\"single\"/>" : "") +
           open + text.toHtmlEscaped().replace('\n', "</w:t><w:br/>" + open) + "</w:t></w:r>";
}

QString drawing(const QString& element, const QRectF& box, const QString& rest)
{
    return QString(
               "<w:r><w:pict><v:%1 style=\"position:absolute;margin-left:%2mm;margin-top:%3mm;width:%4mm;height:%5mm;"
               "z-index:-1;mso-position-horizontal-relative:page;mso-position-vertical-relative:page\"%6</v:%1>"
               "</w:pict></w:r>")
        .arg(element, number(box.left()), number(box.top()), number(box.width()), number(box.height()), rest);
}

QString drawingOf(const PageShape& shape)
{
    const ShapeLook& look = shape.look;
    const QRectF& box = shape.box;
    const QString ends = QString(" from=\"%1mm,%2mm\" to=\"%3mm,%4mm\"")
                             .arg(number(box.left()), number(box.top()), number(box.right()), number(box.bottom()));
    return drawing(
        shape.line ? "line" : "rect", shape.line ? QRectF() : box,
        QString("%1 filled=\"%2\" fillcolor=\"%3\" stroked=\"%4\" strokecolor=\"%5\" strokeweight=\"%6mm\">%7")
            .arg(shape.line ? ends : QString(), look.fill.isValid() ? "t" : "f", look.fill.name(),
                 look.penWidth > 0 ? "t" : "f", look.pen.name(), number(look.penWidth),
                 look.dotted ? "<v:stroke dashstyle=\"dot\"/>" : ""));
}

class DocxWriter {
public:
    explicit DocxWriter(const Document& document) : document_(document) {}

    void addFramedPages()
    {
        for (const PrintedPage& page : document_.pages) {
            body_ += &page == &document_.pages.front() ? "<w:p>" : "<w:p><w:pPr><w:pageBreakBefore/></w:pPr>";
            for (const PageShape& shape : page.shapes)
                body_ += drawingOf(shape);
            for (const PagePicture& picture : page.pictures)
                body_ +=
                    drawing("shape", picture.box, " stroked=\"f\"><v:imagedata r:id=\"" + idOf(picture.image) + "\"/>");
            body_ += "</w:p>";
            for (const PageText& text : page.texts)
                addFrame(text);
            // A frame belongs to the page of the plain paragraph that follows it.
            body_ += "<w:p/>";
        }
    }

    void addFlowingText()
    {
        for (const TextRow& row : textRowsOf(document_)) {
            body_ += "<w:p><w:pPr><w:tabs>";
            for (const PageText* text : row) {
                const TextLook& look = document_.looks[text->look];
                body_ += QString("<w:tab w:val=\"%1\" w:pos=\"%2\"/>")
                             .arg(kAlignments[static_cast<int>(look.align)])
                             .arg(std::max(twips(tabStopOf(*text, look) - kFlowMargin), 1));
            }
            QStringList lines;
            for (const QStringList& cells : linesAcross(row)) {
                QString& line = lines.emplace_back();
                for (qsizetype i = 0; i < cells.size(); ++i)
                    line += "<w:r><w:tab/></w:r>" + run(document_.looks[row[i]->look], cells[i]);
            }
            body_ += "</w:tabs><w:spacing w:after=\"40\"/></w:pPr>" + lines.join("<w:r><w:br/></w:r>") + "</w:p>";
        }
    }

    Result<QByteArray> finish()
    {
        package_.addXml(
            "[Content_Types].xml",
            "<Types xmlns=\"" + kSchemas +
                "package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"png\" ContentType=\"image/png\"/><Override PartName=\"/word/document.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                "</Types>");
        package_.addXml("_rels/.rels", relationships(relationship("main", "officeDocument", "word/document.xml")));
        package_.addXml("word/_rels/document.xml.rels", relationships(pictureLinks_));
        package_.addXml(
            "word/document.xml",
            QString("<w:document xmlns:w=\"%1wordprocessingml/2006/main\" xmlns:v=\"urn:schemas-microsoft-com:vml\" "
                    "xmlns:r=\"%1officeDocument/2006/relationships\"><w:body>")
                    .arg(kSchemas) +
                body_ + section() + "</w:body></w:document>");
        return package_.zipped();
    }

private:
    void addFrame(const PageText& text)
    {
        const TextLook& look = document_.looks[text.look];
        const QRectF box = roomyBox(text, look);
        body_ +=
            QString("<w:p><w:pPr><w:framePr w:w=\"%1\" w:hAnchor=\"page\" w:vAnchor=\"page\" w:x=\"%2\" w:y=\"%3\"/>"
                    "<w:spacing w:line=\"%4\" w:lineRule=\"exact\"/><w:jc w:val=\"%5\"/></w:pPr>")
                .arg(twips(box.width()))
                .arg(twips(box.left()))
                .arg(twips(box.top()))
                .arg(twips(look.typeface.lineHeight()))
                .arg(kAlignments[static_cast<int>(look.align)]) +
            run(look, text.drawnLines().join('\n')) + "</w:p>";
    }

    QString idOf(const QImage& image)
    {
        const QString id = QString("picture%1").arg(image.cacheKey());
        if (const QString file = "media/" + id + ".png"; !package_.holds("word/" + file)) {
            package_.add("word/" + file, pngOf(image));
            pictureLinks_ += relationship(id, "image", file);
        }
        return id;
    }

    QString section() const
    {
        return QString("<w:sectPr><w:pgSz w:w=\"%1\" w:h=\"%2\" w:orient=\"%3\"/><w:pgMar w:top=\"%4\" w:right=\"%4\" "
                       "w:bottom=\"%4\" w:left=\"%4\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/></w:sectPr>")
            .arg(twips(document_.paper.width()))
            .arg(twips(document_.paper.height()))
            .arg(document_.paper.width() > document_.paper.height() ? "landscape" : "portrait")
            .arg(twips(kFlowMargin));
    }

    const Document& document_;
    OfficePackage package_;
    QString body_;
    QString pictureLinks_;
};

} // namespace

Result<QByteArray> docxOf(const Document& document, bool flowing)
{
    DocxWriter writer(document);
    if (flowing)
        writer.addFlowingText();
    else
        writer.addFramedPages();
    return writer.finish();
}

} // namespace zepir::report
