#include "platform/office/cell_content.h"
#include "platform/office/open_document.h"

#include <QDateTime>

namespace zepir::office {
namespace {

QString dataStyle(int format)
{
    const QString day =
        "<number:day number:style=\"long\"/><number:text>.</number:text><number:month number:style=\"long\"/>"
        "<number:text>.</number:text><number:year number:style=\"long\"/>";
    const QString time = "<number:text> </number:text><number:hours number:style=\"long\"/><number:text>:</number:text>"
                         "<number:minutes number:style=\"long\"/>";
    const QString style = "<number:%1-style style:name=\"n" + QString::number(format) + "\">%2</number:%1-style>";
    if (format == kDayFormat || format == kMomentFormat)
        return style.arg("date", format == kDayFormat ? day : day + time);
    const QString places = QString(" number:decimal-places=\"%1\" number:grouping=\"true\"").arg(format - kWholeFormat);
    return style.arg("number", "<number:number number:min-integer-digits=\"1\"" + (format ? places : QString()) + "/>");
}

QString cellOf(const CellContent& cell)
{
    const QString start = QString("<table:table-cell table:style-name=\"c%1\" office:value-type=").arg(cell.style());
    switch (cell.kind) {
    case CellContent::Kind::Empty:
        return "<table:table-cell/>";
    case CellContent::Kind::Text:
        return start + "\"string\"><text:p>" + openDocumentText(cell.text) + "</text:p></table:table-cell>";
    case CellContent::Kind::Number:
        return start + "\"float\" office:value=\"" + QString::number(cell.number, 'g', 15) + "\"/>";
    default:
        const QDateTime moment = QDate(1899, 12, 30).startOfDay(Qt::UTC).addSecs(qRound64(cell.number * 86400));
        return start + "\"date\" office:date-value=\"" + moment.toString("yyyy-MM-ddTHH:mm:ss") + "\"/>";
    }
}

class OdsWriter final : public SheetWriter {
public:
    OdsWriter(const QString& name, const std::vector<SheetColumn>& columns)
        : body_("<table:table table:name=\"" + name.toHtmlEscaped() + "\">")
    {
        const auto formats = static_cast<int>(numberFormats().size());
        for (int format = 0; format < formats; ++format)
            styles_ += dataStyle(format);
        for (int style = 0; style < styleCount(); ++style) {
            styles_ +=
                QString("<style:style style:name=\"c%1\" style:family=\"table-cell\" style:data-style-name=\"n%2\">"
                        "<style:text-properties fo:font-weight=\"%3\"/></style:style>")
                    .arg(style)
                    .arg(style % formats)
                    .arg(style < formats ? "normal" : "bold");
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            styles_ += QString("<style:style style:name=\"w%1\" style:family=\"table-column\">"
                               "<style:table-column-properties style:column-width=\"%2mm\"/></style:style>")
                           .arg(i)
                           .arg(columns[i].width > 0 ? columns[i].width * 2 : 22);
            body_ += QString("<table:table-column table:style-name=\"w%1\"/>").arg(i);
        }
        body_ += "<table:table-column/>";
    }

    void addRow(const SheetRow& row) override
    {
        body_ += "<table:table-row>";
        for (const SheetCell& cell : row)
            body_ += cellOf(contentOf(cell));
        body_ += "</table:table-row>";
    }

    Result<QByteArray> finish() override
    {
        return openDocumentOf({.kind = "spreadsheet", .styles = styles_, .body = body_ + "</table:table>"});
    }

private:
    QString styles_;
    QString body_;
};

} // namespace

std::unique_ptr<SheetWriter> makeOdsWriter(const QString& name, const std::vector<SheetColumn>& columns)
{
    return std::make_unique<OdsWriter>(name, columns);
}

} // namespace zepir::office
