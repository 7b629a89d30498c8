#include "sibling/documents/import_books.h"

#include "framework/context/aplikace.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "sibling/core/tax_records.h"
#include "sibling/posting/journal_totals.h"

#include <memory>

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

/// What payments have paid of a receivable or payable, in crowns or in its own currency.
bool hasPayments(const Record& document)
{
    return !document.get<Decimal>("zaplkcs").isZero() ||
           (document.definition().hasField("zaplcastka") && !document.get<Decimal>("zaplcastka").isZero());
}

} // namespace

ImportBooks::ImportBooks(Database firm, TableDef header, TableDef lines, bool archive, QStringList keyFields)
    : firm_(firm), header_(std::move(header)), lines_(std::move(lines)), archive_(archive),
      keyFields_(std::move(keyFields)), paid_(std::move(firm))
{
}

void ImportBooks::keep(ImportHooks& hooks, std::function<bool()> pairNothing,
                       std::function<void(const std::function<void()>&)> through, std::function<void()> released)
{
    released_ = std::move(released);
    hooks.imp2_zauct = [this, pairNothing = std::move(pairNothing)](ImportCopies& copies) {
        prepare(copies, pairNothing && pairNothing());
    };
    hooks.removing = [this](const Record& present) { return removing(present); };
    hooks.writing = [this, through = std::move(through)](const std::function<void()>& write) {
        try {
            if (through)
                through(write);
            else
                write();
            written();
        } catch (...) {
            release();
            throw;
        }
    };
    hooks.imp5_end = [this](ImportCopies&) {
        release();
        return true;
    };
}

ImportHooks ImportBooks::outsideTheForm(const Database& firm, const QString& table, const QStringList& keyFields)
{
    ImportHooks hooks;
    const QString lines = table + "R";
    if (!firm.hasTable(table) || !firm.hasTable(lines))
        return hooks;
    auto books = std::make_shared<ImportBooks>(firm, firm.storedDefinition(table), firm.storedDefinition(lines), false,
                                               keyFields);
    books->keep(hooks, {});
    hooks.imp2_zauct = [books, inner = hooks.imp2_zauct](ImportCopies& copies) { inner(copies); };
    hooks.removing = [books, inner = hooks.removing](const Record& present) { return inner(present); };
    hooks.writing = [books, inner = hooks.writing](const std::function<void()>& write) { inner(write); };
    hooks.imp5_end = [books, inner = hooks.imp5_end](ImportCopies& copies) { return inner(copies); };
    return hooks;
}

void ImportBooks::prepare(ImportCopies& copies, bool pairNothing)
{
    release();
    ImportCopies::Table* headers = copies.find(header_.name);
    ImportCopies::Table* lines = copies.find(lines_.name);
    if (headers) {
        // What the firm that wrote the folder was paid is no payment of this firm's: a document comes unpaid, and
        // takes over the payments of the one that it replaces.
        const bool paidByLines = paidByPayments(headers->definition);
        for (Record& header : headers->rows) {
            imported_.push_back(header.get<int>("id"));
            if (!paidByLines)
                continue;
            header.set("zaplkcs", Decimal()).set("zaplaceno", QDate());
            if (headers->definition.hasField("zaplcastka"))
                header.set("zaplcastka", Decimal());
            if (const QString key = documentKeyOf(header, keyFields_); !key.isEmpty())
                incoming_.insert_or_assign(key, header);
        }
    }
    // A line that pays a document of the firm that wrote the folder names it by that firm's id: it pays this firm's
    // document of its kind and symbol instead, or none, unless the import is told to pair nothing.
    if (headers && lines && lines->definition.hasField("id_evid") && lines->definition.hasField("sparevid")) {
        std::map<int, const Record*> byId;
        for (const Record& header : headers->rows)
            byId.emplace(header.get<int>("id"), &header);
        const bool accounts = lines->definition.hasField("md") && lines->definition.hasField("d");
        const QSet<QString> owed = accounts ? controlAccounts(firm_) : QSet<QString>();
        for (Record& line : lines->rows) {
            const auto header = byId.find(line.get<int>("id_hlava"));
            if (line.get<int>("id_evid") == 0 || header == byId.end())
                continue;
            const int own = pairNothing ? 0 : ownPaidDocument(firm_, line, *header->second);
            line.set("id_evid", own);
            if (own != 0)
                continue;
            line.set("sparevid", QString());
            for (const char* flag : {"sparovano", "evidjezap"})
                if (lines->definition.hasField(flag))
                    line.set(flag, false);
            // The account of the document that it paid came with the pairing: left, it would post an open item of
            // no document here. The user gives the line its account, or pairs it, as its save asks.
            for (const char* side : {"md", "d"})
                if (accounts && owed.contains(line.get<QString>(side).trimmed()))
                    line.set(side, QString());
        }
    }
    // An import never brings the tax records' money journals, but a document that it takes away takes its entry
    // there.
    if (archive_ || fconfig.lZibDanEvid())
        return;
    if (const ImportCopies::Table* journal = copies.find("UCT2R"))
        for (const Record& line : journal->rows)
            postedBy(line);
}

bool ImportBooks::removing(const Record& present)
{
    // A paid document goes only for one that takes over its payments and that they can pay, as an edit of it would
    // be refused; else they would be left paying nothing.
    TakenOver* taken = nullptr;
    if (paidByPayments(present.definition())) {
        std::vector<PaymentLine> payments = paymentLinesOf(firm_, present.definition().name, present.get<int>("id"));
        if (!payments.empty() || hasPayments(present)) {
            const auto incoming = incoming_.find(documentKeyOf(present, keyFields_));
            if (incoming == incoming_.end()) {
                if (const QString fault = deletionFault(firm_, present); !fault.isEmpty())
                    throw Failure(0, fault);
            } else {
                Record replacement = incoming->second;
                replacement.set("id", present.get<int>("id"));
                if (const QString fault = paidEditFault(firm_, replacement); !fault.isEmpty())
                    throw Failure(0, fault);
                taken = &takenOver_.emplace_back(
                    TakenOver{present.get<int>("id"), incoming->second.get<int>("id"), std::move(payments)});
            }
        }
    }
    // A document that goes gives back what its lines paid, as a deleted one does.
    if (const Status given = paid_.giveBack(present, lines_, paid_.lockWait); !given)
        throw Failure(given.error());
    if (archive_ || !present.definition().hasField("id_denik"))
        return false;
    const int entry = present.get<int>("id_denik");
    if (entry > 0 && !fconfig.lZibDanEvid()) {
        for (const Record& line : firm_.rows("UCT2R").matching("id_hlava", entry))
            postedBy(line);
    } else if (entry > 0) {
        const bool expected = postsExpectedEntries(header_.name);
        // In the tax records the payments realised the expected entry, and a new one would realise none of them: the
        // replacement takes it over, until it is posted again.
        if (taken && expected && !taken->lines.empty()) {
            taken->entry = entry;
            return true;
        }
        for (const Record& line : firm_.rows(expected ? "UCT9R" : "UCT8R").matching("id_hlava", entry))
            accounts_.insert(line.get<QString>("sloupec").trimmed());
    }
    return false;
}

void ImportBooks::written()
{
    for (const TakenOver& one : takenOver_) {
        if (one.entry != 0)
            takeOverEntry(one);
        if (const Status taken = paid_.takeOver(header_.name, one.from, one.to, one.lines); !taken)
            throw Failure(taken.error());
    }
    // The documents that came pay what their lines pay.
    for (const int id : imported_) {
        const std::optional<Record> document = firm_.rows(header_.name).matching("id", id).first();
        if (!document)
            continue;
        if (const Status paid = paid_.pay(*document, lines_); !paid)
            throw Failure(paid.error());
    }
    if (archive_ || accounts_.isEmpty())
        return;
    const bool columns = fconfig.lZibDanEvid();
    totals_.emplace(firm_.cursor(columns ? "UCT10" : "UCT1"));
    if (const QString held = recountJournalTotalsOf(*totals_, columns, accounts_); !held.isEmpty())
        throw Failure(0, held);
}

void ImportBooks::takeOverEntry(const TakenOver& one)
{
    if (std::optional<Record> document = firm_.rows(header_.name).matching("id", one.to).first()) {
        document->set("id_denik", one.entry);
        firm_.update(*document);
    }
    for (const auto& [journal, field] : {std::pair{"UCT9", "id"}, std::pair{"UCT9R", "id_hlava"}}) {
        for (Record row : firm_.rows(journal).matching(field, one.entry).toList()) {
            if (row.get<int>("id_evid") == one.from) {
                row.set("id_evid", one.to);
                firm_.update(row);
            }
        }
    }
}

void ImportBooks::postedBy(const Record& line)
{
    for (const char* side : {"md", "d"}) {
        if (const QString account = line.get<QString>(side).trimmed(); !account.isEmpty())
            accounts_.insert(account);
    }
}

void ImportBooks::release()
{
    if (released_)
        released_();
    paid_.release();
    if (totals_)
        totals_->unlockAll();
    totals_.reset();
    accounts_.clear();
    imported_.clear();
    incoming_.clear();
    takenOver_.clear();
}

} // namespace zepir::sibling
