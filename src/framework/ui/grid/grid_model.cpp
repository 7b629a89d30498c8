#include "framework/ui/grid/grid_model.h"

#include "framework/context/settings.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/cursor.h"
#include "platform/widgets/icons.h"

#include <algorithm>

namespace zepir {
namespace {

Qt::Alignment alignmentOf(ValueType type)
{
    if (type == ValueType::Logical)
        return Qt::AlignHCenter;
    return isNumeric(type) ? Qt::AlignRight : Qt::AlignLeft;
}

QVariant brushOf(const QColor& colour)
{
    return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
}

} // namespace

GridModel::GridModel(zibgrd& grid) : QAbstractTableModel(&grid), grid_(grid) {}

int GridModel::currentLine() const
{
    return window_.indexOf(current_);
}

int GridModel::indexOf(const GridColumn& column) const
{
    return int(std::ranges::find(columns_, &column) - columns_.begin());
}

void GridModel::addColumn(GridColumn& column)
{
    beginInsertColumns({}, columnCount(), columnCount());
    columns_.push_back(&column);
    forgetCells();
    endInsertColumns();
}

bool GridModel::follow(int capacity, bool reread)
{
    const Cursor& cursor = grid_.cursor();
    const Record current = cursor.record();
    const bool hasMoved = current.recno() != current_;
    const int oldLine = currentLine();
    reread = reread || revision_ != cursor.revision() || capacity != window_.capacity();
    current_ = current.recno();

    if (reread) {
        const bool scrolledAway = revision_ && !hasMoved && oldLine < 0 && window_.size() > 0;
        window_.setCapacity(capacity);
        if (cursor.eof())
            window_.load(cursor.rows(), nullptr, 0);
        else if (scrolledAway && revision_ == cursor.revision())
            window_.load(cursor.rows(), &window_.at(0), 0);
        else
            window_.load(cursor.rows(), &current, currentLine() >= 0 ? currentLine() : capacity / 2);
        revision_ = cursor.revision();
        forgetCells();
    } else if (hasMoved && !cursor.eof()) {
        reveal(current);
    }
    // Moving onto a row reads it afresh.
    if (const int line = currentLine(); line >= 0) {
        window_.replace(line, current);
        cells_.erase(current_);
    }
    publish();
    return reread;
}

void GridModel::reveal(const Record& current)
{
    const Rows rows = grid_.cursor().rows();
    if (currentLine() == window_.capacity())
        window_.scroll(rows, 1);
    else if (currentLine() < 0 && window_.isJustAbove(current_))
        window_.scroll(rows, -1);
    else if (currentLine() < 0)
        window_.load(rows, &current, window_.capacity() / 2);
}

void GridModel::showAt(const Record* anchor, int line)
{
    window_.load(grid_.cursor().rows(), anchor, line);
    publish();
}

void GridModel::showEnd()
{
    window_.loadEnd(grid_.cursor().rows());
    publish();
}

int GridModel::scroll(int rows)
{
    const int moved = window_.scroll(grid_.cursor().rows(), rows);
    publish();
    return moved;
}

void GridModel::forgetRows()
{
    window_ = {};
    revision_.reset();
    forgetCells();
}

GridModel::Cell GridModel::cellOf(const GridColumn& column, const Record& row) const
{
    const Value value = grid_.valueOf(column, row);
    Cell cell{.alignment = column.alignment_ ? column.alignment_ : alignmentOf(typeOf(value))};
    if (const bool* tick = std::get_if<bool>(&value))
        cell.tick = *tick;
    else
        cell.text = column.textOf(value);
    if (const QString code = column.picture_ ? column.picture_(row) : QString(); !code.isEmpty())
        cell.picture = icon(code);
    if (column.drawing_)
        cell.picture = column.drawing_(row);
    if (column.colour_)
        cell.background = column.colour_(row);
    return cell;
}

std::vector<GridModel::Cell> GridModel::cellsOf(const Record& row) const
{
    const QColor background = rowColour ? rowColour(row) : QColor();
    const QColor foreground = rowTextColour ? rowTextColour(row) : QColor();
    std::vector<Cell> cells;
    for (const GridColumn* column : columns_) {
        Cell& cell = cells.emplace_back(grid_.isShown(*column) ? cellOf(*column, row) : Cell());
        cell.foreground = column->link_.synch() ? QColor(kLinkColour)
                          : column->textColour_ ? column->textColour_(row)
                                                : foreground;
        if (!cell.background.isValid())
            cell.background = background;
    }
    return cells;
}

void GridModel::publish()
{
    std::erase_if(cells_, [this](const auto& entry) { return window_.indexOf(entry.first) < 0; });
    std::vector<std::vector<Cell>> lines;
    for (int line = 0; line < window_.size(); ++line) {
        const Record& row = window_.at(line);
        if (!cells_.contains(row.recno()))
            cells_.emplace(row.recno(), cellsOf(row));
        lines.push_back(cells_.at(row.recno()));
    }

    // A reset would cost the header its sections' order.
    const int before = rowCount();
    const int after = window_.size();
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    lines_ = std::move(lines);
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    if (after > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(after - 1, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= std::ssize(lines_[index.row()]))
        return {};
    const Cell& cell = lines_[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::DecorationRole:
        return cell.picture.isNull() ? QVariant() : cell.picture;
    case Qt::CheckStateRole:
        return cell.tick ? QVariant(*cell.tick ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return int(cell.alignment | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return brushOf(cell.background);
    case Qt::ForegroundRole:
        return brushOf(cell.foreground);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const GridColumn& column = columnAt(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.caption() + (aplconfig.lZibIncrSrchNG() || column.tag_.isEmpty() ? "" : "     ");
    case Qt::ToolTipRole:
        return column.hint_.isEmpty() ? column.caption() : column.hint_;
    case Qt::TextAlignmentRole: {
        const ValueType type = column.field() ? column.field()->valueType() : ValueType::Text;
        return int((column.alignment_ ? column.alignment_ : alignmentOf(type)) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

} // namespace zepir
