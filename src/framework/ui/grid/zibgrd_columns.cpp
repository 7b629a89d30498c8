// The columns of `zibgrd`: declaring them, their layout, and sorting by them.

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/sys/table_comments.h"
#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/column_layouts.h"
#include "framework/ui/grid/grid_model.h"
#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/no_case.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"

#include <algorithm>

namespace zepir {
namespace {

/// The tag whose key is just this field, or else the one named like it.
QString tagOf(const TableDef& table, const FieldDef& field)
{
    if (table.hasTag(field.name))
        return table.tag(field.name).name;
    for (const TagDef& tag : table.tags) {
        if (tag.kind != TagKind::Unique && tag.keyParts() == QList<KeyPart>{{field.name}})
            return tag.name;
    }
    return {};
}

/// What a click on a header makes of the direction that its column is sorted in; nothing stands for unsorted.
std::optional<Direction> nextDirection(std::optional<Direction> present, bool descending)
{
    if (!present)
        return Direction::Ascending;
    if (aplconfig.lZibIncrSrchNG())
        return present == Direction::Ascending ? std::optional(Direction::Descending) : std::nullopt;
    if (!descending)
        return std::nullopt;
    return present == Direction::Ascending ? Direction::Descending : Direction::Ascending;
}

} // namespace

GridColumn& zibgrd::addColumn(const QString& caption)
{
    const QString name = QString("Column%1").arg(columns_.size() + 1);
    return *columns_.emplace_back(new GridColumn(*this, name, caption));
}

GridColumn& zibgrd::column(AnyField field)
{
    const FieldDef& definition = table_->definition().field(field);
    return column(definition.caption.isEmpty() ? definition.name : definition.caption, field);
}

GridColumn& zibgrd::column(const QString& caption, AnyField field)
{
    const Cursor& owner = table_->definition().hasField(field) ? *table_ : *list_;
    const FieldDef& definition = owner.definition().field(field);
    GridColumn& column = addColumn(caption);
    column.field_ = definition;
    column.source_ = (owner.alias() + '.' + definition.name).toLower();
    column.tag_ = tagOf(owner.definition(), definition);
    column.mask_ = Mask(definition.mask);
    if (uziconfig.lZibBublHelp())
        column.hint_ = parsecomment(definition.comment).komentar;
    return column;
}

GridColumn& zibgrd::computed(const QString& caption, OfRow<Value> compute)
{
    GridColumn& column = addColumn(caption);
    column.compute_ = std::move(compute);
    return column;
}

zibgrd& zibgrd::zib_savedesign(const QString& container, const QString& formname)
{
    if (!formname.isEmpty()) {
        layouts_->keepUnder({formname, container, view_->objectName()});
        return *this;
    }
    // A form opened with a parameter, such as a picker, has layouts of its own. The key is fixed here, so such a form
    // also saves under it when it closes after its opening has returned, rather than over the plain form's layout.
    const bool hasParameter = oApp.oSession && oApp.oSession->WindowType == 1;
    layouts_->keepUnder({form_.objectName() + (hasParameter ? "_M" : ""), container, view_->objectName()});
    return *this;
}

zibgrd& zibgrd::laddcolumns(const QStringList& excluded)
{
    notOffered_ = excluded;
    return *this;
}

void zibgrd::def_sloupce()
{
    // What the user may not see is not offered, lest he list and export it.
    const QStringList withheld = *notOffered_ + withheldFieldsOf(table_->definition());
    for (const FieldDef& field : table_->definition().fields) {
        const bool isLong = field.type == FieldType::Memo || field.type == FieldType::General;
        if (!isLong && !field.caption.isEmpty() && !withheld.contains(field.name, Qt::CaseInsensitive) &&
            !findColumn(field.name))
            column(field.name).hidden();
    }
}

/// Columns are declared call by call, so the grid takes them in only when it is first shown or asked about them.
void zibgrd::prepare()
{
    if (prepared_ && model_->columnCount() == std::ssize(columns_))
        return;
    if (!prepared_ && notOffered_)
        def_sloupce();
    for (size_t index = model_->columnCount(); index < columns_.size(); ++index) {
        GridColumn& column = *columns_[index];
        if (column.field()) {
            const QString name = column.name().isEmpty() ? column.field()->name : column.name();
            column.link_ = synchinit(objectPathOf(*this) << name, column.zib_controlsource(), isEnabled());
            if (column.link_.synch())
                view_->viewport()->setMouseTracking(true);
        }
        model_->addColumn(column);
        layouts_->add(column.designedCharacters(), !column.hidden_, !column.field() || column.field()->isText());
    }
    if (!std::exchange(prepared_, true))
        layouts_->restore();
    layouts_->apply();
}

std::vector<GridColumn*> zibgrd::columns()
{
    prepare();
    std::vector<GridColumn*> all;
    for (const auto& column : columns_)
        all.push_back(column.get());
    return all;
}

std::vector<GridColumn*> zibgrd::shownColumns()
{
    prepare();
    std::vector<GridColumn*> shown;
    for (const int index : layouts_->shown())
        shown.push_back(columns_[index].get());
    return shown;
}

GridColumn* zibgrd::findColumn(const QString& name) const
{
    const auto found = std::ranges::find_if(columns_, [&](const auto& column) {
        return equalsNoCase(column->name(), name) || (column->field() && equalsNoCase(column->field()->name, name));
    });
    return found == columns_.end() ? nullptr : found->get();
}

GridColumn* zibgrd::get_activecolumn()
{
    const std::vector<GridColumn*> shown = shownColumns();
    if (std::ranges::find(shown, activeColumn_) != shown.end())
        return activeColumn_;
    // A mark of the row is not where the user works.
    const auto worked = std::ranges::find_if(shown, [](const GridColumn* column) { return !column->isLeading(); });
    return worked != shown.end() ? *worked : shown.empty() ? nullptr : shown.front();
}

void zibgrd::focusColumn(GridColumn& column)
{
    if (!editors_->commit())
        return;
    activeColumn_ = &column;
    if (zibgrd::of(form_.focusWidget()) != this)
        zibrefresh();
    prepare();
    view_->scrollToColumn(model_->indexOf(column));
    showCurrentCell();
}

bool zibgrd::isShown(const GridColumn& column)
{
    prepare();
    return layouts_->isShown(model_->indexOf(column));
}

int zibgrd::widthOf(const GridColumn& column)
{
    prepare();
    return view_->columnWidth(model_->indexOf(column));
}

void zibgrd::setShown(const GridColumn& column, bool shown)
{
    prepare();
    layouts_->setShown(model_->indexOf(column), shown);
    refresh();
}

ColumnLayout zibgrd::layoutOf(const GridColumn& column)
{
    prepare();
    return layouts_->at(model_->indexOf(column));
}

void zibgrd::setLayout(const GridColumn& column, const ColumnLayout& layout)
{
    prepare();
    layouts_->set(model_->indexOf(column), layout);
    refresh();
}

void zibgrd::setHeaderColour(const QColor& colour)
{
    view_->header().setFill(colour);
}

void zibgrd::defaultLayout()
{
    // Also on a grid that keeps no layout: the user may have hidden or moved its columns in this window.
    prepare();
    layouts_->reset();
    refresh();
}

GridColumn* zibgrd::sortedColumn()
{
    const TagDef* order = list_->order();
    if (!order)
        return nullptr;
    for (GridColumn* column : shownColumns()) {
        if (equalsNoCase(column->tag_, order->name))
            return column;
    }
    // A list that its owner sorts itself, as a search result is by the tag named after the clicked column's field.
    for (GridColumn* column : shownColumns()) {
        if (column->tag_.isEmpty() && column->field() && equalsNoCase(column->field()->name, order->name))
            return column;
    }
    return nullptr;
}

void zibgrd::setrid(const GridColumn& column, bool descending)
{
    if (column.tag_.isEmpty() || !list_->definition().hasTag(column.tag_) || !editors_->commit())
        return;
    endSearch();
    const bool isSorted = list_->order() && equalsNoCase(list_->order()->name, column.tag_);
    if (const auto direction = nextDirection(isSorted ? std::optional(list_->direction()) : std::nullopt, descending))
        list_->setOrder(column.tag_, *direction);
    else
        list_->clearOrder();
    moved();
    setFocus();
}

} // namespace zepir
