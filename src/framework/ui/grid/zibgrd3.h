#pragma once

#include "framework/ui/grid/zibgrd.h"

namespace zepir {

/// The colour that marks the header of the sorted column over a container of `colour` (0xBBGGRR, as the older
/// forms give it): darker by a third, its red part only by a quarter when the order is descending.
QColor vybbackcolor(int colour, bool descending);
QColor vybbackcolor(const QColor& colour, bool descending);

/// The plain read-only table of the dialogs. It differs from the agenda's list in what the older dialogs expect:
/// the headers do not sort by themselves, the form sorts with `setrid`, and the sorted column shows by its header's
/// background. Rows are read by key like those of any list, so another station's save never makes it lose its row.
///
///     zibgrd3& grid = addGrid3(body(), attachments, "grdPrilohy");
///     grid.column("Název", ATTACHMENTS::nazev).hint("Název souboru.");
class zibgrd3 : public zibgrd {
public:
    zibgrd3(Form& form, Cursor& cursor, const QString& name);

    /// Lets the columns' editors take input.
    zibgrd3& editable(bool editable = true);
    bool isReadOnly() const { return readOnly_; }

    /// Orders the cursor by `tag` and marks `column` (its name or its field's). Asking again for the present order,
    /// ascending, removes it; an empty tag removes it as well. Then the form's move hook runs.
    void setrid(const QString& column, const QString& tag, bool descending = false);

private:
    void colourHeaders();

    bool readOnly_ = true;
};

zibgrd3& addGrid3(Panel& panel, Cursor& cursor, const QString& name);

} // namespace zepir
