#include "sibling/documents/document_form.h"

#include "sibling/core/settings.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/posting/journal_totals.h"
#include "sibling/transfer/agenda_hooks.h"

// What an import of documents changes beside them: the desks and accounts they are on, the documents their lines
// paid, and the totals of the accounts their journal entries post to, all in the import's transaction.

namespace zepir::sibling {

void DocumentForm::keepBooksOfImports()
{
    AgendaTransfer* transfer = agendaTransferOf(*this);
    if (!transfer)
        return;
    ImportHooks& hooks = transfer->agenda().importHooks;
    // An archive's entries lie in the archive journal, which no totals count; the tax records' money journal is
    // made anew where the documents land.
    const auto keepsTotals = [this] { return !definition_.archive && !fconfig.lZibDanEvid(); };
    const auto postedBy = [this](const Record& line) {
        for (const char* side : {"md", "d"}) {
            if (const QString account = line.get<QString>(side).trimmed(); !account.isEmpty())
                importAccounts_.insert(account);
        }
    };
    hooks.imp2_zauct = [this, keepsTotals, postedBy](ImportCopies& copies) {
        releaseImport();
        if (!keepsTotals())
            return;
        if (const ImportCopies::Table* lines = copies.find("UCT2R"))
            for (const Record& line : lines->rows)
                postedBy(line);
    };
    hooks.removing = [this, keepsTotals, postedBy](const Record& present) {
        // A document that goes gives back what its lines paid, as a deleted one does.
        if (const Status given = paid_->giveBack(present, definition_.lines); !given)
            throw Failure(given.error());
        if (keepsTotals() && present.definition().hasField("id_denik"))
            if (const int entry = present.get<int>("id_denik"); entry > 0)
                for (const Record& line : header_.database().rows("UCT2R").matching("id_hlava", entry))
                    postedBy(line);
    };
    hooks.writing = [this, keepsTotals](const std::function<void()>& write) {
        try {
            if (balances_)
                keepBalancesThrough(write);
            else
                write();
            if (keepsTotals() && !importAccounts_.isEmpty()) {
                importTotals_.emplace(header_.database().cursor("UCT1"));
                if (const QString held = recountJournalTotalsOf(*importTotals_, false, importAccounts_);
                    !held.isEmpty())
                    throw Failure(0, held);
            }
        } catch (...) {
            releaseImport();
            throw;
        }
    };
    hooks.imp5_end = [this](ImportCopies&) {
        releaseImport();
        return true;
    };
}

void DocumentForm::releaseImport()
{
    paid_->release();
    if (balances_) {
        balances_->release();
        balances_->oChyby.reset();
    }
    if (importTotals_)
        importTotals_->unlockAll();
    importTotals_.reset();
    importAccounts_.clear();
}

} // namespace zepir::sibling
