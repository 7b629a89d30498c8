#pragma once

#include "sibling/documents/paid_documents.h"
#include "sibling/transfer/agenda_transfer.h"

#include <QSet>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zepir::sibling {

/// What an import of documents keeps of the books, in the import's transaction: the documents that the lines of those
/// it brings or takes pay, the payments of those it replaces, and the totals of the accounts (in the tax records the
/// columns) that their journal entries post to. A receivable or payable comes with this firm's payments, never with
/// those of the firm that wrote the folder: one that replaces a paid document takes over its payments, or the import
/// is refused as an edit of it would be; one that replaces none comes unpaid.
class ImportBooks {
public:
    /// For the documents of `header` with lines `lines`, which the import compares by `keyFields`. The journal entries
    /// of an `archive` lie in the archive journal, which no totals count.
    ImportBooks(Database firm, TableDef header, TableDef lines, bool archive, QStringList keyFields);

    /// Sets the hooks of an import of those documents. `pairNothing`, asked at each import, leaves the lines that
    /// come paying nothing; `through` runs the import's writes, where the caller keeps more of its own beside them,
    /// and `released` ends what that held.
    void keep(ImportHooks& hooks, std::function<bool()> pairNothing,
              std::function<void(const std::function<void()>&)> through = {}, std::function<void()> released = {});
    /// Ends what an import held: the paid documents' and the totals' rows, and the caller's own.
    void release();

    /// The hooks of an import of the documents of `table`, with the lines of its own name and "R", made outside
    /// their form; they hold the keeper that they use.
    static ImportHooks outsideTheForm(const Database& firm, const QString& table, const QStringList& keyFields);

private:
    void prepare(ImportCopies& copies, bool pairNothing);
    bool removing(const Record& present);
    void written();
    void postedBy(const Record& line);

    Database firm_;
    TableDef header_;
    TableDef lines_;
    bool archive_;
    QStringList keyFields_;
    std::function<void()> released_;
    PaidDocuments paid_;
    /// While an import runs: the accounts (the columns, in the tax records) that its journal entries post to or posted
    /// to, and their totals' rows.
    QSet<QString> accounts_;
    std::optional<Cursor> totals_;
    /// The ids of the documents that it brings.
    std::vector<int> imported_;
    /// The receivables or payables that it brings, by their key.
    std::map<QString, Record> incoming_;
    /// The paid documents that go, with the incoming document that takes over their payments and, in the tax
    /// records, the expected entry that they realised.
    struct TakenOver {
        int from = 0;
        int to = 0;
        std::vector<PaymentLine> lines;
        int entry = 0;
    };
    std::vector<TakenOver> takenOver_;

    /// The replacement names the expected entry of the document that it replaces, and the entry names it.
    void takeOverEntry(const TakenOver& one);
};

} // namespace zepir::sibling
