#pragma once

#include "framework/ui/base/zibdlg.h"

namespace zepir {

struct ExportedReport {
    QString lcnazevsouboru;
    QString lctyp; ///< its extension
    QString lcNazevSestavy;
};

/// Offers to save, mail or open a report that has already been exported.
class dlgrepout : public zibdlg {
public:
    explicit dlgrepout(ExportedReport report);

private:
    void save();
    void send();
    void open();

    ExportedReport report_;
};

} // namespace zepir
