#pragma once

#include "framework/data/criteria_dialog.h"

namespace zepir {

/// The criteria of a stock-card list: every captioned field but the price levels, and the filter that the list had
/// when the model was made.
class vyber4 : public vyber {
public:
    /// `PuvFilter` is the list's filter at this moment; the caller may replace it.
    explicit vyber4(const TableDef& table, Expr PuvFilter = {});

    Expr PuvFilter;
};

/// "Zadejte kritéria pro výběr:" over a `vyber4`: one row a criterion, in one column or two halves as the main window's
/// height allows. A text starting with "*" is looked for inside the field, any other text at its start; a number's
/// empty upper bound is open, as in the classic filter.
class dlgvyber4 : public CriteriaDialog {
public:
    explicit dlgvyber4(vyber4& model);

    /// Shows the dialog. After "Vyber" or "Inverze" `FiltrH` holds the whole filter to apply, the starting filter
    /// included, and `cUserFilter` the user's own part; false when the user left the filter as it was.
    bool vyber();

    Expr FiltrH;
    Expr cUserFilter;

protected:
    Expr conditionOf(const Criterion& criterion) const override;
    bool admits(const Expr& filter) const override;
    bool opensWithoutCriteria() const override { return true; }
    void aboutToShow() override;

private:
    vyber4& model_;
};

/// One column while 22 pixels a row, with three more, fit into the main window's height less 30; else two halves.
CriteriaLayout stockCardFilterLayout(int criteria, int mainWindowHeight);

} // namespace zepir
