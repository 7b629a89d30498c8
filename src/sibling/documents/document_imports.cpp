#include "sibling/documents/document_form.h"

#include "framework/context/aplikace.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "sibling/core/tax_records.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/posting/journal_totals.h"
#include "sibling/transfer/agenda_hooks.h"

// What an import of documents changes beside them: the desks and accounts they are on, the documents their lines
// paid, and the totals of the accounts their journal entries post to, all in the import's transaction.

namespace zepir::sibling {
namespace {

/// The firm's own document that an incoming payment line pays, by the save's rule: the one that its link names when
/// that is of the line's kind and variable symbol, else the one unpaid document of that kind and symbol (in the
/// currency of an invoice's or advance's payment); 0 for none, or where the symbol finds several.
int ownPaidDocument(const Database& firm, const Record& line, const Record& header)
{
    const QString kind = line.get<QString>("sparevid").trimmed();
    const QString variabil = line.get<QString>("variabil").trimmed();
    if (kind.isEmpty() || variabil.isEmpty())
        return 0;
    // A statement's line pays either side; a cash document's the side of its header.
    const QString side = header.definition().hasField("pv") && !header.definition().hasField("banucet")
                             ? header.get<QString>("pv").trimmed().toUpper()
                             : QString();
    for (const PaidEvidence& evidence : paidEvidences()) {
        if (evidence.sparevid != kind || (!side.isEmpty() && evidence.pv != side))
            continue;
        const std::optional<Record> named = firm.rows(evidence.table).matching("id", line.value("id_evid")).first();
        if (named && named->get<QString>("variabil").trimmed() == variabil)
            return named->get<int>("id");
        const PaymentSearch search{
            .pv = evidence.pv,
            .variabil = variabil,
            .currency = header.definition().hasField("mena") ? header.get<QString>("mena").trimmed() : QString(),
            .ucetniMena = oApp.oPub.get(publics::UcetniMena).trimmed(),
            .tables = {evidence.table}};
        Cursor found = findPaidDocuments(firm, search);
        if (found.count() == 1)
            return found.get<int>("id");
    }
    return 0;
}

} // namespace

void DocumentForm::keepBooksOfImports()
{
    AgendaTransfer* transfer = agendaTransferOf(*this);
    if (!transfer)
        return;
    ImportHooks& hooks = transfer->agenda().importHooks;
    // An archive's entries lie in the archive journal, which no totals count. An import never brings the tax
    // records' money journals, but a document that it takes away takes its entry there.
    const auto keepsTotals = [this] { return !definition_.archive; };
    const auto postedBy = [this](const Record& line) {
        for (const char* side : {"md", "d"}) {
            if (const QString account = line.get<QString>(side).trimmed(); !account.isEmpty())
                importAccounts_.insert(account);
        }
    };
    hooks.imp2_zauct = [this, transfer, keepsTotals, postedBy](ImportCopies& copies) {
        releaseImport();
        // A line that pays a document of the firm that wrote the folder names it by that firm's id: it pays this
        // firm's document of its kind and symbol instead, or none, unless the import is told to pair nothing.
        ImportCopies::Table* headers = copies.find(definition_.header.name);
        ImportCopies::Table* lines = copies.find(definition_.lines.name);
        if (headers) {
            for (const Record& header : headers->rows)
                importedDocuments_.push_back(header.get<int>("id"));
        }
        if (headers && lines && lines->definition.hasField("id_evid") && lines->definition.hasField("sparevid")) {
            std::map<int, const Record*> byId;
            for (const Record& header : headers->rows)
                byId.emplace(header.get<int>("id"), &header);
            for (Record& line : lines->rows) {
                const auto header = byId.find(line.get<int>("id_hlava"));
                if (line.get<int>("id_evid") == 0 || header == byId.end())
                    continue;
                const int own =
                    transfer->prihr_neparuj ? 0 : ownPaidDocument(header_.database(), line, *header->second);
                line.set("id_evid", own);
                if (own != 0)
                    continue;
                line.set("sparevid", QString());
                for (const char* flag : {"sparovano", "evidjezap"})
                    if (lines->definition.hasField(flag))
                        line.set(flag, false);
            }
        }
        if (!keepsTotals() || fconfig.lZibDanEvid())
            return;
        if (const ImportCopies::Table* lines = copies.find("UCT2R"))
            for (const Record& line : lines->rows)
                postedBy(line);
    };
    hooks.removing = [this, keepsTotals, postedBy](const Record& present) {
        // A document that goes gives back what its lines paid, as a deleted one does.
        if (const Status given = paid_->giveBack(present, definition_.lines, paid_->lockWait); !given)
            throw Failure(given.error());
        if (keepsTotals() && present.definition().hasField("id_denik")) {
            const int entry = present.get<int>("id_denik");
            if (entry > 0 && !fconfig.lZibDanEvid()) {
                for (const Record& line : header_.database().rows("UCT2R").matching("id_hlava", entry))
                    postedBy(line);
            } else if (entry > 0) {
                const QString journal = postsExpectedEntries(definition_.header.name) ? "UCT9R" : "UCT8R";
                for (const Record& line : header_.database().rows(journal).matching("id_hlava", entry))
                    importAccounts_.insert(line.get<QString>("sloupec").trimmed());
            }
        }
    };
    hooks.writing = [this, keepsTotals](const std::function<void()>& write) {
        try {
            if (balances_)
                keepBalancesThrough(write);
            else
                write();
            // The documents that came pay what their lines pay.
            for (const int id : importedDocuments_) {
                const std::optional<Record> document =
                    header_.database().rows(definition_.header.name).matching("id", id).first();
                if (!document)
                    continue;
                if (const Status paid = paid_->pay(*document, definition_.lines); !paid)
                    throw Failure(paid.error());
            }
            if (keepsTotals() && !importAccounts_.isEmpty()) {
                const bool columns = fconfig.lZibDanEvid();
                importTotals_.emplace(header_.database().cursor(columns ? "UCT10" : "UCT1"));
                if (const QString held = recountJournalTotalsOf(*importTotals_, columns, importAccounts_);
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
    importedDocuments_.clear();
}

} // namespace zepir::sibling
