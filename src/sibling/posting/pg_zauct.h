#pragma once

#include "platform/core/decimal.h"
#include "platform/table/cursor.h"
#include "platform/widgets/panel.h"

#include <array>
#include <functional>

namespace zepir {
class zibgrd;
class zibcmd;
} // namespace zepir

namespace zepir::sibling {

/// The posting page: the journal document that the posting engine made of the form's document, its header and its
/// lines, edited in the form's buffered `UCT2`/`UCT2R` cursors and stored with the document. The engine knows it by
/// its class name; the page never writes the account totals, the engine does when the document is saved.
class pg_zauct : public Panel {
    Q_OBJECT
public:
    /// `editing` tells whether the form edits its document.
    pg_zauct(Form& form, QWidget* parent, Cursor& uct2, Cursor& uct2r, std::function<bool()> editing);

    /// One row of a line split as the split dialog hands it back.
    struct SplitRow {
        QString md, d, stred, zakazka, aktivita, sklad, text, typZmenyMD, typZmenyD, ico;
        Decimal kcs;
    };
    struct Split {
        bool lRetVal = false;
        Decimal lnPuvKcs;
        std::array<SplitRow, 10> rows;
    };

    /// The split button and the code-list tests of orders, warehouses, kinds of change and company ids are off.
    bool llnedociselniku = false;

    /// The code-list pickers of the grid's cells, by the picker's name ("ucetmd", "ucetd", "stredisko", "zakazka",
    /// "aktivita", "sklad", "tZmenyMD", "tZmenyD", "ICO"): true when the user picked, the pick in `value`. Unset, no
    /// picker opens.
    std::function<bool(const QString& picker, QString& value)> Uctvyb;

    /// The change hook of the lines' accounts, centres and amounts. The totals follow when the document is saved.
    void zapocti_do_uct1(const QString& cOdkud, const Value& nValue, const Value& nPuvValue);
    /// Shows the journal document of the form's document: `id` of `UCT2`, the lines restricted to it.
    void ukaz(int idDenik);
    /// The grid's refresh: while editing, the lines restricted to the header's and the header's total their sum.
    void obnov();
    /// The split button: the split dialog on the current line, and its result as journal lines.
    void rozuct();
    /// Turns a split's result into journal lines: the current line keeps the remainder.
    void prevezmi(const Split& split);

    /// The period list: "00", "01" to "12" named after their months, "13".
    static std::vector<std::pair<QString, QString>> obdobi();
    /// Whether the firm switched on the kinds of change and company ids.
    static bool povolitPap();

    zibgrd& zibgrdradky() const { return *grid_; }
    zibcmd& cmdRozuct() const { return *split_; }

private:
    enum class Kind { Account, Code };
    struct CellCheck {
        QString field;
        QString picker;
        QString table;
        QString tag;
        bool skippable = false;
        QString first, last, title;
    };

    void addHeader();
    void addGrid();
    /// The account check of a debit or credit cell.
    void checkAccount(bool debit);
    void checkCode(const CellCheck& check);
    bool holds(const QString& alias, const QString& field, const QString& value) const;
    bool pick(const QString& picker, QString& value) const;
    void hook(const QString& field, const QString& cOdkud);

    Form& form_;
    Cursor& uct2_;
    Cursor& uct2r_;
    std::function<bool()> editing_;
    zibgrd* grid_ = nullptr;
    zibcmd* split_ = nullptr;
    QString synchpath_ = "Příjemdoskladu";
};

} // namespace zepir::sibling
