#include "framework/ui/grid/zibgrd3.h"

#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/grid_view.h"
#include "platform/core/no_case.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"

#include <QHeaderView>

#include <cmath>

namespace zepir {

QColor vybbackcolor(int colour, bool descending)
{
    if (colour < 1 || colour > 0xFFFFFF)
        return descending ? QColor(192, 128, 128) : QColor(128, 128, 128);
    const auto part = [](int value, double factor) { return int(std::lround(value * factor)); };
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    return {part(red, descending ? 3.0 / 4 : 2.0 / 3), part(green, 2.0 / 3), part(blue, 2.0 / 3)};
}

QColor vybbackcolor(const QColor& colour, bool descending)
{
    return vybbackcolor(colour.red() | colour.green() << 8 | colour.blue() << 16, descending);
}

zibgrd3::zibgrd3(Form& form, Cursor& cursor, const QString& name) : zibgrd(form, cursor, name)
{
    lsavecolumns = false;
    editableIf([this] { return !readOnly_; });
    QHeaderView* header = view().horizontalHeader();
    header->setSectionsClickable(false);
    disconnect(header, &QHeaderView::sectionClicked, this, nullptr);
    colourHeaders();
}

zibgrd3& zibgrd3::editable(bool editable)
{
    readOnly_ = !editable;
    return *this;
}

void zibgrd3::colourHeaders()
{
    auto* header = static_cast<GridHeader*>(view().horizontalHeader());
    const auto container = [this] {
        return parentWidget() ? parentWidget()->palette().window().color() : palette().window().color();
    };
    header->setFills(container(), [container](bool descending) { return vybbackcolor(container(), descending); });
}

void zibgrd3::setrid(const QString& columnName, const QString& tag, bool descending)
{
    if (!editors_->commit())
        return;
    GridColumn* column = findColumn(columnName);
    const bool isPresent = list_->order() && equalsNoCase(list_->order()->name, tag);
    const QString wanted = isPresent && !descending ? QString() : tag;
    if (wanted.isEmpty()) {
        list_->clearOrder();
    } else {
        list_->setOrder(wanted, descending ? Direction::Descending : Direction::Ascending);
        if (column)
            column->sortedBy(wanted);
    }
    colourHeaders();
    moved();
    refresh();
}

zibgrd3& addGrid3(Panel& panel, Cursor& cursor, const QString& name)
{
    return panel.fill(new zibgrd3(panel.form(), cursor, name));
}

} // namespace zepir
