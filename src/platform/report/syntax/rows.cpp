#include "platform/report/syntax/rows.h"

#include <algorithm>

namespace zepir::report {
namespace {

using Kind = ReportObject::Kind;

constexpr QMarginsF kCellPadding(1, 0.5, 1, 0.5);
constexpr QMarginsF kQuietZone(3, 3, 3, 3); ///< the blank around a code that a scanner needs
constexpr double kCaptionSize = 6.5;
constexpr double kBarCodeHeight = 12;

CellWidth readWidth(Statement& statement)
{
    if (!statement.nextIs(isWidth))
        return {};
    Token token = statement.take();
    if (!token.text.endsWith('*'))
        return {.fixed = token.number(), .share = 0};
    token.text.chop(1);
    return {.share = token.text.isEmpty() ? 1 : token.number()};
}

/// "left,top widthxheight". A negative left or width counts from the right edge, and "*" reaches it.
QRectF readBox(Statement& statement, double rowWidth, bool mayPointLeft)
{
    const QSizeF corner = statement.take().size();
    const double left = corner.width() < 0 ? rowWidth + corner.width() : corner.width();
    Token extent = statement.take();
    if (extent.text.startsWith('*'))
        extent.text.replace(0, 1, QString::number(rowWidth - left));
    QSizeF size = extent.numbers().size() == 1 ? QSizeF(extent.number(), 0) : extent.size();
    if (size.width() < 0 && !mayPointLeft)
        size.rwidth() += rowWidth - left;
    return {QPointF(left, corner.height()), size};
}

/// A lone number with its decimals stated goes to the right unless the template says otherwise.
void setContent(Options& options, TextPattern content)
{
    if (!options.hasAlignment && content.size() == 1 && content.front().decimals >= 0)
        options.object.text.align = TextAlign::Right;
    options.object.content = std::move(content);
}

double naturalHeight(const ReportObject& object)
{
    const double padding = object.padding.top() + object.padding.bottom();
    if (object.kind == Kind::Text)
        return object.text.typeface.lineHeight() + padding;
    if (object.kind == Kind::Code && object.symbology != Symbology::Qr)
        return kBarCodeHeight + padding;
    return object.kind == Kind::Code || object.kind == Kind::Picture ? object.box.width() : 0;
}

ReportObject rule(const Options& options, double width, double penWidth, ContentAnchor anchor)
{
    return {.kind = Kind::Line,
            .box = {0, 0, width, 0},
            .shape = {.pen = options.object.shape.pen, .penWidth = penWidth, .dotted = options.object.shape.dotted},
            .anchor = anchor};
}

} // namespace

RowBuilder::RowBuilder(const Styles& styles, const ReportTemplate& report) : styles_(styles), report_(report) {}

Options RowBuilder::rowOptions(const QString& style) const
{
    Options options;
    options.object.padding = report_.labels ? QMarginsF() : kCellPadding;
    options.object.stretches = !report_.labels;
    options.object.fillsRow = true;
    styles_.apply("base", options);
    styles_.apply(style, options);
    return options;
}

ReportRow RowBuilder::row(Statement& statement) const
{
    Options options = rowOptions({});
    styles_.read(statement, options);
    options.row.condition = std::exchange(options.object.condition, {});
    options.row.height = options.object.box.height();
    std::vector<Cell> cells;
    while (!statement.atEnd()) {
        if (statement.nextIs([](const Token& token) { return token.kind == Token::Kind::Bar; }))
            statement.take();
        else if (!cells.empty())
            failAt(statement.take());
        cells.push_back(readCell(statement, options));
    }
    return assemble(options, std::move(cells));
}

RowBuilder::Cell RowBuilder::readCell(Statement& statement, const Options& inherited) const
{
    Cell cell{readWidth(statement), inherited};
    // A rule asked of the row is drawn once, not again by each cell.
    cell.options.ruleAbove = cell.options.ruleBelow = 0;
    if (!statement.nextIs(&Token::isContent)) {
        const Token kind = statement.take();
        if (!applyKind(kind.text, cell.options.object) || cell.options.object.kind == Kind::Line)
            failAt(kind);
        if (cell.options.object.kind == Kind::Code)
            cell.options.object.padding = kQuietZone;
    }
    TextPattern content = cell.options.object.kind == Kind::Rectangle ? TextPattern() : statement.take().pattern();
    styles_.read(statement, cell.options);
    setContent(cell.options, std::move(content));
    return cell;
}

ReportRow RowBuilder::assemble(const Options& options, std::vector<Cell> cells) const
{
    const double width = report_.rowWidth();
    double spare = width;
    double shares = 0;
    for (const Cell& cell : cells) {
        spare -= cell.width.fixed;
        shares += cell.width.share;
    }
    if (spare < (shares > 0 ? 1 : -0.01))
        fail(QString("Buňky se nevejdou do šířky %1 mm.").arg(width));

    ReportRow row = options.row;
    if (options.shade.isValid())
        row.objects.push_back(
            {.kind = Kind::Rectangle, .box = {0, 0, width, 0}, .shape = {.fill = options.shade}, .fillsRow = true});
    double left = 0;
    for (Cell& cell : cells) {
        QRectF& box = cell.options.object.box;
        box = {left, 0, cell.width.fixed + (shares > 0 ? spare * cell.width.share / shares : 0), box.height()};
        left = box.right();
        for (const auto& [penWidth, anchor] :
             {std::pair{cell.options.ruleAbove, ContentAnchor::Top}, {cell.options.ruleBelow, ContentAnchor::Bottom}}) {
            if (penWidth <= 0)
                continue;
            ReportObject& line = row.objects.emplace_back(rule(cell.options, box.width(), penWidth, anchor));
            line.box.moveLeft(box.left());
            line.condition = cell.options.object.condition;
        }
        addObject(row.objects, std::move(cell.options));
    }
    if (options.ruleAbove > 0)
        row.objects.push_back(rule(options, width, options.ruleAbove, ContentAnchor::Top));
    if (options.ruleBelow > 0)
        row.objects.push_back(rule(options, width, options.ruleBelow, ContentAnchor::Bottom));
    return row;
}

void RowBuilder::addObject(std::vector<ReportObject>& objects, Options options) const
{
    ReportObject& object = options.object;
    if (!options.caption.empty()) {
        Options caption;
        caption.object.text.typeface = {.family = object.text.typeface.family, .size = kCaptionSize};
        styles_.apply("caption", caption);
        const double height = caption.object.text.typeface.lineHeight();
        objects.push_back({.box = {object.box.topLeft(), QSizeF(object.box.width(), object.padding.top() + height)},
                           .content = options.caption,
                           .condition = object.condition,
                           .text = caption.object.text,
                           .padding = {object.padding.left(), object.padding.top(), object.padding.right(), 0}});
        object.padding.setTop(object.padding.top() + height + 0.3);
    }
    if (object.box.height() == 0 && object.kind != Kind::Line)
        object.box.setHeight(naturalHeight(object));
    objects.push_back(std::move(object));
}

ReportRow RowBuilder::space(Statement& statement) const
{
    const Token height = statement.take();
    Options options;
    styles_.read(statement, options);
    ReportRow row{.condition = options.object.condition, .keepsWithNext = true};
    if (height.kind == Token::Kind::Formula)
        row.extraHeight = height.formula();
    else
        row.height = height.number();
    return row;
}

std::vector<ReportObject> RowBuilder::placed(const QString& kind, Statement& statement) const
{
    Options options;
    styles_.apply("base", options);
    applyKind(kind, options.object);
    options.object.box = readBox(statement, report_.rowWidth(), options.object.kind == Kind::Line);
    const bool isShape = options.object.kind == Kind::Line || options.object.kind == Kind::Rectangle;
    TextPattern content = isShape ? TextPattern() : statement.take().pattern();
    styles_.read(statement, options);
    setContent(options, std::move(content));
    std::vector<ReportObject> objects;
    addObject(objects, std::move(options));
    return objects;
}

ReportRow RowBuilder::caption(const QString& style, TextPattern text) const
{
    const Options options = rowOptions(style);
    Cell cell{.options = {.object = options.object}};
    cell.options.object.content = std::move(text);
    return assemble(options, {cell});
}

Column RowBuilder::column(Statement& statement) const
{
    Column column{readWidth(statement), statement.take().pattern(), statement.take().pattern(), statement};
    Options options;
    styles_.read(statement, options);
    if (options.isSummed && (column.content.size() != 1 || !column.content.front().field))
        fail("Sečíst lze jen sloupec s jediným polem.");
    return column;
}

RowBuilder::Cell RowBuilder::columnCell(const Column& column, const Options& inherited) const
{
    Cell cell{column.width, {.object = inherited.object}};
    Statement statement = column.options;
    styles_.read(statement, cell.options);
    if (cell.options.isSummed && !cell.options.hasAlignment)
        cell.options.object.text.align = TextAlign::Right;
    setContent(cell.options, column.content);
    return cell;
}

bool RowBuilder::isSummed(const Column& column) const
{
    return columnCell(column, {}).options.isSummed;
}

ReportRow RowBuilder::headingRow(const std::vector<Column>& columns) const
{
    const Options options = rowOptions("heading");
    std::vector<Cell> cells;
    for (const Column& column : columns) {
        const ReportObject shown = columnCell(column, {}).options.object;
        ReportObject& object = cells.emplace_back(Cell{column.width, {.object = options.object}}).options.object;
        object.content = column.heading;
        object.text.align = shown.text.align;
        object.padding.setLeft(std::max(object.padding.left(), shown.padding.left()));
    }
    return assemble(options, std::move(cells));
}

ReportRow RowBuilder::recordRow(const std::vector<Column>& columns) const
{
    const Options options = rowOptions("record");
    std::vector<Cell> cells;
    for (const Column& column : columns)
        cells.push_back(columnCell(column, options));
    return assemble(options, std::move(cells));
}

ReportRow RowBuilder::totalRow(const std::vector<Column>& columns, const QString& style, const TextPattern& label,
                               const std::function<QString(const Column&)>& sumOf) const
{
    const Options options = rowOptions(style);
    const auto firstSummed = std::ranges::find_if(columns, [&](const Column& column) { return isSummed(column); });
    std::vector<Cell> cells;
    for (auto column = columns.begin(); column != columns.end(); ++column) {
        // The label spans the columns before the first sum.
        if (column < firstSummed && !cells.empty()) {
            cells.back().width.fixed += column->width.fixed;
            cells.back().width.share += column->width.share;
            continue;
        }
        ReportObject& object = cells.emplace_back(Cell{column->width, {.object = options.object}}).options.object;
        if (column < firstSummed) {
            object.content = label;
        } else if (isSummed(*column)) {
            object.content = {{.field = Expr::field(sumOf(*column)), .decimals = column->content.front().decimals}};
            object.text.align = columnCell(*column, {}).options.object.text.align;
        }
    }
    return assemble(options, std::move(cells));
}

} // namespace zepir::report
