#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// Tells of the cursor's current record: its numbers and its table, who made and changed it, and its logged changes.
class dlgrecinfo : public dlgwiz {
public:
    /// `lcLastForm` is the name of the form that shows the record.
    dlgrecinfo(const Cursor& cursor, const QString& lcLastForm);
};

} // namespace zepir
