#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

/// "Výběr polí": the user ticks rows of the caller's cursor, which holds the ticks after OK and is as before after
/// Storno.
class frmvybflds : public zibdlg {
public:
    /// With a column of table names the cursor needs the tags `pole` and `tabulka`, and the user can sort by them.
    frmvybflds(Cursor& cursor, const QString& lccaptfield, const QString& lcselfield, const QString& lctablefield = {});
    ~frmvybflds() override;

protected:
    void cancelled() override;

private:
    void row_change_state();

    Cursor& cursor_;
    QString lcselfield_;
    QString lnoldorder_;
    Direction oldDirection_;
    std::vector<Record> rowsBefore_;
};

} // namespace zepir
