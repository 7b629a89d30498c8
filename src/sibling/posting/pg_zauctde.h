#pragma once

#include "platform/core/decimal.h"
#include "sibling/posting/posting_page.h"

#include <array>
#include <functional>
#include <optional>

namespace zepir::sibling {

/// What a tax-records posting page takes of the form that places it.
struct MoneyPageHost {
    /// Whether the form edits its document.
    std::function<bool()> editing;
    /// The copy of the columns list ("UctOsn2", on the cash-book page "UctOsn1") that names the lines' columns, and
    /// in which a column must stand after its picker.
    Cursor* columnNames = nullptr;
    /// The cash-book lines that paid the document and the copy of the columns list that names theirs ("UctOsn1"); the
    /// cash-book page has none.
    Cursor* payments = nullptr;
    Cursor* paymentColumnNames = nullptr;
    /// The form's `CelkDoklad`, the document's amount; unbound on the cash-book page.
    Binding celkDoklad;
    /// The form's main table, whose `starde` marks a document taken over from an older period.
    const Cursor* mainTable = nullptr;
    /// The form's `lnLzeUplatnitUct9`, evaluated first when it is -1: 0 while the claimed amounts may be corrected.
    std::function<int()> lnLzeUplatnitUct9;
};

/// The tax records' posting pages: the entry of the form's document in the expected journal (`UCT9`/`UCT9R`) or in
/// the cash book (`UCT8`/`UCT8R`), its header, its lines and their totals, edited in the form's buffered cursors and
/// stored with the document. The engine brings the column totals up to date when the document is saved.
class MoneyPostingPage : public PostingPage {
public:
    enum class Kind {
        Expected, ///< the expected journal, with claimed amounts, payments and the older-period rule
        Cash,     ///< the cash book
        Copy,     ///< the expected journal without change notifications and the older-period rule
    };

    /// The alias of the form's main table, remembered on the expected-journal page.
    QString iniselali;

    /// Also the payments of the document.
    void ukaz(int idDenik) override;
    /// The lines grid's refresh: while editing, the header's totals from the lines.
    void obnov() override;
    /// The split button: `dlg_uctde` on the current line, and its result as lines; the current line keeps the
    /// remainder and its claimed amount, the new lines claim nothing.
    void rozuct();

    /// The document was taken over from an older period: its main table's `starde`.
    bool isTakenOver() const;
    /// Whether the current line's cells take no input, and whether its claimed amount does.
    bool isLineLocked() const;
    bool isClaimLocked() const;

    Kind kind() const { return kind_; }
    /// The amount that the lines still wait for; the expected-journal pages only.
    const Decimal& ceka() const { return ceka_; }
    /// Null on the cash-book page.
    zibgrd* zibgrdradky8() const { return payments_; }

protected:
    MoneyPostingPage(Form& form, QWidget* parent, Cursor& header, Cursor& lines, MoneyPageHost host, Kind kind);

private:
    bool expected() const { return kind_ != Kind::Cash; }
    bool notifies() const { return kind_ != Kind::Copy; }
    void addHeader();
    void addLines();
    void addPayments();
    /// The column check of the "Sloupec" cell: false when the column was emptied.
    bool checkColumn();
    /// A column of a copy of the columns list, and its name.
    static std::optional<Record> columnOf(Cursor* names, const QString& code);
    static QString columnName(Cursor* names, const QString& code);

    MoneyPageHost host_;
    Kind kind_;
    zibgrd* payments_ = nullptr;
    Decimal ceka_;
};

/// The expected-journal page of receivables and payables.
class pg_zauctde : public MoneyPostingPage {
    Q_OBJECT
public:
    pg_zauctde(Form& form, QWidget* parent, Cursor& uct9, Cursor& uct9r, MoneyPageHost host)
        : MoneyPostingPage(form, parent, uct9, uct9r, std::move(host), Kind::Expected)
    {
    }
};

/// The cash-book page of cash, bank, offset and general documents.
class pg_zauctpd : public MoneyPostingPage {
    Q_OBJECT
public:
    pg_zauctpd(Form& form, QWidget* parent, Cursor& uct8, Cursor& uct8r, MoneyPageHost host)
        : MoneyPostingPage(form, parent, uct8, uct8r, std::move(host), Kind::Cash)
    {
    }
};

/// The reduced expected-journal page.
class pg_zauctdekopie : public MoneyPostingPage {
    Q_OBJECT
public:
    pg_zauctdekopie(Form& form, QWidget* parent, Cursor& uct9, Cursor& uct9r, MoneyPageHost host)
        : MoneyPostingPage(form, parent, uct9, uct9r, std::move(host), Kind::Copy)
    {
    }
};

} // namespace zepir::sibling
