#pragma once

#include "sibling/splits/split_dialog.h"

namespace zepir::sibling {

/// "Rozúčtování řádku" of a tax-records journal line: ten rows of column, cost centre, order, activity, text and
/// amount.
class dlg_uctde : public SplitDialog {
public:
    dlg_uctde() : SplitDialog(dlgUctdeLayout()) {}
};

/// "Rozúčtování řádku" of an accounting journal line: ten rows of accounts, codes, text and amount.
class dlg_uct : public SplitDialog {
public:
    dlg_uct() : SplitDialog(dlgUctLayout()) {}
};

/// dlg_uct with the kinds of change of both sides and the company id.
class dlg_uctpap : public SplitDialog {
public:
    dlg_uctpap() : SplitDialog(dlgUctpapLayout()) {}
};

/// "Rozepsání řádku" of a bank statement: ten rows with an amount in the statement's currency and its CZK value.
class dlg_radkyban : public SplitDialog {
public:
    dlg_radkyban() : SplitDialog(dlgRadkybanLayout()) {}
};

/// "Rozepsání řádku" of a general accounting document: five rows with their VAT bases and VAT.
class dlg_radkyuct5 : public SplitDialog {
public:
    dlg_radkyuct5() : SplitDialog(dlgRadkyuct5Layout()) {}
};

/// "Rozepsání řádku" of a cash document: five rows with their VAT breakdown in the currency and in CZK, at the rates
/// of the VAT date.
class dlg_radkypok : public SplitDialog {
public:
    explicit dlg_radkypok(QDate dDatumDPH = {}) : SplitDialog(dlgRadkypokLayout(), dDatumDPH) {}
};

} // namespace zepir::sibling
