#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "tables/znackyw.h"

namespace zepir {

/// The marks of the dental chart, shared by the practices of the data source: what each describes, writes into the
/// record and records as a procedure. Marks are never added or deleted here.
class frmZnackyw : public frmhlav {
public:
    frmZnackyw();

    void tisk() override;

private:
    bool validace() override;
    void pickProcedure(Field<ZNACKYW, QString> field, const QString& start);

    CursorOf<ZNACKYW>& znacky_;
};

} // namespace zepir
