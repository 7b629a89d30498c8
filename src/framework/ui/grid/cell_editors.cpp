#include "framework/ui/grid/cell_editors.h"

#include "framework/context/guard.h"
#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/cursor.h"
#include "platform/widgets/field_binding.h"
#include "platform/widgets/form.h"
#include "platform/widgets/text_box.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace zepir {
namespace {

/// The box together with its picker button.
QWidget& frameOf(const zibtxt& editor)
{
    return *editor.widget()->parentWidget();
}

} // namespace

zibtxt& CellEditors::add(const GridColumn& column, const Mask& mask)
{
    if (!column.field())
        throw Failure(0, QString("Vypočtený sloupec „%1“ nelze upravovat.").arg(column.caption()));
    const QString field = column.field()->name;
    // Through the grid, which may come to show another cursor.
    const Binding binding([this, field] { return grid_.cursor().value(field); },
                          [this, field](const Value& value) { grid_.cursor().set(field, value); },
                          Binding(grid_.cursor(), field).description());
    auto* editor = new zibtxt(grid_.form(), grid_.view_->viewport(), binding);
    editor->mask(mask.pattern()).saveval(false);
    editor->widget()->setAccessibleName(column.caption());
    editor->widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    editor->widget()->installEventFilter(this);
    frameOf(*editor).setAutoFillBackground(true);
    frameOf(*editor).hide();
    return *editor;
}

std::vector<GridColumn*> CellEditors::editableColumns() const
{
    std::vector<GridColumn*> columns = grid_.shownColumns();
    std::erase_if(columns, [this](const GridColumn* column) {
        return !column->editor_ || !column->editor_->isEditable() || !grid_.acceptsInput();
    });
    return columns;
}

void CellEditors::place()
{
    if (busy_ || awaitingClick_)
        return;
    const QScopedValueRollback guard(busy_, true);
    Form& form = grid_.form();
    GridColumn* column = grid_.get_activecolumn();
    const int line = grid_.model_->currentLine();
    const bool isInGrid = zibgrd::of(form.focusWidget()) == &grid_ || (open_ && form.activeControl() == open_);
    const bool isEditable = isInGrid && line >= 0 && std::ranges::count(editableColumns(), column) > 0;
    zibtxt* wanted = isEditable ? column->editor_ : nullptr;

    if (open_ && (open_ != wanted || openRow_ != grid_.cursor().recno()))
        close();
    if (!wanted)
        return;
    frameOf(*wanted).setGeometry(grid_.view_->visualRect(grid_.model_->index(line, grid_.model_->indexOf(*column))));
    const bool isNew = !std::exchange(open_, wanted);
    openRow_ = grid_.cursor().recno();
    frameOf(*open_).show();
    if (isNew || form.focusWidget() == grid_.view_)
        open_->widget()->setFocus();
}

void CellEditors::close()
{
    Form& form = grid_.form();
    if (form.activeControl() == open_)
        form.dropEdit();
    if (frameOf(*open_).isAncestorOf(form.focusWidget()))
        grid_.view_->setFocus();
    frameOf(*std::exchange(open_, nullptr)).hide();
}

bool CellEditors::commit()
{
    if (busy_)
        return true;
    const QScopedValueRollback guard(busy_, true);
    // The focus leaves first, or the form would enter the box again; a refused value takes it back.
    if (open_)
        grid_.view_->setFocus();
    if (!grid_.form().commit())
        return false;
    if (open_)
        close();
    return true;
}

bool CellEditors::step(int direction)
{
    if (editableColumns().empty())
        return false;
    GridColumn* from = grid_.get_activecolumn();
    if (!commit())
        return true;
    // A check may have sent the focus somewhere itself.
    if (grid_.get_activecolumn() != from || zibgrd::of(grid_.form().focusWidget()) != &grid_) {
        place();
        return true;
    }

    std::vector<GridColumn*> shown = grid_.shownColumns();
    if (direction < 0)
        std::ranges::reverse(shown);
    const std::vector<GridColumn*> editable = editableColumns();
    const auto firstEditable = [&](auto start) {
        return std::find_first_of(start, shown.end(), editable.begin(), editable.end());
    };
    if (const auto next = firstEditable(std::ranges::find(shown, from) + 1); next != shown.end()) {
        grid_.focusColumn(**next);
        return true;
    }
    {
        const QScopedValueRollback guard(busy_, true);
        if (editable.empty() || !grid_.moveBy(direction)) {
            grid_.form().moveFocus(direction > 0);
            return true;
        }
    }
    grid_.focusColumn(**firstEditable(shown.begin()));
    return true;
}

void CellEditors::entered(Qt::FocusReason reason)
{
    if (reason == Qt::MouseFocusReason) {
        // Opening the old cell would have it checked on the way to the one being clicked.
        awaitingClick_ = true;
        QMetaObject::invokeMethod(this, guardedSlot([this] {
                                      clicked();
                                      place();
                                  }),
                                  Qt::QueuedConnection);
    } else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        if (const auto columns = editableColumns(); !columns.empty())
            grid_.activeColumn_ = reason == Qt::TabFocusReason ? columns.front() : columns.back();
    }
}

bool CellEditors::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    const bool isStep = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Return ||
                        key.key() == Qt::Key_Enter;
    if (!isStep || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    guarded([&] { step(key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier) ? -1 : 1); });
    return true;
}

} // namespace zepir
