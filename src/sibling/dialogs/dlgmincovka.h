#pragma once

#include "framework/app/captured_field.h"
#include "framework/context/pub.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/dialogs/tool_windows.h"
#include "platform/table/cursor.h"

#include <array>

namespace zepir::sibling {

/// What the cash count hands to its print options and to the report "Mincovka".
namespace publics {
inline constexpr Public<bool> lZibTiskUcet{"lZibTiskUcet"};
inline constexpr Public<QString> cZibBankUct{"cZibBankUct"};
inline constexpr Public<bool> lZibTiskDatum{"lZibTiskDatum"};
inline constexpr Public<QDate> dZibMincDatum{"dZibMincDatum"};
inline constexpr Public<QString> cMenaDH{"cMenaDH"};
} // namespace publics

/// A banknote or coin of the cash count.
struct Denomination {
    Decimal hodnota;
    bool banknote;
    bool inKoruny; ///< counted also in CZK, which has no smaller notes and no haléře
};
inline constexpr int pocradku = 22;
const std::array<Denomination, pocradku>& denominations();

/// The print cursor `mincovka` of the counts: a row per denomination that the currency has.
Cursor mincovkaCursor(const std::array<int, pocradku>& counts, bool koruny);

/// The cash count of F6: pieces of each note and coin, their amounts and totals. "Zápis" writes the total into the
/// field that had the focus; "Tisk" prints a count sheet.
class dlgmincovka : public zibdlg {
public:
    explicit dlgmincovka(CapturedField target = {});

    /// The totals of row 23: the pieces and the amount.
    std::pair<int, Decimal> soucet() const;

protected:
    bool accept() override;

private:
    bool isKoruny() const;
    void currencyChanged();
    void write();

    CapturedField target_;
    Cursor cKurzy;
    QString txtMena;
    std::array<int, pocradku> counts_{};
};

/// The options of the count sheet: whether the cash desk's name and a date are printed, and which. They travel in the
/// public values.
class dlg_tiskminc : public dlgwiz {
public:
    dlg_tiskminc();

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    Cursor cPokladny;
    bool tiskUcet_ = false;
    QString bankUct_;
    bool tiskDatum_ = false;
    QDate mincDatum_;
};

} // namespace zepir::sibling
