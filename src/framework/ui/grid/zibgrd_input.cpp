// What keys and clicks do in `zibgrd`.

#include "framework/context/settings.h"
#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/inkrhledani.h"
#include "framework/ui/grid/tbincr.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/no_case.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

namespace zepir {

bool zibgrd::isSearching() const
{
    return oIncr_->isVisible();
}

void zibgrd::endSearch()
{
    oIncr_->release();
}

bool zibgrd::acceptsInput() const
{
    return isEnabled() && !list_->eof() && !list_->isReadOnly() && (!editableIf_ || editableIf_());
}

bool zibgrd::pressFormButton(const char* name)
{
    for (auto* button : form_.findChildren<QAbstractButton*>()) {
        if (equalsNoCase(button->objectName(), name) && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool zibgrd::activate()
{
    if (!onActivate_)
        return pressFormButton("cmdOk1");
    if (!list_->eof() && form_.commit())
        form_.runAction(onActivate_);
    return true;
}

bool zibgrd::tick(const GridColumn& column)
{
    if (!column.tickable_ || !acceptsInput())
        return false;
    form_.runAction([&] {
        list_->set(column.field()->name, !list_->get<bool>(column.field()->name));
        if (column.onTick_)
            column.onTick_();
    });
    return true;
}

bool zibgrd::tickByKey()
{
    if (const GridColumn* active = get_activecolumn(); active && tick(*active))
        return true;
    return std::ranges::any_of(shownColumns(), [this](const GridColumn* column) { return tick(*column); });
}

bool zibgrd::stepColumn(int step)
{
    const std::vector<GridColumn*> shown = shownColumns();
    if (shown.empty())
        return false;
    const auto active = std::ranges::find(shown, get_activecolumn()) - shown.begin();
    focusColumn(*shown[std::clamp<qsizetype>(active + step, 0, std::ssize(shown) - 1)]);
    return true;
}

bool zibgrd::moveToEnd(Roll end)
{
    if (!editors_->commit())
        return true;
    // Under a rare filter every look beyond the rows in sight reads much of the table.
    const RowWindow& window = model_->window();
    if (end == Roll::Top && !window.isAtStart())
        model_->showAt(nullptr, 0);
    else if (end == Roll::Bottom && !window.isAtEnd())
        model_->showEnd();
    if (window.size() > 0)
        moveTo(window.at(end == Roll::Top ? 0 : window.size() - 1).recno());
    showRows(false);
    return true;
}

bool zibgrd::controlKeyPressed(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        scrollBy(key == Qt::Key_Up ? 1 : -1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        roluj(key == Qt::Key_PageUp ? Roll::Bottom : Roll::Top);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        return moveToEnd(key == Qt::Key_Home ? Roll::Top : Roll::Bottom);
    default:
        return false;
    }
}

bool zibgrd::plainKeyPressed(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveBy(key == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveBy(view_->capacity() * (key == Qt::Key_PageUp ? -1 : 1));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return stepColumn(key == Qt::Key_Left ? -1 : 1);
    case Qt::Key_Home:
    case Qt::Key_End:
        return moveToEnd(key == Qt::Key_Home ? Roll::Top : Roll::Bottom);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return editors_->step(1) || activate();
    case Qt::Key_Escape:
        return pressFormButton("cmdZrus1");
    case Qt::Key_Space:
        return tickByKey();
    default:
        return false;
    }
}

bool zibgrd::keyPressed(const QKeyEvent& event)
{
    if (isSearching()) {
        oIncr_->keyPressed(event);
        return true;
    }
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier)
        return controlKeyPressed(event.key());
    if (!modifiers && plainKeyPressed(event.key()))
        return true;
    // The header's menu must be within reach of the keyboard.
    if (event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        if (const GridColumn* active = get_activecolumn()) {
            const int column = model_->indexOf(*active);
            headerMenuRequested(column,
                                view_->viewport()->mapToGlobal(QPoint(view_->columnViewportPosition(column), 0)));
        }
        return true;
    }
    if (!searchIf_ || !searchIf_())
        return false;
    return aplconfig.lZibIncrSrchNG() ? oIncr_->set_values(event) : olderSearch_->keyPressed(event);
}

void zibgrd::cellClicked(int line, int index)
{
    endSearch();
    GridColumn& column = *columns_[index];
    const RecNo recno = model_->window().at(line).recno();
    if (!editors_->commit())
        return;
    editors_->clicked();
    activeColumn_ = &column;
    if (!moveTo(recno))
        return;
    showCurrentCell();
    if (!tick(column) && column.onClick_)
        form_.runAction(column.onClick_);
}

void zibgrd::cellDoubleClicked(int line, int index)
{
    // The first click has done its work; on a tick or a link the second would undo or repeat it.
    const GridColumn& column = *columns_[index];
    if (column.link_.synch()) {
        if (moveTo(model_->window().at(line).recno()))
            synchdblclick(column.link_, valueOf(column, cursor().record()), valueOf(column, cursor().record()));
        return;
    }
    if (!column.tickable_ && !column.onClick_ && moveTo(model_->window().at(line).recno()))
        activate();
}

void zibgrd::cellRightClicked(int line, int index)
{
    const GridColumn& column = *columns_[index];
    if (column.link_.synch() && moveTo(model_->window().at(line).recno()))
        synchrightclick(column.link_, valueOf(column, cursor().record()), valueOf(column, cursor().record()));
}

void zibgrd::pointerOver(int index)
{
    const bool linked = index >= 0 && index < std::ssize(columns_) && columns_[index]->link_.synch();
    QWidget& surface = *view_->viewport();
    if (linked)
        synchmouseenter(surface, columns_[index]->link_);
    else
        surface.unsetCursor();
}

} // namespace zepir
