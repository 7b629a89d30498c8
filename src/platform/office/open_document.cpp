#include "platform/office/open_document.h"

#include "platform/office/package.h"

#include <QRegularExpression>

namespace zepir {
namespace {

QString root(const QString& element, const QString& content)
{
    static const std::pair<const char*, const char*> spaces[] = {
        {"office", "office"}, {"style", "style"},          {"text", "text"},          {"table", "table"},
        {"draw", "drawing"},  {"fo", "xsl-fo-compatible"}, {"svg", "svg-compatible"}, {"number", "datastyle"}};
    QString start = "<office:" + element + " office:version=\"1.2\"";
    for (const auto& [prefix, name] : spaces)
        start += QString(" xmlns:%1=\"urn:oasis:names:tc:opendocument:xmlns:%2:1.0\"").arg(prefix, name);
    return start + '>' + content + "</office:" + element + '>';
}

QString pageStyle(QSizeF paper)
{
    return QString(
               "<office:styles/><office:automatic-styles><style:page-layout style:name=\"paper\">"
               "<style:page-layout-properties fo:page-width=\"%1mm\" fo:page-height=\"%2mm\" fo:margin=\"10mm\" "
               "style:print-orientation=\"%3\"/></style:page-layout></office:automatic-styles><office:master-styles>"
               "<style:master-page style:name=\"Standard\" style:page-layout-name=\"paper\"/></office:master-styles>")
        .arg(paper.width())
        .arg(paper.height())
        .arg(paper.width() > paper.height() ? "landscape" : "portrait");
}

QString manifest(const QString& type)
{
    const QString entry = "<manifest:file-entry manifest:full-path=\"%1\" manifest:media-type=\"%2\"/>";
    return "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
           "manifest:version=\"1.2\">" +
           entry.arg("/", type) + entry.arg("content.xml", "text/xml") + entry.arg("styles.xml", "text/xml") +
           "</manifest:manifest>";
}

} // namespace

Result<QByteArray> openDocumentOf(const OpenDocumentContent& content)
{
    const QString type = "application/vnd.oasis.opendocument." + content.kind;
    OfficePackage package;
    package.add("mimetype", type.toLatin1(), false);
    package.addXml("META-INF/manifest.xml", manifest(type));
    package.addXml("styles.xml", root("document-styles", pageStyle(content.paper)));
    package.addXml("content.xml",
                   root("document-content", "<office:automatic-styles>" + content.styles +
                                                "</office:automatic-styles>" + "<office:body><office:" + content.kind +
                                                '>' + content.body + "</office:" + content.kind + "></office:body>"));
    return package.zipped();
}

QString openDocumentText(const QString& text)
{
    static const QRegularExpression collapsing(R"((?<=^|\s) )");
    static const QRegularExpression forbidden(R"([\x00-\x09\x0b-\x1f])");
    return text.toHtmlEscaped().remove(forbidden).replace(collapsing, "<text:s/>").replace('\n', "<text:line-break/>");
}

} // namespace zepir
