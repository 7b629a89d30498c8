#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

class Cursor;
class zibgrd;

/// Lets the user tick rows of the caller's cursor, whose first field is the logical `Mark`. The marks change in the
/// cursor itself, Storno included; after OK (`lRetVal`) the caller reads them. With `readOnly` the user can only look.
class dlg_vybrec : public dlgwiz {
public:
    dlg_vybrec(Cursor& cursor, bool readOnly);

    zibgrd& grid() const { return *grid_; }

protected:
    /// With `withMain` the second field is the logical of the main row, headed "Hlavní", which one row at most holds.
    dlg_vybrec(const QString& name, Cursor& cursor, bool readOnly, bool withMain);

private:
    void markAll(bool mark);
    void makeMain();

    Cursor& cursor_;
    bool readOnly_;
    zibgrd* grid_ = nullptr;
};

/// The picker with a main row besides the marks.
class dlg_vybrech : public dlg_vybrec {
public:
    dlg_vybrech(Cursor& cursor, bool readOnly);
};

/// "Název_štítku" as "Název štítku": blanks for underscores, the first letter capital and the rest small.
QString pickerHeader(const QString& fieldName);

} // namespace zepir
