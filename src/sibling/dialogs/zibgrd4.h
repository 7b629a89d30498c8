#pragma once

#include "framework/ui/grid/zibgrd.h"

#include <map>

namespace zepir::sibling {

/// How the lookup list of a form colours its rows: the text, the background, and the background of single columns
/// (counted from 1). A rule that is not set, or an invalid colour, leaves the grid's own. A column may also keep a
/// text colour of its own whatever the row's (an invalid one is the plain text), or show a value computed from the
/// row in place of its field, and then it is shown.
struct LookupColours {
    OfRow<QColor> text;
    OfRow<QColor> background;
    std::map<int, OfRow<QColor>> columns;
    std::map<int, OfRow<QColor>> columnText;
    std::map<int, OfRow<Value>> computed;
};

/// The rules of the form of that name (in any case) over its main table; none for a form that has no rules. A rule
/// reads only fields that the table has: without `pobocka` there is no branch tint.
LookupColours lookupColours(const QString& formName, const TableDef& table);

/// Makes a grid the lookup list's `zibgrd4` of a form: its layout is kept under "ped_" and the form's name in either
/// mode, hidden columns can be added back, and its rows are coloured by the form's rules (`init_grid`). Call it once
/// the columns exist.
void zibgrd4(zibgrd& grid, const QString& formName);

} // namespace zepir::sibling
