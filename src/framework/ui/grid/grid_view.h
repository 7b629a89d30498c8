#pragma once

#include <QHeaderView>
#include <QTableView>

#include <functional>
#include <optional>

namespace zepir {

class GridModel;
class zibgrd;

/// What a cell of `width` shows of a right-aligned number: the whole text, else the text without the zeros that end
/// its decimals, else "###", as half of a number would be another number.
QString shownNumber(const QFontMetrics& metrics, const QString& text, int width);

/// The column headers, with the mark of the sorted one.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent);

    /// -1 for none.
    void setSorted(int section, bool descending);
    /// The background of the headers that are not sorted; an invalid colour gives back the usual one.
    void setFill(const QColor& colour);
    /// Marks the sorted header by its background alone: `plain` for the others, `sorted` by the direction.
    void setFills(QColor plain, std::function<QColor(bool descending)> sorted);
    /// With the fills, the sorted header is also underlined, and set in italic while descending.
    void setLettered(bool lettered);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    void paintFilled(QPainter& painter, const QRect& rect, int section, bool sorted) const;

    int sorted_ = -1;
    bool descending_ = false;
    QColor plainFill_;
    std::function<QColor(bool)> sortedFill_;
    bool lettered_ = false;
};

/// Draws a grid's rows and hands all input to the grid, which alone knows what lies beyond them.
class GridView : public QTableView {
public:
    GridView(zibgrd& grid, GridModel& model);

    GridHeader& header() const { return *header_; }
    int rowHeight() const;
    /// Nothing lets the rows follow the font.
    void setRowHeight(std::optional<int> height) { rowHeight_ = height; }
    /// Whole rows that fit.
    int capacity() const;
    /// Highlights a line; -1 for none.
    void showCurrent(int line, int column);
    void scrollToColumn(int column);
    void scrollTo(const QModelIndex&, ScrollHint) override {}

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    /// Dragging selects nothing; a linked column shows the hand.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    zibgrd& grid_;
    GridHeader* header_;
    int wheelRest_ = 0;
    std::optional<int> rowHeight_;
};

} // namespace zepir
