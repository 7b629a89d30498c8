#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/agenda/setenvironment.h"
#include "sibling/accounting/zibstavy.h"
#include "sibling/documents/books_check.h"
#include "sibling/documents/document_definition.h"
#include "sibling/documents/zibkurzor.h"
#include "sibling/posting/pg_zauct.h"
#include "sibling/posting/pg_zauctde.h"

#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zepir {
class zibkurz;
}

namespace zepir::sibling {

class cmbdd;
class txtsparvariab;
class uctvyb;
class PaidDocuments;
class ImportBooks;
class zibzakazka;

/// A header-and-lines agenda of a posted evidence: the list, the header's card and the page of its lines, which
/// follow the header through `Setenvironment`. It guards the documents that a locked VAT return lists.
class DocumentForm : public frmhlav {
public:
    explicit DocumentForm(const DocumentDefinition& definition);
    ~DocumentForm() override;

    /// The current document is listed in a locked VAT return.
    bool dokladzamcendph = false;
    /// The tax-records state of the applied amount: -2 not to be evaluated, -1 to be, 0 correctable, 1 not.
    int lnlzeuplatnituct9 = -2;
    bool lZibDanEvid = false;

    bool ValidDatumuProDPH(const QString& caption = {});
    /// An empty type takes the document's own.
    bool lZeExDPH(const QString& ex = {}, const QString& caption = {});
    /// Before an edit: freezes the VAT fields of a document in a locked return and tells the user. Never refuses.
    bool lPravoDPH(const QString& caption = {});
    void ROUdajeDPH(bool pRO, bool pEet = false);
    /// Where a control that releases the lock would be shown.
    void PrvekOdblokDPH(bool /*shown*/) {}
    /// 0 asks about the current document.
    bool lJeVpriznaniDPH(int id = 0, bool jenExistence = false) const;
    /// Evaluates the tax-records state over the visible rows of `lines` (their `kcs`) and the applied `realKcs`.
    int LzeUplatnitUct9(const Rows& lines, const Decimal& realKcs);

    bool pridejh() override;
    bool zmena() override;
    bool uloz(bool lBezValidace = false) override;
    void vratit() override;
    bool vymazh(bool llDefault = false) override;

    /// The working copy of the lines, on forms whose lines are edited in one: the invoices.
    zibkurzor* kurzor() const { return kurzor_.get(); }

    Cursor& header() const { return header_; }
    /// The series box, where the document has a series.
    cmbdd* seriesBox() const { return series_.get(); }
    /// The keeper of the balance of the cash desk or bank account, on cash and bank documents.
    zibstavy* balances() const { return balances_.get(); }
    /// The order-number field, on invoices.
    zibzakazka* orderField() const { return order_.get(); }
    /// The variable-symbol box of the lines that pay documents: on cash and bank documents.
    txtsparvariab* variableSymbol() const { return variableSymbol_.get(); }
    /// The balance that the desk or account has with the document as it is typed.
    Decimal shownBalance() const { return shownBalance_; }
    Cursor& lines() const { return lines_; }
    /// Null without a posting page of double-entry books.
    pg_zauct* zauctPage() const { return dynamic_cast<pg_zauct*>(postingPage_); }
    /// Null without a posting page of tax records.
    MoneyPostingPage* moneyPage() const { return dynamic_cast<MoneyPostingPage*>(postingPage_); }
    /// The document's amount, which the tax records' posting page shows beside its entry.
    Decimal CelkDoklad() const;

protected:
    bool KeyPress(QKeyCombination key) override;
    void pohyb() override;
    void pg_zauct_acti_postset() override;
    bool validace() override;
    void Init() override;
    void filterChanged() override;
    void tisk() override;
    /// Takes the number of a new document from its series' counter, and refuses a duplicate in the series.
    bool faze2_cisl() override;
    bool copydok() override;
    /// A copy of a document has an id of its own and is linked to nothing yet.
    void copyWholeDocuments();
    /// Adds to the copy that the form edits the stored lines of the document `original`, each with an id of its own.
    void copyLinesOf(int original);
    /// Takes the rows of the documents that the lines pay, before the transaction begins.
    bool faze1_test() override;
    void faze3_save() override;
    /// Refuses what the books check names of the rows as the save has written them, beyond what it named before.
    void checkWritten() override;
    /// A deleted document takes its lines with it, and gives the documents that they paid their debt back.
    void vymazpod() override;
    bool lockForDeletion() override;
    /// A cash document moves some money, and an expense beyond what its desk holds is asked about.
    bool cashMayBeSaved();
    /// Inside the save's transaction: stops the save, which then tells the user `text` in a box of its own, as the
    /// check before the save would.
    void refuse(const QString& text);
    /// A new document is in the firm's currency and dated on the working date.
    void pridef() override;

    const DocumentDefinition& definition_;
    Cursor& header_;
    Cursor& lines_;
    Panel* linePage_ = nullptr;
    zibgrd* lineGrid_ = nullptr;
    /// The box of each field of the lines, in the grid.
    std::map<QString, zibtxt*> lineEditors_;
    std::map<QString, zibtxt*> numberBoxes_;

private:
    class Pages;

    void addCard();
    void addOrderField(Panel& column);
    /// The currency and its rate, on the documents that keep them in the picker of rates.
    void addRatePicker(Panel& column);
    /// The day whose rate a document in a foreign currency takes.
    QDate documentDay() const;
    void addLines();
    void addVariableSymbol();
    /// The posting tab, with the posting page of the firm's books and its pickers.
    void addPosting();
    /// The tax records' page: of the cash book or the expected journal, as the tab's lines are.
    PostingPage* addMoneyPage(Panel& page);
    void toCopy();
    /// Puts the lines back, with their changes when `transfer`; false after telling the user why it cannot.
    bool toTable(bool transfer);
    bool isVatFrozen(const QString& control) const;
    /// An invoice's bank account typed by its code becomes the ledger account that names it.
    void bankAccountFromCode();

    /// A cash document of the series gets its desk, side and currency.
    void fillDeskOf(const QString& series);
    bool isCash() const;
    /// The table whose kind of documents the form shows: an archive's documents are kept as those of the table that
    /// they were marked old in.
    QString evidence() const;
    /// A statement's lines as they are now: those in the form's edit when the form holds them.
    Rows statementLines(const Record& statement) const;
    /// The table that holds the stored lines of the document in front: the form's own, or the live statements' for a
    /// statement that was marked old.
    const TableDef& storedLines() const;
    /// A variable symbol of digits only stands; another is told of.
    Verdict symbolVerdict(const QString& symbol);
    /// An invoice that the law refuses without its buyer is not saved, and one without lines or partner only when
    /// the user says so.
    bool invoiceMayBeSaved();
    /// Why the document cannot be saved without a date, or empty.
    QString dateFault() const;
    /// Tells the user of a taxable supply in another year than the accounting case, and asks whether a case outside
    /// the firm's year is to be saved.
    bool mayBeSavedInItsYear();
    /// Why the document cannot be kept on its desk or account, or empty.
    QString deskFault() const;
    /// The desks whose documents this form keeps: those of a foreign currency, or the others.
    std::vector<Record> desksOfForm() const;
    /// A desk of this form's currency numbers the series, and none of another currency does.
    bool numbersOwnDesk(const QString& series) const;
    /// The rate of the document's currency on its day, from the firm's list; a currency without one keeps its rate.
    void rateFromList();
    void carryRegisterAccount();
    /// The keeper's call for this document: with `write` it stores the new balance.
    /// The balance with the document as it is now, or without it when it is being deleted; written when told.
    Decimal balanceWith(bool write, bool removing = false);
    /// What each stored document of the form brings to its desk or account, by the document's id.
    std::map<int, std::pair<QString, zibstavy::Movement>> storedMovements() const;
    /// Runs `write`, which adds and deletes documents other than through the form, inside its transaction, and moves
    /// the desks and accounts by what it brought and took.
    void keepBalancesThrough(const std::function<void()>& write);
    /// Has the form's imports keep the books whole for the documents they bring or take: the balances of their desks
    /// and accounts, what their lines paid, and the totals of the accounts their journal entries post to.
    void keepBooksOfImports();
    void showBalance();
    /// Moves the date of supply and the due date of the document in its edit with a changed date of issue.
    void followIssueDate();
    /// Dates a new document on the working date.
    void proposeDates();
    /// Puts a new document into its desk's series or the first series of its own kind that the user may use, with
    /// that series' number.
    void proposeSeries();
    /// Why the document cannot be saved without its series, or empty.
    QString seriesFault() const;
    /// What the books check asks the save of: this document and its journal entries.
    BooksScope booksScope() const;
    /// A due date before the issue is saved only when the user says so.
    bool dueDateMayStand();

    std::unique_ptr<zibkurzor> kurzor_;
    std::unique_ptr<cmbdd> series_;
    std::unique_ptr<zibstavy> balances_;
    std::unique_ptr<PaidDocuments> paid_;
    /// What stopped the last save from inside its transaction.
    QString refusal_;
    /// What the books check named as the save's transaction began.
    QStringList booksBefore_;
    /// What the form's imports keep of the books.
    std::unique_ptr<ImportBooks> importBooks_;
    /// Owned by its panel.
    zibkurz* rate_ = nullptr;
    std::unique_ptr<zibzakazka> order_;
    std::unique_ptr<txtsparvariab> variableSymbol_;
    Decimal shownBalance_;
    PostingPage* postingPage_ = nullptr;
    std::unique_ptr<uctvyb> pickers_;
    int shownJournal_ = -1;
    VatControls vat_;
    bool roDph_ = false;
    int linkedTo_ = -1;
    QDate issuedWas_;
};

/// Registers a form for each declaration but the stock documents, which have forms of their own.
void registerDocumentForms();

} // namespace zepir::sibling
