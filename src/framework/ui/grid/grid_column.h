#pragma once

#include "framework/ui/kody/control_links.h"
#include "platform/core/mask.h"
#include "platform/table/record.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

namespace zepir {

class zibgrd;
class zibtxt;

template <class T>
using OfRow = std::function<T(const Record&)>;

/// Where a column stands and how it looks; the part of it that the user can change.
struct ColumnLayout {
    int position = 0; ///< from 1, hidden columns included
    int width = 0;    ///< in pixels, at the application's own font size
    bool visible = true;

    bool operator==(const ColumnLayout&) const = default;
};

/// One column of a `zibgrd`. Caption, width, mask and sorting come from the catalogue unless the chained calls say
/// more.
class GridColumn {
public:
    GridColumn& named(const QString& name);
    /// The width in characters.
    GridColumn& chars(int characters);
    GridColumn& mask(const QString& pattern);
    GridColumn& aligned(Qt::Alignment alignment);
    /// Shows nothing in place of a zero.
    GridColumn& blankZero();
    /// Starts hidden; the user can add it from the header's menu.
    GridColumn& hidden();
    /// Stands before the columns declared earlier, as a mark of the row does.
    GridColumn& leading();
    GridColumn& hint(const QString& text);
    GridColumn& sortedBy(AnyTag tag);
    GridColumn& unsorted();
    /// The cell's background; an invalid colour leaves the row's.
    GridColumn& colour(OfRow<QColor> background);
    /// The cell's text colour in place of the row's; an invalid colour is the grid's plain text colour.
    GridColumn& textColour(OfRow<QColor> colour);
    /// Shows a value computed from the row in place of its field's, unsorted and without the field's mask.
    GridColumn& shows(OfRow<Value> compute);
    /// A picture by its code in the icon table; an empty code shows none.
    GridColumn& picture(OfRow<QString> iconCode);
    /// A picture that the row draws itself.
    GridColumn& drawing(OfRow<QIcon> draw);
    /// Runs after a click on a cell has made its row current.
    GridColumn& onClick(std::function<void()> action);

    /// Lets the user turn a logical field over with a click or the space bar; `changed` runs afterwards.
    GridColumn& tickable(std::function<void()> changed = {});
    /// Makes the column editable. The box appears in the current cell, and takes checks and a picker like any other.
    zibtxt& editor();

    const QString& name() const { return name_; }
    const QString& caption() const { return caption_; }
    /// Null for a computed column.
    const FieldDef* field() const { return field_ ? &*field_ : nullptr; }
    /// "alias.field", or the caption of a computed column.
    const QString& zib_controlsource() const { return source_; }
    /// The tag that a click on the header sorts by; empty when there is none.
    const QString& zib_sort_tag() const { return tag_; }
    const Mask& inputMask() const { return mask_; }
    Qt::Alignment alignment() const { return alignment_; }
    bool showsPicture() const { return bool(picture_); }
    bool isEditable() const { return editor_ || tickable_; }
    /// Whether the control is this column's editor.
    bool isEditedBy(const Control& control) const;
    bool isLeading() const { return leading_; }

    Value valueOf(const Record& row) const;
    QString textOf(const Value& value) const;
    /// The places that a number is shown with; -1 for as many as it has.
    int decimals() const;
    /// The declared width.
    int designedCharacters() const;

private:
    friend class CellEditors;
    friend class GridModel;
    friend class zibgrd;

    GridColumn(zibgrd& grid, QString name, QString caption);

    zibgrd& grid_;
    QString name_;
    QString caption_;
    QString source_;
    QString tag_;
    QString hint_;
    std::optional<FieldDef> field_;
    Mask mask_;
    Qt::Alignment alignment_;
    int chars_ = 0;
    bool blankZero_ = false;
    bool hidden_ = false;
    bool leading_ = false;
    bool tickable_ = false;
    OfRow<Value> compute_;
    OfRow<QColor> colour_;
    OfRow<QColor> textColour_;
    OfRow<QString> picture_;
    OfRow<QIcon> drawing_;
    std::function<void()> onClick_;
    std::function<void()> onTick_;
    zibtxt* editor_ = nullptr;
    SynchLink link_;
};

} // namespace zepir
