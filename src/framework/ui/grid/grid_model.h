#pragma once

#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/row_window.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <unordered_map>
#include <vector>

namespace zepir {

/// The rows in sight as a table model. Cells are worked out when rows are read, so that painting cannot fail.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(zibgrd& grid);

    const RowWindow& window() const { return window_; }
    /// The line of the cursor's current row; -1 when it is out of sight.
    int currentLine() const;
    GridColumn& columnAt(int index) const { return *columns_[index]; }
    int indexOf(const GridColumn& column) const;
    void addColumn(GridColumn& column);

    /// Catches up with the cursor, and brings its current row into sight if it has moved. True when rows were read.
    bool follow(int capacity, bool reread);
    void showAt(const Record* anchor, int line);
    void showEnd();
    int scroll(int rows);
    /// Has all cells worked out again at the next `follow`.
    void forgetCells() { cells_.clear(); }
    /// Drops the rows too, which belong to a cursor that the grid no longer shows.
    void forgetRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    OfRow<QColor> rowColour;
    OfRow<QColor> rowTextColour;

private:
    struct Cell {
        QString text;
        QIcon picture;
        std::optional<bool> tick;
        Qt::Alignment alignment;
        QColor background;
        QColor foreground;
    };

    void reveal(const Record& current);
    std::vector<Cell> cellsOf(const Record& row) const;
    Cell cellOf(const GridColumn& column, const Record& row) const;
    void publish();

    zibgrd& grid_;
    std::vector<GridColumn*> columns_;
    RowWindow window_;
    std::unordered_map<RecNo, std::vector<Cell>> cells_;
    std::vector<std::vector<Cell>> lines_; // what the view has been told of
    std::optional<quint64> revision_;
    RecNo current_ = 0;
};

} // namespace zepir
