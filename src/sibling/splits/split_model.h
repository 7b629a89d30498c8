#pragma once

#include "platform/core/decimal.h"
#include "platform/core/value.h"
#include "platform/expr/expr.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zepir::sibling {

/// The codes that a row of a line split can carry, each checked against its own code list.
enum class CodeKind { Sloupec, Md, D, Stred, Zakazka, Aktivita, Sklad, ZmenaMd, ZmenaD, Ico };
inline constexpr int kCodeKinds = 10;

/// The amounts of a row. The digits name the rate, not its percentage: 5 reduced, 3 third, 22 basic.
enum class Amount {
    ZakladOsv,
    Zaklad0,
    Zaklad5,
    Zaklad3,
    Zaklad22,
    Dan5,
    Dan3,
    Dan22,
    ZakladOsvKc,
    Zaklad0Kc,
    Zaklad5Kc,
    Zaklad3Kc,
    Zaklad22Kc,
    Dan5Kc,
    Dan3Kc,
    Dan22Kc,
    Castka,
    Kcs,
    pCastka,
};
inline constexpr int kAmounts = 19;

/// The CZK counterpart of a VAT amount (`Dan22Kc` for `Dan22`).
Amount czkOf(Amount vatAmount);
bool isVatAmount(Amount amount);
/// The name of the amount, as the rows' arrays and boxes are named after it.
QString nameOf(Amount amount);

/// One line: the source line, a row or the remainders.
struct SplitLine {
    std::array<QString, kCodeKinds> codes;
    QString text;
    std::array<Decimal, kAmounts> amounts;

    QString& code(CodeKind kind) { return codes[size_t(kind)]; }
    const QString& code(CodeKind kind) const { return codes[size_t(kind)]; }
    Decimal& amount(Amount which) { return amounts[size_t(which)]; }
    Decimal amount(Amount which) const { return amounts[size_t(which)]; }
};

/// How a split computes its rows.
enum class SplitStyle {
    TaxRecords, ///< one amount in CZK; the column must be filled
    Accounting, ///< one amount in CZK; both accounts must be filled
    Bank,       ///< an amount in the currency, converted to CZK
    Document,   ///< VAT bases and VAT, summed into the row's amount
    CashDesk,   ///< VAT bases and VAT in the currency, each converted to CZK
};

/// One code column of a split: what it holds, how it is captioned, and which box takes the focus after a pick in it.
struct CodeColumn {
    CodeKind kind;
    QString caption;
    QString label;     ///< the caption's object name
    QString pickFocus; ///< the stem of the box that takes the focus after a pick; empty keeps it where it went
};

/// An amount column: its caption, and whether the user types it.
struct AmountColumn {
    Amount amount;
    QString caption;
    QString label;
    bool typed = false;
    bool remainderShown = true;
    bool thirdRate = false; ///< shown only where the third VAT rate applies
};

/// A line-split dialog as data: everything in which the six differ.
struct SplitLayout {
    QString name;
    QString title;
    SplitStyle style = SplitStyle::Accounting;
    int rows = 10;
    /// Rows handed back in numbered properties (`lcNovMd`, `lcNovMd2` ...) name row 1 without a number; rows in
    /// arrays number every box (`txtNovMd1`).
    bool arrays = false;
    std::vector<CodeColumn> codes;
    /// The text column stands after the amounts.
    bool textLast = false;
    QString sourceCaption = "Z původního řádku:";
    QString rowsCaption = "zaúčtovat na:";
    QString restCaption = "Na původním řádku zůstává:";
    /// The dialog shows the document's currency and rate.
    bool currency = false;
    std::vector<AmountColumn> amounts;
    /// The amounts whose remainders are computed.
    std::vector<Amount> summed;
    /// The codes that must be empty, beside the free-row amounts, for a row to be free.
    std::vector<CodeKind> freeCodes;
    std::vector<Amount> freeAmounts;
    /// The codes that a copy carries; the text goes always.
    std::vector<CodeKind> copied;
    /// The amounts that a copy sets to 0 in its target.
    std::vector<Amount> copyZeroes;
    /// Whether a copy passes over the copied row when it looks for a free one.
    bool copySkipsItself = false;
    /// The stem of the box that takes the focus after a copy.
    QString copyFocus;
    /// The warnings of OK, in the order tested: a row with an amount and this code empty.
    std::vector<std::pair<CodeKind, QString>> required;
    /// The copy button of each row, or "" for a row without one.
    std::function<QString(int row)> copyButton;
    /// The property name of an input code (`lcPuvSklad` or `lcPuvSkl`).
    std::function<QString(CodeKind)> sourceProperty;
};

/// The six line splits.
const SplitLayout& dlgUctdeLayout();
const SplitLayout& dlgUctLayout();
const SplitLayout& dlgUctpapLayout();
const SplitLayout& dlgRadkybanLayout();
const SplitLayout& dlgRadkyuct5Layout();
const SplitLayout& dlgRadkypokLayout();

/// How each kind of code is named and where it is looked up and picked.
struct CodeKindInfo {
    const char* property; ///< `lcPuvZakaz`, `lcNovAkt2`
    const char* array;    ///< `Zakazka`, `MD`
    const char* box;      ///< `txtNovZakaz`, with `txtPuvZakaz` for the source line
    const char* picker;   ///< the hidden button `cmdZakazka`
    const char* table;    ///< the code list and its code field
    const char* field;
    const char* form; ///< the pick form, and the transfer object's start and result fields
    const char* start;
    const char* result;
};
const CodeKindInfo& codeKindInfo(CodeKind kind);

/// The stems of the boxes of each code (`txtNovMd`, with `txtPuvMd` for the source line) and their pickers.
QString boxStem(CodeKind kind);
QString pickerName(CodeKind kind);

/// The column filter that the tax-records column picker applies to the chart: analytic accounts (longer than 3
/// characters without surrounding blanks) of the income/expense flag `pv`, or of any flag when `pv` is empty.
Expr columnFilter(const QString& pv);

/// A line split without its window: the rows, their arithmetic and the rules of copy and OK.
class SplitModel {
public:
    explicit SplitModel(const SplitLayout& layout);

    const SplitLayout& layout() const { return layout_; }

    SplitLine source;      ///< the `Puv` properties
    QString lcPuvPV = "P"; ///< the income/expense flag of a tax-records line, which restricts the column picker
    Decimal lnPuvReal_Kcs; ///< taken from the caller, used by nothing
    QString Mena = "CZK";
    Decimal Kurz = 1;
    /// The firm's accounting currency: a cash-desk amount in it is its own CZK value.
    QString UcetniMena = "CZK";
    /// The conversion to CZK at the dialog's rate; without one an amount counts as CZK.
    std::function<Decimal(Decimal)> toCzk;

    SplitLine& row(int k) { return rows_.at(size_t(k - 1)); }
    const SplitLine& row(int k) const { return rows_.at(size_t(k - 1)); }
    int rowCount() const { return int(rows_.size()); }
    SplitLine rest; ///< the `Zust` remainders

    /// Empties the rows, gives row 1 the source line's codes and text, and computes the remainders.
    void open();
    /// The user changed an amount of row k: the row's computed amounts and then the remainders.
    void vypradek(int k, Amount changed);
    /// Every remainder: the source amount less the column's sum over the rows.
    void vypzustatk();
    bool isFree(int k) const;
    /// Copies row k's codes and text into the first free row; that row, or nothing when none is free.
    std::optional<int> novyradek(int k);
    /// What OK refuses, a warning for each fault in row order; empty when OK passes.
    QStringList okWarnings() const;
    /// Why the rows cannot share the source line out, since together they take more than it holds (bases against its
    /// bases, VAT against its VAT, or amounts against its amount); empty when they can.
    QString excess() const;

    /// Input and output properties by the names that callers use: `lcPuvMd`, `lnPuvKcs`, `lcNovMd2`, `lnNovKcs10`,
    /// `ZustKcs`, `Mena`, `Kurz`. Unknown names give nothing.
    std::optional<Value> property(const QString& name) const;
    bool setProperty(const QString& name, const Value& value);
    /// Element k of an array (`Castka`, `MD`, `Poznamka`, `Dan22Kc`).
    std::optional<Value> element(const QString& array, int k) const;

private:
    QString rowSuffix(int k) const;

    const SplitLayout& layout_;
    std::vector<SplitLine> rows_;
};

} // namespace zepir::sibling
