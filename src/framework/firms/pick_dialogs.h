#pragma once

#include "framework/firms/firm_list.h"
#include "framework/ui/base/zibdlg.h"
#include "platform/table/cursor.h"

namespace zepir {

/// Lets the user mark the practices to upgrade. When it is run again the marks are still there.
class dlg_upgrall : public zibpdlg {
public:
    explicit dlg_upgrall(FirmList firms);

    std::vector<Firm> marked() const;

private:
    FirmList firms_;
    Cursor curfirmy;
};

/// Lets the user pick one practice of the firm list.
class dlgselectfirm : public zibpdlg {
public:
    explicit dlgselectfirm(FirmList firms);

    QString lcSelectedFirm; ///< the path of its database
    QString lcNazev;
    QString lcDetails; ///< "(2026.2, 1)": data version and variant

private:
    bool accept() override;

    FirmList firms_;
    Cursor curfirmy;
};

/// Lets the user pick one of the phrase dictionaries, rows with `id` and `nazev`, starting on the one in use.
/// Gives its id, or -1.
int dlgvs(const Rows& slonaz);

} // namespace zepir
