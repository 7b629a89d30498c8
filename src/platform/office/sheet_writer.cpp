#include "platform/office/sheet_writer.h"

#include "platform/office/cell_content.h"
#include "platform/os/files.h"

#include <QRegularExpression>

#include <algorithm>

namespace zepir {
namespace {

/// Spreadsheets refuse some characters in a sheet's name, and more than 31 of any.
QString sheetName(QString name)
{
    static const QRegularExpression forbidden(R"([\[\]:*?/\\'])");
    name = name.replace(forbidden, " ").simplified().left(31).trimmed();
    return name.isEmpty() ? "List1" : name;
}

std::unique_ptr<SheetWriter> makeWriter(SheetFormat format, const QString& name,
                                        const std::vector<SheetColumn>& columns)
{
    switch (format) {
    case SheetFormat::Excel5:
        return office::makeExcel5Writer(name, columns);
    case SheetFormat::Excel2:
        return office::makeExcel2Writer(columns);
    case SheetFormat::Ods:
        return office::makeOdsWriter(name, columns);
    case SheetFormat::Xml:
        return office::makeXmlWriter(name, columns);
    case SheetFormat::Xlsx:
        break;
    }
    return office::makeXlsxWriter(name, columns);
}

} // namespace

std::unique_ptr<SheetWriter> SheetWriter::create(SheetFormat format, const QString& name,
                                                 const std::vector<SheetColumn>& columns)
{
    auto writer = makeWriter(format, sheetName(name), columns);
    if (std::ranges::any_of(columns, [](const SheetColumn& column) { return !column.heading.isEmpty(); })) {
        SheetRow headings;
        for (const SheetColumn& column : columns)
            headings.push_back({.value = column.heading, .bold = true});
        writer->addRow(headings);
    }
    return writer;
}

Status SheetWriter::save(const QString& path)
{
    const Result<QByteArray> content = finish();
    ZEPIR_TRY(content);
    return writeFile(path, *content);
}

} // namespace zepir
