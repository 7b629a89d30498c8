#include "framework/print/grid_layout.h"

#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/ui/base/zibform.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "framework/ui/grid/grid_reports.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/report/fonts.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"

#include <QHeaderView>
#include <QTableView>

#include <cmath>

namespace zepir {
namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kMillimetresPerPixel = 25.4 / kPixelsPerInch;
constexpr int kColumnGap = 5;
// With less room the widest amounts of a mask print as asterisks.
constexpr int kMaskRoom = 19;
constexpr double kHeaderRow = 0.5 * kPixelsPerInch;
constexpr double kSmallSize = 8;
constexpr double kTitleSize = 18;

bool isNumeric(QChar type)
{
    return QString("NYIFB").contains(type);
}

bool isDate(QChar type)
{
    return type == 'D' || type == 'T';
}

QString mm(double pixels)
{
    return QString::number(pixels * kMillimetresPerPixel, 'f', 2);
}

/// The printable width in pixels: that of the paper, at most as the paper codes give it.
double pageWidth(const GridPage& page)
{
    struct Sheet {
        int code;
        double portrait, landscape; // inches, as the printer settings count them
        double width, height;       // millimetres
    };
    static constexpr Sheet kSheets[] = {
        {1, 8.5, 11, 215.9, 279.4}, {5, 8.5, 14, 215.9, 355.6}, {9, 8.3, 11.7, 210, 297}};
    const Sheet& sheet = *std::ranges::find_if(kSheets, [&](const Sheet& each) { return each.code == page.paper; });
    const double inches = page.landscape ? sheet.landscape : sheet.portrait;
    const double paper = (page.landscape ? sheet.height : sheet.width) / kMillimetresPerPixel;
    return std::min(inches * kPixelsPerInch, paper);
}

QString paperName(const GridPage& page)
{
    return QString(page.paper == 1   ? "Letter"
                   : page.paper == 5 ? "Legal"
                                     : "A4") +
           (page.landscape ? " landscape" : "");
}

/// A font of the grid as the layout gives it: its family, its size in whole points, its style bits.
struct PrintFont {
    QString name;
    double size;
    int style;

    PrintFont(const QFont& font, double scale)
        : name(font.family()), size(std::round((font.pointSizeF() > 0 ? font.pointSizeF() : 9) * scale)),
          style((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                (font.strikeOut() ? 8 : 0))
    {
    }

    /// The options of a text of the template: the bold and the italic of the style, the rest as regular.
    QString options() const
    {
        return QString("font=\"%1\" size=%2").arg(QString(name).remove(u'"')).arg(size) + (style & 1 ? " bold" : "") +
               (style & 2 ? " italic" : "");
    }
};

/// The measured width, or `fallback` when the text cannot be measured.
double widthOr(double fallback, const QString& text, const QString& fontName, double size, int style)
{
    const double width = get_text_width(text, fontName, size, style);
    return width < 0 ? fallback : width;
}

double widthOr(double fallback, const QString& text, double size, int style)
{
    return widthOr(fallback, text, "Arial", size, style);
}

bool printsAsText(zibgrd& grid, const GridColumn& column)
{
    if (column.showsPicture() || column.zib_controlsource().isEmpty())
        return false;
    const Value sample = grid.valueOf(column, grid.cursor().record());
    return typeOf(sample) != ValueType::Logical && typeOf(sample) != ValueType::Bytes;
}

FieldDef dataField(int number, QChar type, int places)
{
    const QString name = "F" + QString::number(number);
    switch (type.toLatin1()) {
    case 'I':
        return {name, FieldType::Integer};
    case 'D':
        return {name, FieldType::Date};
    case 'T':
        return {name, FieldType::DateTime};
    case 'N':
    case 'Y':
    case 'F':
    case 'B':
        return {name, FieldType::Numeric, 20, std::clamp(places < 0 ? 4 : places, 0, 9)};
    default:
        return {name, FieldType::Memo};
    }
}

/// The page shows the form's caption as it was loaded, before a record or an agenda was added to it.
QString titleOf(zibgrd& grid)
{
    const auto* loaded = dynamic_cast<const zibform*>(&grid.form());
    return loaded && !loaded->lcCaptionOrig.isEmpty() ? loaded->lcCaptionOrig : grid.form().windowTitle();
}

} // namespace

double get_text_width(const QString& text, const QString& fontName, double fontSize, int style)
{
    if (fontName.trimmed().isEmpty() || !(fontSize > 0) || style < 0 || style > 15)
        return -1;
    ReportFont font(Typeface{fontName, fontSize, bool(style & 1), bool(style & 2), bool(style & 4)});
    const double millimetres = font.widthOf(text);
    return millimetres >= 0 && std::isfinite(millimetres) ? millimetres / kMillimetresPerPixel : -1;
}

GridLayout reportmake_ng(zibgrd& grid, const GridPage& page)
{
    const double scale = page.scale > 0 ? page.scale : 1;
    const double margin = page.leftMargin / 2.54 * kPixelsPerInch;
    const double spacing = page.lineSpacing / 25.4 * kPixelsPerInch;
    const PrintFont field(grid.view().font(), scale);
    const PrintFont heading(grid.view().horizontalHeader()->font(), scale);
    const double small = kSmallSize;
    const double height = std::round(field.size / 72 * kPixelsPerInch * 1.2);
    const double room = pageWidth(page) - margin;

    GridLayout layout;
    QStringList header;
    QStringList detail;
    double left = 0;
    double right = 0;
    const std::vector<GridColumn*> all = grid.columns();
    std::vector<std::pair<int, int>> byPosition;
    for (int index = 0; index < std::ssize(all); ++index) {
        const ColumnLayout place = grid.layoutOf(*all[index]);
        if (place.visible && place.width > 0 && printsAsText(grid, *all[index]))
            byPosition.emplace_back(place.position, index);
    }
    std::ranges::sort(byPosition);
    for (const auto& [position, index] : byPosition) {
        const GridColumn& column = *all[index];
        const double width = std::round(grid.layoutOf(column).width * scale);
        const QString caption = column.caption().isEmpty() ? "." : column.caption();
        const double headerWidth = widthOr(width, caption, heading.name, heading.size, 0);
        const QString mask = column.inputMask().pattern();
        const double fieldWidth = mask.isEmpty() ? width : widthOr(width, mask, field.name, field.size, 1) + kMaskRoom;
        const double widest = std::max(headerWidth, fieldWidth);
        if (left + widest > room)
            break;
        const QChar type = typeLetter(grid, column);
        const bool figure = isNumeric(type) || isDate(type);
        const double offset = std::abs(headerWidth - fieldWidth);
        const Qt::Alignment alignment = column.alignment();
        const QString align = alignment & Qt::AlignRight     ? "right"
                              : alignment & Qt::AlignHCenter ? "center"
                              : alignment & Qt::AlignLeft    ? "left"
                              : figure                       ? "right"
                                                             : "left";
        const int number = int(layout.columns.size()) + 1;
        const double headerLeft = headerWidth < fieldWidth && figure ? left + offset : left;
        const double fieldLeft = fieldWidth < headerWidth && figure ? left + offset : left;
        header << QString("text %1,%2 %3 {H%4} %5")
                      .arg(mm(headerLeft), mm(kHeaderRow), mm(headerWidth))
                      .arg(number)
                      .arg(heading.options());
        const int places = column.decimals();
        const QString format = isNumeric(type) && type != 'I' && places >= 0 ? "|" + QString::number(places) : "";
        detail << QString("text %1,%2 %3 {F%4%5} %6 %7 color=#000000")
                      .arg(mm(fieldLeft), mm(spacing), mm(fieldWidth))
                      .arg(number)
                      .arg(format, field.options(), align);
        layout.columns << index;
        right = std::max(right, std::min(headerLeft, fieldLeft) + widest);
        left += widest + kColumnGap;
    }

    const double pageNumber = widthOr(0, "Strana č. 99 999", small, 0);
    const double date = widthOr(0, "99/99/9999", small, 0);
    const double below = kHeaderRow + height;
    // Columns narrower than the title would cut it: the page number and the date then stand after it, on the page.
    const double top = std::clamp(widthOr(0, titleOf(grid), kTitleSize, 1) + pageNumber, right, std::max(right, room));
    QStringList text{
        "@Nazev {_title}",
        "page " + paperName(page) + " margin=" + QString::number(page.leftMargin * 10, 'f', 1) + ",10,0,10",
        "band pageheader",
        QString("text 0,0 %1 {cNadpis} size=%2 bold").arg(mm(std::max(top - pageNumber, top / 2))).arg(kTitleSize),
        QString("text %1,0 %2 \"Strana č. {_pageno|0}\" size=%3 right")
            .arg(mm(top - pageNumber), mm(pageNumber))
            .arg(small),
        QString("text %1,%2 %3 {dTisk} size=%4 right")
            .arg(mm(top - date), mm(0.206 * kPixelsPerInch), mm(date))
            .arg(small)};
    text << header;
    text << QString("line 0,%1 %2x0 pen=#000080").arg(mm(below), mm(right));
    text << "band detail";
    text << detail;
    layout.text = text.join('\n') + '\n';
    return layout;
}

void reportstandard(ReportDefinition& definition, zibgrd& grid)
{
    dlg_report_props props;
    // The values of the dialog count only when it was confirmed.
    if (!props.run())
        return;
    GridPage page;
    page.landscape = props.orientation == dlg_report_props::Orientation::Landscape;
    page.paper = props.paper == dlg_report_props::Paper::A4 ? 9 : props.paper == dlg_report_props::Paper::Legal ? 5 : 1;
    page.leftMargin = props.leftMargin.toDouble();
    page.lineSpacing = props.lineSpacing.toDouble();

    const GridLayout layout = reportmake_ng(grid, page);
    if (layout.columns.isEmpty())
        return msg::varovani("Sestava nemá žádný tisknutelný sloupec.", "Tisk sestavy");

    const std::vector<GridColumn*> all = grid.columns();
    TableDef table{"cSestava"};
    PrintRequest request{.title = definition.cTitle, .type = PrintRequest::Type::G};
    for (int number = 1; number <= layout.columns.size(); ++number) {
        const GridColumn& column = *all[layout.columns[number - 1]];
        table.fields << dataField(number, typeLetter(grid, column), column.decimals());
        request.values["H" + QString::number(number)] = column.caption().isEmpty() ? "." : column.caption();
    }
    request.values["dTisk"] = Clock::today();
    // The report's own title names the print.
    request.values["cNadpis"] = titleOf(grid);
    // Each column is evaluated on each row, as the grid shows it.
    Cursor data = Cursor::temporary(table);
    data.setAlias(definition.cAlias.isEmpty() ? grid.cursor().alias() : definition.cAlias);
    for (const Record& row : grid.cursor().rows()) {
        Record values = data.blank();
        for (int number = 1; number <= layout.columns.size(); ++number)
            values.set("F" + QString::number(number), converted(grid.valueOf(*all[layout.columns[number - 1]], row),
                                                                typeOf(values.value("F" + QString::number(number)))));
        data.append(values);
    }
    data.first();

    definition.cPath_Report = joinPath(privateTempFolder(), uniqueName() + ".FRX");
    if (const Status written = writeFile(definition.cPath_Report, layout.text.toUtf8()); !written)
        return msg::varovani(written.error().text, "Tisk sestavy");
    request.report = definition.cPath_Report;
    request.cursor = &data;
    printReport(request);
}

} // namespace zepir
