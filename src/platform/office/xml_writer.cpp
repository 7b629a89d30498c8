#include "platform/core/codepage.h"
#include "platform/office/cell_content.h"

#include <QDateTime>

namespace zepir::office {
namespace {

constexpr double kPointsPerCharacter = 5.5;

QString escaped(const QString& text)
{
    QString result = text.toHtmlEscaped();
    // XML has no way to write the other control characters.
    result.removeIf([](QChar c) { return c < u' ' && c != u'\n' && c != u'\t'; });
    return result.replace('\n', "&#10;");
}

QString dataOf(const CellContent& cell)
{
    const QString data = R"(<Data ss:Type="%1">%2</Data>)";
    switch (cell.kind) {
    case CellContent::Kind::Empty:
        return {};
    case CellContent::Kind::Text:
        return data.arg("String", escaped(cell.text));
    case CellContent::Kind::Number:
        return data.arg("Number", QString::number(cell.number, 'g', 15));
    default:
        const QDateTime moment = QDate(1899, 12, 30).startOfDay(Qt::UTC).addSecs(qRound64(cell.number * 86'400));
        return data.arg("DateTime", moment.toString("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    }
}

class XmlWriter final : public SheetWriter {
public:
    XmlWriter(const QString& name, const std::vector<SheetColumn>& columns)
    {
        write(R"(<?xml version="1.0" encoding="Windows-1250"?>)");
        write(R"(<?mso-application progid="Excel.Sheet"?>)");
        write(QString(R"(<Workbook xmlns="%1" xmlns:ss="%1"><Styles>)")
                  .arg("urn:schemas-microsoft-com:office:spreadsheet"));
        const int formats = int(numberFormats().size());
        for (int style = 0; style < styleCount(); ++style) {
            write(QString(R"(<Style ss:ID="s%1"><Font ss:Bold="%2"/><NumberFormat ss:Format="%3"/></Style>)")
                      .arg(style)
                      .arg(style / formats)
                      .arg(numberFormats()[style % formats]));
        }
        write(QString(R"(</Styles><Worksheet ss:Name="%1"><Table>)").arg(escaped(name)));
        for (const SheetColumn& column : columns)
            write(column.width > 0 ? QString(R"(<Column ss:Width="%1"/>)").arg(column.width * kPointsPerCharacter)
                                   : "<Column/>");
    }

    void addRow(const SheetRow& row) override
    {
        QString line = "<Row>";
        for (const SheetCell& cell : row) {
            const CellContent content = contentOf(cell);
            line += QString(R"(<Cell ss:StyleID="s%1">)").arg(content.style()) + dataOf(content) + "</Cell>";
        }
        write(line + "</Row>");
    }

    Result<QByteArray> finish() override
    {
        write("</Table></Worksheet></Workbook>");
        return content_;
    }

private:
    void write(const QString& line) { content_ += encode(line) + '\n'; }

    QByteArray content_;
};

} // namespace

std::unique_ptr<SheetWriter> makeXmlWriter(const QString& name, const std::vector<SheetColumn>& columns)
{
    return std::make_unique<XmlWriter>(name, columns);
}

} // namespace zepir::office
