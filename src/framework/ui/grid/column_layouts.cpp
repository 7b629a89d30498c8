#include "framework/ui/grid/column_layouts.h"

#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/grid_view.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace zepir {
namespace {

constexpr int kCellMargins = 16;
constexpr int kSortMark = 14;

} // namespace

ColumnLayouts::ColumnLayouts(GridView& view, GridModel& model) : view_(view), model_(model)
{
    connect(&view.header(), &QHeaderView::sectionMoved, this, &ColumnLayouts::takePositions);
    connect(&view.header(), &QHeaderView::sectionResized, this, &ColumnLayouts::takeWidths);
}

double ColumnLayouts::zoom() const
{
    return view_.fontMetrics().height() / double(QFontMetrics(QApplication::font()).height());
}

void ColumnLayouts::add(int characters, bool visible, bool stretches)
{
    const GridColumn& column = model_.columnAt(int(zib_dDesign.size()));
    QFont font = QApplication::font();
    const int content = characters * QFontMetrics(font).horizontalAdvance('0');
    font.setBold(true);
    const int caption = QFontMetrics(font).horizontalAdvance(column.caption());
    const int width = std::max(content, caption + (column.zib_sort_tag().isEmpty() ? 0 : kSortMark)) + kCellMargins;

    zib_dDesign.push_back({column.isLeading() ? 0 : int(zib_dDesign.size()) + 1, width, visible});
    zib_aDesign.push_back(zib_dDesign.back());
    stretches_.push_back(stretches);
}

std::vector<ColumnDesign> ColumnLayouts::designs() const
{
    std::vector<ColumnDesign> result;
    for (int index = 0; index < std::ssize(zib_aDesign); ++index) {
        const GridColumn& column = model_.columnAt(index);
        result.push_back({column.name(), column.zib_controlsource(), column.caption(), zib_aDesign[index]});
    }
    return result;
}

void ColumnLayouts::restore()
{
    if (!key_)
        return;
    std::vector<ColumnDesign> columns = designs();
    const bool complete = loadDesign(*key_, columns);
    std::ranges::transform(columns, zib_aDesign.begin(), &ColumnDesign::layout);
    if (complete)
        stored_ = zib_aDesign;
}

void ColumnLayouts::save()
{
    if (!key_ || zib_aDesign.empty() || stored_ == zib_aDesign)
        return;
    saveDesign(*key_, designs());
    stored_ = zib_aDesign;
}

void ColumnLayouts::reset()
{
    zib_aDesign = zib_dDesign;
    apply();
}

void ColumnLayouts::setShown(int column, bool shown)
{
    zib_aDesign[column].visible = shown;
    apply();
}

void ColumnLayouts::set(int column, const ColumnLayout& layout)
{
    zib_aDesign[column] = layout;
    apply();
}

std::vector<int> ColumnLayouts::inOrder() const
{
    std::vector<int> columns(zib_aDesign.size());
    std::iota(columns.begin(), columns.end(), 0);
    std::ranges::stable_sort(columns, {}, [this](int column) { return zib_aDesign[column].position; });
    return columns;
}

std::vector<int> ColumnLayouts::shown() const
{
    std::vector<int> columns = inOrder();
    std::erase_if(columns, [this](int column) { return !isShown(column); });
    return columns;
}

void ColumnLayouts::apply()
{
    if (applying_)
        return;
    const QScopedValueRollback guard(applying_, true);
    QHeaderView& header = view_.header();
    int position = 0;
    for (const int column : inOrder()) {
        header.moveSection(header.visualIndex(column), position++);
        header.setSectionHidden(column, !isShown(column));
        header.resizeSection(column, qRound(zib_aDesign[column].width * zoom()));
    }

    // Until the user sets a width himself, the widest text takes the room that is left, or gives some up.
    const std::vector<int> columns = shown();
    const auto isAsDeclared = [this](int column) { return zib_aDesign[column].width == zib_dDesign[column].width; };
    if (columns.empty() || !std::ranges::all_of(columns, isAsDeclared))
        return;
    const int widest =
        std::ranges::max(columns, {}, [this](int c) { return std::pair(bool(stretches_[c]), zib_aDesign[c].width); });
    const int width = header.sectionSize(widest);
    const int fitted = width + view_.viewport()->width() - header.length();
    if (fitted > width || (stretches_[widest] && fitted > width * 2 / 3))
        header.resizeSection(widest, fitted);
}

void ColumnLayouts::takePositions()
{
    for (int column = 0; column < std::ssize(zib_aDesign) && !applying_; ++column)
        zib_aDesign[column].position = view_.header().visualIndex(column) + 1;
}

void ColumnLayouts::takeWidths()
{
    if (applying_)
        return;
    for (const int column : shown())
        zib_aDesign[column].width = qRound(view_.header().sectionSize(column) / zoom());
}

} // namespace zepir
