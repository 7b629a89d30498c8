#include "framework/ui/grid/grid_column.h"

#include "framework/context/settings.h"
#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/zibgrd.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr int kUsualCharacters = 12;
constexpr int kMostCharacters = 40;
constexpr int kLongestCellText = 400;

} // namespace

GridColumn::GridColumn(zibgrd& grid, QString name, QString caption)
    : grid_(grid), name_(std::move(name)), caption_(std::move(caption)), source_(caption_)
{
}

GridColumn& GridColumn::named(const QString& name)
{
    name_ = name;
    return *this;
}

GridColumn& GridColumn::chars(int characters)
{
    chars_ = characters;
    return *this;
}

GridColumn& GridColumn::mask(const QString& pattern)
{
    mask_ = Mask(pattern);
    return *this;
}

GridColumn& GridColumn::aligned(Qt::Alignment alignment)
{
    alignment_ = alignment;
    return *this;
}

GridColumn& GridColumn::blankZero()
{
    blankZero_ = true;
    return *this;
}

GridColumn& GridColumn::hidden()
{
    hidden_ = true;
    return *this;
}

GridColumn& GridColumn::leading()
{
    leading_ = true;
    return *this;
}

GridColumn& GridColumn::hint(const QString& text)
{
    hint_ = text;
    return *this;
}

GridColumn& GridColumn::sortedBy(AnyTag tag)
{
    tag_ = tag.name.toString();
    return *this;
}

GridColumn& GridColumn::unsorted()
{
    tag_.clear();
    return *this;
}

GridColumn& GridColumn::colour(OfRow<QColor> background)
{
    colour_ = std::move(background);
    return *this;
}

GridColumn& GridColumn::textColour(OfRow<QColor> colour)
{
    textColour_ = std::move(colour);
    return *this;
}

GridColumn& GridColumn::shows(OfRow<Value> compute)
{
    compute_ = std::move(compute);
    field_.reset();
    mask_ = {};
    tag_.clear();
    return *this;
}

GridColumn& GridColumn::picture(OfRow<QString> iconCode)
{
    picture_ = std::move(iconCode);
    return *this;
}

GridColumn& GridColumn::drawing(OfRow<QIcon> draw)
{
    drawing_ = std::move(draw);
    return *this;
}

GridColumn& GridColumn::onClick(std::function<void()> action)
{
    onClick_ = std::move(action);
    return *this;
}

GridColumn& GridColumn::tickable(std::function<void()> changed)
{
    tickable_ = true;
    onTick_ = std::move(changed);
    return *this;
}

zibtxt& GridColumn::editor()
{
    if (!editor_)
        editor_ = &grid_.editors_->add(*this, mask_);
    return *editor_;
}

bool GridColumn::isEditedBy(const Control& control) const
{
    return editor_ && static_cast<const Control*>(editor_) == &control;
}

Value GridColumn::valueOf(const Record& row) const
{
    return compute_ ? compute_(row) : row.value(field_->name);
}

int GridColumn::decimals() const
{
    if (!mask_.isEmpty())
        return mask_.decimals();
    return field_ ? field_->decimals : -1;
}

QString GridColumn::textOf(const Value& value) const
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->left(kLongestCellText).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    if (!isNumeric(typeOf(value)))
        return typeOf(value) == ValueType::Bytes ? QString() : toDisplay(value);
    if (blankZero_ && isEmpty(value))
        return {};
    const bool grouped = uziconfig.lZibTisice();
    if (mask_.isEmpty()) {
        // A number of no mask of its own is grouped too, with its field's places; a computed one keeps all its places,
        // since cutting them off would show another amount.
        return grouped ? as<Decimal>(value).toGrouped(decimals()) : toDisplay(value, decimals());
    }
    return (grouped ? mask_ : mask_.withoutGroups()).format(as<Decimal>(value));
}

int GridColumn::designedCharacters() const
{
    if (chars_ > 0)
        return chars_;
    if (!field_)
        return mask_.isEmpty() ? kUsualCharacters : mask_.length();
    switch (field_->type) {
    case FieldType::Logical:
        return 2;
    case FieldType::Integer:
    case FieldType::Date:
        return 10;
    case FieldType::DateTime:
        return 18;
    case FieldType::Memo:
    case FieldType::General:
        return kMostCharacters;
    default:
        // Capitals are wider than digits, which a short code has no room to make up for.
        return std::min(std::max(field_->width, mask_.length()) + int(field_->isText()), kMostCharacters);
    }
}

} // namespace zepir
