#pragma once

#include "platform/table/cursor.h"

#include <QString>

namespace zepir {
class Control;
class frmapp;
} // namespace zepir

namespace zepir::sibling {

/// The pickers of the posting pages' cells: each opens its code list with the cell's text, waits until the list is
/// closed and writes a picked code into the cell. The form's table and the grid's come back to the rows on which the
/// pick began, whatever the form's reactivation did meanwhile.
class uctvyb {
public:
    /// `form` is the form that hosts the page; `grid` the table of the grid whose cells pick, when it is not the
    /// form's current one.
    explicit uctvyb(frmapp* form = nullptr, Cursor* grid = nullptr) : form_(form), grid_(grid) {}

    void ucetmd(Control& box);
    void ucetd(Control& box);
    void zakazka(Control& box);
    void stredisko(Control& box);
    void sklad(Control& box);
    void aktivita(Control& box);
    /// The book column: analytic accounts, of the document's income or expense type when it has one.
    void sloupec(Control& box, const QString& pv);
    /// The kind of change of the debit side, or of the credit side.
    void tzmeny(Control& box, bool debit);
    void ico(Control& box);

    /// The picker of that name, as a posting page's cells call it: "ucetmd", "ucetd", "zakazka", "stredisko",
    /// "sklad", "aktivita", "sloupec" (limited to `pv`), "tZmenyMD", "tZmenyD" and "ICO". False for another name.
    bool vyber(const QString& picker, Control& box, const QString& pv = {});

private:
    void pick(Control& box, const QString& list, const QString& input, const QString& output,
              const QString& filter = {}, const QString& mode = {});

    frmapp* form_;
    Cursor* grid_;
};

} // namespace zepir::sibling
