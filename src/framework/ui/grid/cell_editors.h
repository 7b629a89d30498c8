#pragma once

#include "platform/table/record.h"

#include <QObject>

namespace zepir {

class GridColumn;
class Mask;
class zibgrd;
class zibtxt;

/// The text boxes of a grid's editable columns. The one of the current cell lies over it while the grid has the focus.
/// They are ordinary controls of the form, which stores and checks them as it does all others.
class CellEditors : public QObject {
public:
    explicit CellEditors(zibgrd& grid) : grid_(grid) {}

    zibtxt& add(const GridColumn& column, const Mask& mask);

    /// Opens, moves or closes the box, as the current cell demands.
    void place();
    /// Stores and checks what is being typed, and closes the box; false when the value was refused.
    bool commit();
    /// Goes on to the next (1) or previous (-1) editable cell, or else out of the grid. False while nothing is
    /// editable.
    bool step(int direction);
    /// The focus has come to the grid.
    void entered(Qt::FocusReason reason);
    /// The click that brought the focus has found its cell.
    void clicked() { awaitingClick_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<GridColumn*> editableColumns() const;
    void close();

    zibgrd& grid_;
    zibtxt* open_ = nullptr;
    RecNo openRow_ = 0;
    bool busy_ = false;
    bool awaitingClick_ = false;
};

} // namespace zepir
