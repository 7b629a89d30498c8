#pragma once

#include "platform/expr/expr.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"

#include <QDate>

#include <optional>

namespace zepir::sibling {

/// What the overview's caller asks: which documents of an evidence, from which journal, which of them stay in the
/// result and in which order. The conditions are over the evidence's own fields; the default selects everything.
struct PrehledPozadavek {
    Expr lcPuvPodminka;   ///< the caller's own condition
    Expr lcDlgPodminka;   ///< the dialog's condition; a cost centre is selected through `stred`
    Expr lcDlgPodminka2;  ///< tax records: in place of `lcDlgPodminka` for receivables and payables
    bool llStara = false; ///< read the journal's archive
    int lnTyp = 0;        ///< 4 selects by the journal's case date from `ldOd` to `ldDo`
    QDate ldOd, ldDo;
    bool llSchvaleno = false;
    int lnRuzneRozuct = 1; ///< 1 all, 2 correct, 3 erroneous, 4 zero documents without posting, 5 amount errors
    int lnTrideni = 0;     ///< 1 by document number, 2 by case date, else as found
    bool llNeDD = false;   ///< do not report lines whose accounts the document type does not list
};

/// The columns of the overview's result `vysledek`, and of `vysl_kumul`, which gathers the results of all evidences.
const TableDef& vysledekDefinition();
/// The same for the tax records' overview, over the money journals.
const TableDef& vysledekDeDefinition();

/// The condition with its cost-centre field `stred` renamed to `stredisko`, as the stock movements name it.
Expr renamedCentre(const Expr& condition);

/// The posting overview: for the documents of an evidence it compares each with its journal document and lists every
/// journal line beside it, with the findings. It reads the saved state of the database and writes only its own
/// cursors, which stay open until the caller closes them.
class PostingOverview {
public:
    explicit PostingOverview(Database database = {});

    /// The documents of one evidence (its table's name, in any case) into `vysledek`. True when a document is left.
    bool prehlzauct(const QString& zdrsoub);
    /// Every posting evidence, gathered into `vysl_kumul`, which a run does not clear. True when it holds a row.
    bool prehlzauct_all();
    /// The tax records' overview of one evidence, over the money journals.
    bool prehlzauct_de(const QString& zdrsoub);

    /// The evidences of a run over all of them, in this mode.
    QStringList evidences() const;

    Cursor* vysledek() { return vysledek_ ? &*vysledek_ : nullptr; }
    Cursor* vysl_kumul() { return vysl_kumul_ ? &*vysl_kumul_ : nullptr; }
    void closeResults();

    Database database;
    PrehledPozadavek request;
    bool lzibdanevid = false;
    /// The money journal's VAT columns of receipts and of expenses; an empty one takes in every expected line.
    QString cZibSloupecDphP, cZibSloupecDphV;

private:
    void finish(std::vector<Record>& rows, const TableDef& definition);

    std::optional<Cursor> vysledek_;
    std::optional<Cursor> vysl_kumul_;
};

/// Two findings joined: the second alone when there is no first.
QString prehl_bug(const QString& pcPuvChyba, const QString& pcChyba);

} // namespace zepir::sibling
