#include "sibling/documents/document_form.h"

#include "sibling/documents/import_books.h"
#include "sibling/transfer/agenda_hooks.h"

// What an import of documents changes beside them: the desks and accounts they are on, the documents their lines
// paid, and the totals of the accounts their journal entries post to, all in the import's transaction.

namespace zepir::sibling {

void DocumentForm::keepBooksOfImports()
{
    AgendaTransfer* transfer = agendaTransferOf(*this);
    if (!transfer)
        return;
    importBooks_ = std::make_unique<ImportBooks>(header_.database(), definition_.header, definition_.lines,
                                                 definition_.archive, transfer->agenda().keyFields);
    // The desks and accounts that the documents are on move with them.
    importBooks_->keep(
        transfer->agenda().importHooks, [transfer] { return transfer->prihr_neparuj; },
        [this](const std::function<void()>& write) {
            if (balances_)
                keepBalancesThrough(write);
            else
                write();
        },
        [this] {
            if (balances_) {
                balances_->release();
                balances_->oChyby.reset();
            }
        });
}

} // namespace zepir::sibling
