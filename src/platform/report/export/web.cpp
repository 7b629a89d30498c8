#include "platform/net/mime.h"
#include "platform/report/export/common.h"
#include "platform/report/export/writers.h"

#include <QXmlStreamWriter>

namespace zepir::report {
namespace {

using PictureSource = std::function<QString(const QImage&)>;

QString placeOf(const QRectF& box)
{
    return QString("left:%1mm;top:%2mm;width:%3mm;height:%4mm")
        .arg(number(box.left()), number(box.top()), number(box.width()), number(box.height()));
}

QString styleOf(const TextLook& look)
{
    static const char* const alignments[] = {"left", "center", "right"};
    const Typeface& face = look.typeface;
    QString family = face.family;
    family.removeIf([](QChar letter) { return !letter.isLetterOrNumber() && letter != ' '; });
    return QString("font:%1%2%3pt/1.2 '%4',sans-serif;color:%5;text-align:%6%7")
        .arg(face.italic ? "italic " : "", face.bold ? "bold " : "", number(face.size), family, look.colour.name(),
             alignments[static_cast<int>(look.align)], face.underline ? ";text-decoration:underline" : "");
}

QString svgOf(const PageShape& shape)
{
    const QRectF& box = shape.box;
    const QString outline = shape.line ? QString("l%1 %2") : QString("h%1v%2h-%1z");
    return QString("<path d=\"M%1 %2%3\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\"%7/>")
        .arg(number(box.left()), number(box.top()), outline.arg(number(box.width()), number(box.height())),
             shape.look.fill.isValid() ? shape.look.fill.name() : "none", shape.look.pen.name(),
             number(shape.look.penWidth), shape.look.dotted ? " stroke-dasharray=\".3 .6\"" : "");
}

QByteArray webPage(const Document& document, const PictureSource& sourceOf)
{
    const QString width = number(document.paper.width());
    const QString height = number(document.paper.height());
    QString html =
        "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\"><title>" + document.title.toHtmlEscaped() +
        "</title><style>\n" +
        QString("@page{size:%1mm %2mm;margin:0}body{margin:0}\n"
                "section{position:relative;width:%1mm;height:%2mm;margin:auto;background:#fff;break-after:page}\n"
                "section>*{position:absolute;margin:0;white-space:pre}\n"
                "@media screen{body{background:#888}section{margin:5mm auto}}\n")
            .arg(width, height);
    for (std::size_t i = 0; i < document.looks.size(); ++i)
        html += QString(".t%1{%2}\n").arg(i).arg(styleOf(document.looks[i]));
    html += "</style></head><body>\n";

    for (const PrintedPage& page : document.pages) {
        html += QString("<section><svg width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\">").arg(width, height);
        for (const PageShape& shape : page.shapes)
            html += svgOf(shape);
        html += "</svg>\n";
        for (const PagePicture& picture : page.pictures)
            html +=
                QString("<img alt=\"\" style=\"%1\" src=\"%2\">\n").arg(placeOf(picture.box), sourceOf(picture.image));
        for (const PageText& text : page.texts) {
            html +=
                QString("<p class=\"t%1\" style=\"%2\">%3</p>\n")
                    .arg(QString::number(text.look), placeOf(text.box), text.drawnLines().join('\n').toHtmlEscaped());
        }
        html += "</section>\n";
    }
    return (html + "</body></html>\n").toUtf8();
}

void writeValue(QXmlStreamWriter& xml, const PageText& text)
{
    if (isNumeric(typeOf(text.value)))
        xml.writeAttribute("number", as<Decimal>(text.value).toString(text.decimals));
    else if (const auto* day = std::get_if<QDate>(&text.value))
        xml.writeAttribute("date", day->toString(Qt::ISODate));
}

} // namespace

QByteArray htmlOf(const Document& document)
{
    return webPage(document, [](const QImage& image) { return "data:image/png;base64," + pngOf(image).toBase64(); });
}

QByteArray mhtOf(const Document& document)
{
    MimePart archive{.type = "multipart/related; type=\"text/html\"", .parts = {{.type = "text/html; charset=utf-8"}}};
    const QByteArray html = webPage(document, [&](const QImage& image) {
        const QByteArray id = "picture" + QByteArray::number(image.cacheKey()) + "@report";
        if (std::ranges::find(archive.parts, id, &MimePart::id) == archive.parts.end())
            archive.parts.push_back({.type = "image/png", .body = pngOf(image), .id = id});
        return "cid:" + id;
    });
    archive.parts.front().body = html;
    return mimeMessage({{"Subject", document.title}}, archive);
}

QByteArray xmlOf(const Document& document)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    xml.writeAttribute("title", document.title);
    int pageNumber = 0;
    for (const PrintedPage& page : document.pages) {
        xml.writeStartElement("page");
        xml.writeAttribute("number", QString::number(++pageNumber));
        for (const PageText& text : page.texts) {
            xml.writeStartElement("text");
            xml.writeAttribute("row", QString::number(text.row + 1));
            xml.writeAttribute("left", number(text.box.left()));
            xml.writeAttribute("top", number(text.box.top()));
            writeValue(xml, text);
            xml.writeCharacters(text.text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace zepir::report
