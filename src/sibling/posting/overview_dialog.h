#pragma once

#include "framework/ui/base/zibdlg.h"
#include "platform/core/decimal.h"

#include <QDate>

namespace zepir::sibling {

/// "Přehled zaúčtování": what the overview is to select, and of which evidence, before it prints. OK prints the
/// overview, or says that no document is left.
class DLG_AUTO1 : public zibdlg {
public:
    /// `all`: every posting evidence, else the one chosen here.
    explicit DLG_AUTO1(bool all);

    QString lcEvidence;
    bool llObdobi = false; ///< only journal documents whose case date lies in the period
    QDate ldOd, ldDo;
    bool llSchvaleno = false;
    int lnRuzneRozuct = 1;
    int lnTrideni = 1;
    bool llNeDD = false;
    QString lcStred;
    Decimal lnRozdil; ///< the tolerance when only differing amounts are asked for

protected:
    bool accept() override;

private:
    bool all_;
};

/// The menu actions `all_pr` and `all_pr_all`, and the reports' preparation.
void registerPostingOverview();

} // namespace zepir::sibling
