#include "framework/ui/grid/zibgrd.h"

#include "framework/context/guard.h"
#include "framework/sys/table_comments.h"
#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/column_layouts.h"
#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/grid_scroll_bar.h"
#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/inkrhledani.h"
#include "framework/ui/grid/tbincr.h"
#include "platform/core/clock.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QStackedWidget>

namespace zepir {
namespace {

// Rows older than this are read again when the user comes back to the list.
constexpr std::chrono::seconds kFreshFor{2};

} // namespace

zibgrd::zibgrd(Form& form, Cursor& cursor, const QString& name)
    : QFrame(&form), form_(form), table_(&cursor), list_(&cursor), model_(new GridModel(*this)),
      view_(new GridView(*this, *model_)), scrollBar_(new GridScrollBar(*this, *model_, [this] { showCurrentCell(); })),
      oIncr_(new tbincr(*this)), layouts_(std::make_unique<ColumnLayouts>(*view_, *model_)),
      editors_(std::make_unique<CellEditors>(*this)), olderSearch_(std::make_unique<inkrhledani>(*this))
{
    setObjectName(name + "_frame");
    const QString comment = parsecomment(cursor.definition().comment).komentar;
    view_->setAccessibleName(comment.isEmpty() ? "Seznam" : comment);
    view_->setObjectName(name);
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusProxy(view_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(scrollBar_);

    GridHeader* header = &view_->header();
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { setrid(*columns_[column]); }); });
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](QPoint where) {
        guarded([&] { headerMenuRequested(header->logicalIndexAt(where), header->mapToGlobal(where)); });
    });
    const auto placeEditor = guardedSlot([this] { editors_->place(); });
    connect(header, &QHeaderView::sectionResized, editors_.get(), placeEditor, Qt::QueuedConnection);
    connect(header, &QHeaderView::sectionMoved, editors_.get(), placeEditor, Qt::QueuedConnection);
    form.onRefresh(this, [this] { refresh(); });
}

zibgrd::~zibgrd()
{
    if (lsavecolumns)
        layouts_->save();
    // Deleting the view moves the focus, and its events must find the grid whole.
    prepared_ = false;
    editors_.reset();
    delete view_;
}

zibgrd* zibgrd::of(const QWidget* widget)
{
    for (auto* ancestor = const_cast<QWidget*>(widget); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* grid = dynamic_cast<zibgrd*>(ancestor))
            return grid;
        if (ancestor->isWindow())
            break;
    }
    return nullptr;
}

zibgrd& addGrid(Panel& panel, Cursor& cursor, const QString& name)
{
    return panel.fill(new zibgrd(panel.form(), cursor, name));
}

zibgrd& zibgrd::rowColour(OfRow<QColor> background)
{
    model_->rowColour = std::move(background);
    return *this;
}

zibgrd& zibgrd::rowTextColour(OfRow<QColor> colour)
{
    model_->rowTextColour = std::move(colour);
    return *this;
}

zibgrd& zibgrd::lines(int count)
{
    lines_ = count;
    return *this;
}

zibgrd& zibgrd::rowHeight(int pixels)
{
    designedRowHeight_ = pixels;
    view_->setRowHeight(pixels);
    return *this;
}

zibgrd& zibgrd::scrollBar(bool shown)
{
    scrollBar_->setVisible(shown);
    return *this;
}

bool zibgrd::hasScrollBar() const
{
    return scrollBar_->isVisibleTo(this);
}

zibgrd& zibgrd::incrementalSearchIf(Condition condition)
{
    searchIf_ = std::move(condition);
    return *this;
}

zibgrd& zibgrd::editableIf(Condition condition)
{
    editableIf_ = std::move(condition);
    return *this;
}

zibgrd& zibgrd::onMove(Action action)
{
    onMove_ = std::move(action);
    return *this;
}

zibgrd& zibgrd::onActivate(Action action)
{
    onActivate_ = std::move(action);
    return *this;
}

QTableView& zibgrd::view() const
{
    return *view_;
}

QSize zibgrd::sizeHint() const
{
    int characters = 0;
    for (const auto& column : columns_) {
        if (!column->hidden_)
            characters += std::max(column->designedCharacters(), int(column->caption().size()) + 2) + 2;
    }
    const int width = std::clamp(characters, 30, 110) * fontMetrics().horizontalAdvance('0');
    return {width + scrollBar_->sizeHint().width(),
            view_->header().sizeHint().height() + lines_ * view_->rowHeight() + 2 * frameWidth()};
}

void zibgrd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    guarded([this] { refresh(); });
}

void zibgrd::zoom(int points, std::optional<int> rowHeight)
{
    // Rows keep the height of the design, and a zoom only makes them taller: a picture in a row is not cut.
    if (designedRowHeight_)
        rowHeight = std::max(rowHeight.value_or(0), *designedRowHeight_);
    const bool rowsChange = rowHeight && *rowHeight != view_->rowHeight();
    view_->setRowHeight(rowHeight);
    // Set even when it is the same, so that the grid no longer follows the window's font.
    if (font().pointSize() != points || !testAttribute(Qt::WA_SetFont)) {
        QFont font = this->font();
        font.setPointSize(points);
        setFont(font);
    } else if (rowsChange && isVisible()) {
        guarded([this] { refresh(); });
    }
}

void zibgrd::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange && prepared_) {
        layouts_->apply();
        guarded([this] { refresh(); });
    }
}

void zibgrd::refresh()
{
    // Computed cells may depend on anything, but a move in this very grid changes none of them.
    if (!moving_)
        model_->forgetCells();
    if (isVisible())
        showRows(false);
}

void zibgrd::reload()
{
    if (isVisible())
        showRows(true);
    else
        model_->forgetRows();
}

void zibgrd::zibrefresh()
{
    reload();
    for (QWidget* page = this; page && page != &form_; page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(page);
    }
    setFocus();
}

void zibgrd::showRows(bool reread)
{
    prepare();
    reread = model_->follow(view_->capacity(), reread);
    if (reread)
        readAt_ = Clock::ticks();
    const GridColumn* sorted = sortedColumn();
    // The header tells the order the list is in, not the last request: a descending request on an unsorted column
    // sorts it ascending, so its caption is not set italic.
    const bool descending = sorted && list_->order()->descending != (list_->direction() == Direction::Descending);
    view_->header().setSorted(sorted ? model_->indexOf(*sorted) : -1, descending);
    scrollBar_->follow(reread);
    showCurrentCell();
}

void zibgrd::showCurrentCell()
{
    const GridColumn* active = get_activecolumn();
    view_->showCurrent(model_->currentLine(), active ? model_->indexOf(*active) : 0);
    editors_->place();
}

void zibgrd::scrollBy(int rows)
{
    if (!editors_->commit())
        return;
    model_->scroll(rows);
    scrollBar_->follow(false);
    showCurrentCell();
}

void zibgrd::roluj(Roll towards)
{
    if (list_->eof() || !isVisible())
        return;
    const Record current = list_->record();
    model_->showAt(&current, towards == Roll::Bottom ? 0 : view_->capacity() - 2);
    showRows(false);
}

void zibgrd::focusGained(Qt::FocusReason reason)
{
    if (!prepared_ || !isVisible())
        return;
    editors_->entered(reason);
    showRows(Clock::ticks() - readAt_ > kFreshFor);
}

bool zibgrd::moveTo(RecNo recno)
{
    if (recno == list_->recno())
        return true;
    if (!editors_->commit())
        return false;
    // Another station may have packed the row away since it was read.
    const RecNo from = list_->recno();
    if (!list_->goTo(recno) || (list_->isDeleted() && !list_->rows().contains(list_->record()))) {
        list_->goTo(from);
        reload();
        return false;
    }
    moved();
    return true;
}

bool zibgrd::moveBy(int rows)
{
    if (!editors_->commit())
        return false;
    const RowWindow& window = model_->window();
    if (model_->currentLine() < 0 && !list_->eof()) {
        const Record current = list_->record();
        // Another station may have taken the row out of the list: go on from the place where it stood.
        if (!list_->rows().contains(current)) {
            const std::vector<Record> next =
                rows > 0 ? list_->rows().pageAfter(&current, rows) : list_->rows().pageBefore(&current, -rows);
            if (!next.empty())
                return moveTo((rows > 0 ? next.back() : next.front()).recno());
        }
        model_->showAt(&current, window.capacity() / 2);
    }
    if (window.size() == 0)
        return false;
    const int line = model_->currentLine();
    if (line < 0)
        return moveTo(window.at(0).recno());

    // A page key keeps the line and moves the rows; an arrow scrolls only at the edge.
    const int wanted = line + rows;
    const int scroll = std::abs(rows) > 1 ? rows : wanted - std::clamp(wanted, 0, window.capacity() - 1);
    const int target = std::clamp(wanted - model_->scroll(scroll), 0, std::min(window.size(), window.capacity()) - 1);
    const RecNo recno = window.at(target).recno();
    if (recno != list_->recno() && moveTo(recno))
        return true;
    showRows(false);
    return false;
}

void zibgrd::moved()
{
    const QScopedValueRollback guard(moving_, true);
    find_main_record();
    form_.runAction([this] {
        if (onMove_)
            onMove_();
    });
}

void zibgrd::switch_cs(Cursor& cursor)
{
    table_ = &cursor;
    set_cs(nullptr);
}

void zibgrd::set_cs(Cursor* selection)
{
    list_ = selection ? selection : table_;
    model_->forgetRows();
    find_main_record();
    refresh();
}

bool zibgrd::find_main_record()
{
    if (list_ == table_ || list_->eof() || table_->value("id") == list_->value("id"))
        return false;
    return table_->locate(table_->allRows().matching("id", list_->value("id")));
}

QString zibgrd::numberedName(const GridColumn& column) const
{
    const auto index = std::ranges::find(columns_, &column, &std::unique_ptr<GridColumn>::get) - columns_.begin();
    return "column" + QString::number(layouts_->position(int(index)));
}

std::vector<GridColumn*> zibgrd::numberedColumnsShown()
{
    std::vector<GridColumn*> numbered;
    for (GridColumn* column : columns()) {
        if (column->field() && isShown(*column))
            numbered.push_back(column);
    }
    return numbered;
}

QString zibgrd::get_fields_list()
{
    QStringList fields = {table_->alias().toLower() + ".id AS id"};
    for (const GridColumn* column : numberedColumnsShown())
        fields << column->zib_controlsource() + " AS " + numberedName(*column);
    return lclastfieldslist = fields.join(", ");
}

Cursor zibgrd::numberedColumns(const Rows& rows)
{
    const std::vector<GridColumn*> numbered = numberedColumnsShown();
    TableDef shape{"ca_list", {table_->definition().field("id")}};
    for (const GridColumn* column : numbered) {
        FieldDef field = *column->field();
        field.name = numberedName(*column);
        shape.fields.append(field);
    }
    get_fields_list();
    Cursor selection = Cursor::temporary(shape);
    for (const Record& row : rows) {
        Record line = selection.blank().set("id", row.value("id"));
        for (const GridColumn* column : numbered)
            line.set(numberedName(*column), row.value(column->field()->name));
        selection.append(line);
    }
    selection.first();
    return selection;
}

Value zibgrd::valueOf(const GridColumn& column, const Record& row) const
{
    if (list_ != table_) {
        if (const QString numbered = numberedName(column); row.definition().hasField(numbered))
            return row.value(numbered);
    }
    if (list_ == table_ || (column.field() && row.definition().hasField(column.field()->name)))
        return column.valueOf(row);
    return column.valueOf(table_->allRows().matching("id", row.value("id")).first().value_or(table_->blank()));
}

} // namespace zepir
