#pragma once

#include "platform/core/decimal.h"
#include "sibling/posting/posting_page.h"

#include <array>
#include <functional>

namespace zepir::sibling {

/// The posting page: the journal document that the posting engine made of the form's document, its header and its
/// lines, edited in the form's buffered `UCT2`/`UCT2R` cursors and stored with the document. The page never writes the
/// account totals, the engine does when the document is saved.
class pg_zauct : public PostingPage {
    Q_OBJECT
public:
    /// `editing` tells whether the form edits its document.
    pg_zauct(Form& form, QWidget* parent, Cursor& uct2, Cursor& uct2r, std::function<bool()> editing);

    void ukaz(int idDenik) override;
    /// The grid's refresh: while editing, the lines restricted to the header's and the header's total their sum.
    void obnov() override;
    /// The split button: the split dialog on the current line, and its result as journal lines; the current line
    /// keeps the remainder.
    void rozuct();

    /// The period list: "00", "01" to "12" named after their months, "13".
    static std::vector<std::pair<QString, QString>> obdobi();

private:
    void addHeader();
    void addGrid();
    /// The account check of a debit or credit cell.
    void checkAccount(bool debit);
};

} // namespace zepir::sibling
