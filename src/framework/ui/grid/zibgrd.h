#pragma once

#include "framework/ui/base/zibform.h"
#include "framework/ui/grid/grid_column.h"
#include "platform/table/cursor.h"
#include "platform/widgets/control.h"

#include <QFrame>

#include <chrono>
#include <memory>
#include <vector>

class QTableView;

namespace zepir {

class CellEditors;
class ColumnLayouts;
class Cursor;
class GridModel;
class GridScrollBar;
class GridView;
class Panel;
class inkrhledani;
class tbincr;

/// The standard list: the rows of a cursor, in its order and under its filter. The cursor's current row is the list's.
/// Only the rows in sight are read, so a million rows open as fast as ten.
///
///     zibgrd& grid = addGrid(body(), diagnoses);
///     grid.column(DIAG::kod);
///     grid.column("Název", DIAG::naz).chars(50);
///     grid.onActivate([this] { choose(); });
///
/// It follows the cursor at every refresh of its form.
class zibgrd : public QFrame, public Zoomable {
public:
    /// The cursor must outlive the form's last refresh.
    zibgrd(Form& form, Cursor& cursor, const QString& name = "zibgrd1");
    ~zibgrd() override;

    /// The grid that this widget is a part of, or null.
    static zibgrd* of(const QWidget* widget);

    // Declaring.

    GridColumn& column(AnyField field);
    GridColumn& column(const QString& caption, AnyField field);
    GridColumn& computed(const QString& caption, OfRow<Value> compute);
    /// An invalid colour leaves the usual one.
    zibgrd& rowColour(OfRow<QColor> background);
    zibgrd& rowTextColour(OfRow<QColor> colour);
    /// The height in rows that the grid asks for.
    zibgrd& lines(int count);
    /// A row height of the design, in pixels, which the rows keep unless the window's zoom sets one.
    zibgrd& rowHeight(int pixels);
    /// Whether the grid has its vertical scroll bar; it has unless told otherwise.
    zibgrd& scrollBar(bool shown);
    bool hasScrollBar() const;

    /// Keeps the user's column layout. `container` tells apart grids of one name in one form; a `formname` keeps the
    /// layout under that name in place of the form's, however the form was opened.
    zibgrd& zib_savedesign(const QString& container = {}, const QString& formname = {});
    /// Offers the table's other captioned fields, but for `excluded`, as columns that the user can add.
    zibgrd& laddcolumns(const QStringList& excluded = {});
    /// Gives the header the menu of an agenda, whose export needs the right level `npravogdpr`.
    zibgrd& agendaMenu(std::function<int()> rightLevel, const QString& mainTable = {});
    /// The level of the agenda whose data a grid of another window shows, which its export and print need at
    /// `npravogdpr`. A grid of no agenda is exported and printed only by a user with the product's general print
    /// right (`mayPrintUnowned`). Rows of a table that an area owns need the user's level in that area too, but for
    /// the agenda's `mainTable`, for which its own level holds.
    zibgrd& rightOf(std::function<int()> rightLevel, const QString& mainTable = {});
    /// While the condition holds, typing searches the sorted column.
    zibgrd& incrementalSearchIf(Condition condition);
    /// Editable columns take input only while the condition holds.
    zibgrd& editableIf(Condition condition);

    /// Runs after the user has moved to another row or sorted the list.
    zibgrd& onMove(Action action);
    /// Runs at Enter and at a double click on a row. Without it they press the form's `cmdOk1`, if it shows one.
    zibgrd& onActivate(Action action);
    /// Runs after the header's menu, so that a form can hide again what its user must not see.
    zibgrd& utajenicen(Action action);

    int npravogdpr = 30;
    /// False keeps the present layout from being stored.
    bool lsavecolumns = true;

    // Rows.

    /// What the grid shows.
    Cursor& cursor() const { return *list_; }
    /// Shows the cursor's current row, and reads the rows again if this process has changed any.
    void refresh();
    /// Reads the rows again in any case: other stations may have changed them.
    void reload();
    /// Reloads, turns to the grid's page and takes the focus.
    void zibrefresh();

    enum class Roll { Top, Bottom };
    /// Scrolls towards that end of the list as far as the current row stays in sight.
    void roluj(Roll towards);

    /// Shows another cursor of the same structure in place of the present one.
    void switch_cs(Cursor& cursor);
    /// Shows a selection of the grid's own table: a cursor with the records' `id`. A shown column takes its value
    /// from the selection's field `column<place>`, or else from the field of its own name; what the selection lacks is
    /// read from the record itself. Null returns to the table.
    void set_cs(Cursor* selection);
    /// The fields of a query whose result the grid can show, as "ucty.id AS id, ucty.hciv AS column1": the id, and
    /// each shown column that shows a field, named by its place. It is kept in `lclastfieldslist`.
    QString get_fields_list();
    /// A selection of that shape over the rows of the grid's table, for `set_cs`.
    Cursor numberedColumns(const Rows& rows);
    QString lclastfieldslist;
    /// Moves the table to the record of the selection's current row; false when it did not move.
    bool find_main_record();

    // Columns.

    /// In the order of their declaration.
    std::vector<GridColumn*> columns();
    /// As the user sees them.
    std::vector<GridColumn*> shownColumns();
    /// By its own name or its field's; null when there is none.
    GridColumn* findColumn(const QString& name) const;
    GridColumn* get_activecolumn();
    /// Puts the focus into that column of the current row.
    void focusColumn(GridColumn& column);
    bool isShown(const GridColumn& column);
    /// In pixels.
    int widthOf(const GridColumn& column);
    void setShown(const GridColumn& column, bool shown);
    /// As the user has made it; the width is in pixels at the application's own font size.
    ColumnLayout layoutOf(const GridColumn& column);
    void setLayout(const GridColumn& column, const ColumnLayout& layout);
    /// The background of all headers; an invalid colour gives back the usual one.
    void setHeaderColour(const QColor& colour);
    /// Returns to the declared layout.
    void defaultLayout();
    /// What a column shows for a row of `cursor()`.
    Value valueOf(const GridColumn& column, const Record& row) const;

    /// Sorts as a click on the column's header does. `descending` counts only in the older way of sorting.
    void setrid(const GridColumn& column, bool descending = false);
    /// The shown column whose tag is the cursor's order, or null.
    GridColumn* sortedColumn();

    /// Whether the search hint is up; it then needs all keys, Esc too.
    bool isSearching() const;
    void endSearch();

    /// The level that exporting and printing the list needs: `npravogdpr`, or more where what it shows holds
    /// personal data.
    int exportLevel() const;
    bool mayExport() const;
    /// True, after a word, when the user may not export or print the grid.
    bool refusesExport() const;
    /// Writes the list to "gridexcel.xml" in the user's documents and opens it.
    void export2excel();

    Form& form() const { return form_; }
    QTableView& view() const;

    QSize sizeHint() const override;
    void zoom(int points, std::optional<int> rowHeight) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class CellEditors;
    friend class GridColumn;
    friend class GridView;
    friend class inkrhledani;
    friend class tbincr;
    friend class zibgrd3;

    GridColumn& addColumn(const QString& caption);
    void def_sloupce();
    void prepare();
    void showRows(bool reread);
    void showCurrentCell();
    void scrollBy(int rows);

    bool moveTo(RecNo recno);
    bool moveBy(int rows);
    void moved();
    bool moveToEnd(Roll end);
    bool activate();
    bool pressFormButton(const char* name);
    bool acceptsInput() const;
    bool tick(const GridColumn& column);
    bool tickByKey();

    bool keyPressed(const QKeyEvent& event);
    bool controlKeyPressed(int key);
    bool plainKeyPressed(int key);
    bool stepColumn(int step);
    void cellClicked(int line, int column);
    void cellDoubleClicked(int line, int column);
    void cellRightClicked(int line, int column);
    void pointerOver(int column);
    void headerMenuRequested(int column, QPoint where);
    void focusGained(Qt::FocusReason reason);
    QString numberedName(const GridColumn& column) const;
    std::vector<GridColumn*> numberedColumnsShown();

    Form& form_;
    Cursor* table_;
    Cursor* list_;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    GridModel* model_;
    GridView* view_;
    GridScrollBar* scrollBar_;
    tbincr* oIncr_;
    std::unique_ptr<ColumnLayouts> layouts_;
    std::unique_ptr<CellEditors> editors_;
    std::unique_ptr<inkrhledani> olderSearch_;

    std::optional<QStringList> notOffered_;
    std::function<int()> rightLevel_;
    QString mainTable_;
    bool isAgenda_ = false;
    Condition searchIf_;
    Condition editableIf_;
    Action onMove_;
    Action onActivate_;
    Action afterMenu_;
    std::chrono::milliseconds readAt_{};
    int lines_ = 8;
    std::optional<int> designedRowHeight_;
    GridColumn* activeColumn_ = nullptr;
    bool prepared_ = false;
    bool moving_ = false;
};

/// Adds a grid that takes the room which the panel has to spare.
zibgrd& addGrid(Panel& panel, Cursor& cursor, const QString& name = "zibgrd1");

} // namespace zepir
