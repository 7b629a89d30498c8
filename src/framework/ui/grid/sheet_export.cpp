#include "framework/ui/grid/sheet_export.h"

#include "framework/ui/grid/zibgrd.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"
#include "platform/widgets/notice.h"

#include <QRegularExpression>

namespace zepir {
namespace {

constexpr qint64 kMostBinaryRows = 65'534;

Error nothingToExport()
{
    return {0, "Seznam je prázdný, není co exportovat."};
}

Status writeGrid(zibgrd& grid, const std::vector<const GridColumn*>& columns, QString (*headingOf)(const GridColumn&),
                 SheetFormat format, const QString& sheetName, const QString& file)
{
    const WaitWindow waiting("Probíhá export dat...");
    std::vector<SheetColumn> headings;
    for (const GridColumn* column : columns)
        headings.push_back(
            {headingOf(*column), std::max<double>(column->designedCharacters(), column->caption().size()) + 2});
    const auto sheet = SheetWriter::create(format, sheetName, headings);
    for (const Record& row : grid.cursor().rows()) {
        SheetRow cells;
        for (const GridColumn* column : columns)
            cells.push_back({grid.valueOf(*column, row), column->decimals()});
        sheet->addRow(cells);
    }
    return sheet->save(resolvePath(file));
}

void addTable(SheetWriter& sheet, const Rows& rows)
{
    const QList<FieldDef>& fields = rows.definition().fields;
    SheetRow cells;
    for (const FieldDef& field : fields)
        cells.push_back({.value = field.name, .bold = true});
    sheet.addRow(cells);
    for (const Record& row : rows) {
        for (int index = 0; index < fields.size(); ++index)
            cells[index] = {row.value(index), fields[index].decimals};
        sheet.addRow(cells);
    }
}

} // namespace

Result<QString> exportgrid2excelxml(zibgrd& grid, const QString& sheetName, const QString& file)
{
    if (!grid.cursor().rows().exists())
        return nothingToExport();
    const auto caption = [](const GridColumn& column) { return column.caption(); };
    const std::vector<GridColumn*> shown = grid.shownColumns();
    ZEPIR_TRY(writeGrid(grid, {shown.begin(), shown.end()}, caption, SheetFormat::Xml, sheetName, file));
    return file;
}

Result<QString> exportcursor2excelxml(const Rows& rows, const QString& sheetName, const QString& file, bool modern,
                                      const Rows* header)
{
    const bool xml = modern || rows.at(kMostBinaryRows);
    if (xml && !rows.exists())
        return nothingToExport();
    const auto sheet = SheetWriter::create(xml ? SheetFormat::Xml : SheetFormat::Excel5, sheetName, {});
    if (xml && header) {
        addTable(*sheet, *header);
        sheet->addRow({});
    }
    addTable(*sheet, rows);
    const QString written = xml ? file : withExtension(file, "xls");
    ZEPIR_TRY(sheet->save(resolvePath(written)));
    return written;
}

Status exportColumns(zibgrd& grid, const std::vector<const GridColumn*>& columns, SheetFormat format,
                     const QString& file)
{
    return writeGrid(grid, columns, exportNameOf, format, grid.form().windowTitle(), file);
}

QString exportNameOf(const GridColumn& column)
{
    static const QRegularExpression separators("[./ -]");
    const QString name = withoutAccents(column.caption()).replace(separators, "_");
    return isDigits(name.left(1)) && column.field() ? column.field()->name.toUpper() : name;
}

} // namespace zepir
