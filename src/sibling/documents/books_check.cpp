#include "sibling/documents/books_check.h"

#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/currency.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/documents/paid_documents.h"
#include "sibling/documents/set_offs.h"
#include "sibling/documents/stock_documents.h"
#include "sibling/posting/form_posting.h"

#include <map>
#include <optional>
#include <set>

namespace zepir::sibling {
namespace {

using sibling::PaidEvidence;

QString money(const Decimal& amount)
{
    return amount.toGrouped(2);
}

QString differs(const QString& what, const QString& first, const Decimal& a, const QString& second, const Decimal& b)
{
    return QString("%1: %2 %3, %4 %5, rozdíl %6").arg(what, first, money(a), second, money(b), money(a - b));
}

QString text(const Record& row, const char* field)
{
    return row.definition().hasField(field) ? row.get<QString>(field).trimmed() : QString();
}

/// A receivable or payable: its table and id.
using Owed = std::pair<QString, int>;

class BooksCheck {
public:
    BooksCheck(const Database& firm, const BooksScope* scope)
        : firm_(firm), taxRecords_(sibling::fconfig.lZibDanEvid()), scope_(scope)
    {
    }

    QStringList run()
    {
        gatherPayments();
        checkPaidAmounts();
        checkJournalLinks();
        checkDesksAndBanks();
        // A card's stock is moved and checked where its movement is saved.
        if (!scope_)
            checkCards();
        if (taxRecords_) {
            checkColumns();
            if (!scope_)
                checkRealisations();
            checkMoneyInJournal();
        } else {
            checkAccountsFile();
            checkControlAccounts();
            checkMoneyAccounts();
            checkStockAccount();
            if (!scope_)
                checkArchiveJournal();
        }
        return faults_;
    }

private:
    /// Whether the firm has the table, and the field in it: read once, as a save asks many times.
    bool has(const QString& table, const char* field = nullptr) const
    {
        auto found = stored_.find(table.toUpper());
        if (found == stored_.end())
            found = stored_
                        .emplace(table.toUpper(), firm_.hasTable(table)
                                                      ? std::optional<TableDef>(firm_.rows(table).definition())
                                                      : std::nullopt)
                        .first;
        return found->second && (!field || found->second->hasField(field));
    }

    bool isScoped(const Record& document) const
    {
        return scope_ && document.definition().name.compare(scope_->table, Qt::CaseInsensitive) == 0 &&
               document.get<int>("id") == scope_->id;
    }

    /// The rows of the document table `table` that count: all, or of a scope the document in it alone.
    Rows counted(const QString& table) const
    {
        const Rows rows = firm_.rows(table);
        if (!scope_)
            return rows;
        // No document has an id below nothing.
        const bool own = table.compare(scope_->table, Qt::CaseInsensitive) == 0;
        return rows.matching("id", own ? scope_->id : -1);
    }

    /// Visits the rows of the journal table `table` that count, whose entry `key` names: all, or of a scope those
    /// of its entries.
    void forJournal(const char* table, const char* key, const std::function<void(const Record&)>& visit) const
    {
        if (!has(table))
            return;
        if (!scope_) {
            for (const Record& row : firm_.rows(table))
                visit(row);
            return;
        }
        for (const int entry : scope_->entries)
            for (const Record& row : firm_.rows(table).matching(key, entry))
                visit(row);
    }

    /// Whether the document has its journal entry: in the journal, or in tax records in the money journal or the
    /// expected one.
    bool posted(const Record& document) const
    {
        const int id = document.definition().hasField("id_denik") ? document.get<int>("id_denik") : 0;
        if (id == 0)
            return false;
        for (const char* journal : {"UCT2", "UCT8", "UCT9"}) {
            if ((!taxRecords_ && QString(journal) != "UCT2") || (taxRecords_ && QString(journal) == "UCT2"))
                continue;
            if (has(journal) && firm_.rows(journal).matching("id", id).exists())
                return true;
        }
        return false;
    }

    using ByField = std::map<std::pair<QString, QString>, Decimal>;

    /// A fault for each account or column and field where the totals and the journal differ.
    void compare(const QString& kind, const ByField& totals, const QString& totalsName, const ByField& journal)
    {
        std::set<std::pair<QString, QString>> keys;
        for (const ByField* each : {&totals, &journal})
            for (const auto& [key, amount] : *each)
                keys.insert(key);
        for (const auto& key : keys) {
            const Decimal inTotals = totals.contains(key) ? totals.at(key) : Decimal();
            const Decimal inJournal = journal.contains(key) ? journal.at(key) : Decimal();
            if (inTotals != inJournal)
                faults_ << differs(kind + key.first + " " + key.second, totalsName, inTotals, "deník", inJournal);
        }
    }

    /// The balance of each account over the journal's lines, debits less credits.
    const std::map<QString, Decimal>& ledger()
    {
        if (!ledger_) {
            ledger_.emplace();
            forJournal("UCT2R", "id_hlava", [this](const Record& line) {
                (*ledger_)[text(line, "md")] += line.get<Decimal>("kcs");
                (*ledger_)[text(line, "d")] -= line.get<Decimal>("kcs");
            });
            ledger_->erase(QString());
        }
        return *ledger_;
    }

    Decimal ledgerOf(const QString& account)
    {
        const auto found = ledger().find(account);
        return found == ledger().end() ? Decimal() : found->second;
    }

    std::optional<Record> series(const QString& druh) const
    {
        return druh.isEmpty() ? std::nullopt : firm_.rows("CISDOKL").matching("druh", druh).first();
    }

    /// The document that a payment's or set-off's line pays, as the marking of paid documents finds it.
    std::optional<Owed> paidBy(const Record& line, const QString& side) const
    {
        const TableDef& shape = line.definition();
        if (shape.hasField("faktura")) {
            const std::optional<sibling::SettledDocument> settled = sibling::settledDocument(firm_, line);
            return settled ? std::optional<Owed>(Owed{settled->table.toUpper(), settled->id}) : std::nullopt;
        }
        if (!shape.hasField("id_evid") || !shape.hasField("sparevid") || line.get<int>("id_evid") == 0)
            return std::nullopt;
        if (const std::optional<PaidEvidence> refunded = sibling::refundedCreditNote(firm_, line, side))
            return Owed{refunded->table.toUpper(), line.get<int>("id_evid")};
        for (const PaidEvidence& evidence : sibling::paidEvidences()) {
            if (evidence.sparevid != text(line, "sparevid") || (!side.isEmpty() && evidence.pv != side) ||
                !has(evidence.table))
                continue;
            const std::optional<Record> paid =
                firm_.rows(evidence.table).matching("id", line.get<int>("id_evid")).first();
            if (paid && (!side.isEmpty() || text(*paid, "variabil") == text(line, "variabil")))
                return Owed{evidence.table.toUpper(), line.get<int>("id_evid")};
        }
        return std::nullopt;
    }

    /// What every line of payments and set-offs pays, and what the posted ones among them pay.
    void gatherPayments()
    {
        // An archived document's lines stay among the live ones, unless the archive's own hold them.
        for (const auto& [headers, linesTable, live] : sibling::payingTables()) {
            if (!has(headers))
                continue;
            for (const Record& header : counted(headers)) {
                // A statement's lines pay by their own side; other documents by the header's.
                const QString side = header.definition().hasField("banucet") ? QString() : text(header, "pv");
                Rows lines = firm_.rows(has(linesTable) ? linesTable : live).matching("id_hlava", header.value("id"));
                if (!lines.exists() && QString(linesTable) != live && has(live))
                    lines = firm_.rows(live).matching("id_hlava", header.value("id"));
                const bool isPosted = posted(header);
                for (const Record& line : lines) {
                    const std::optional<Owed> owed = paidBy(line, side);
                    checkNamedDocument(header, line, side, owed);
                    if (!owed) {
                        checkUnpairedLine(header, line, side);
                        continue;
                    }
                    // A line of a desk's own currency pays in it, and in crowns at its document's rate; a refund of
                    // the other side's credit note takes it below nothing.
                    const Decimal amount = sibling::refundedCreditNote(firm_, line, side) ? -line.get<Decimal>("kcs")
                                                                                          : line.get<Decimal>("kcs");
                    const Decimal crowns = sibling::inFirmsCurrency(header, amount);
                    paid_[*owed] += crowns;
                    if (sibling::linesInOwnCurrency(header))
                        paidOwn_[*owed] += amount;
                    if (!isPosted)
                        continue;
                    paidPosted_[*owed] += crowns;
                    // A document kept in another currency is cleared on its account at its own rate; the rest of
                    // what the line makes is a realised exchange difference.
                    const Decimal settled = settledOnAccount(*owed, header, amount, crowns);
                    settledPosted_[*owed] += settled;
                    const bool receivable = isReceivable(owed->first);
                    exchange_ += receivable ? settled - crowns : crowns - settled;
                }
            }
        }
    }

    static bool isReceivable(const QString& table)
    {
        return std::ranges::any_of(sibling::paidEvidences(), [&](const PaidEvidence& evidence) {
            return evidence.table.toUpper() == table && evidence.pv == "P";
        });
    }

    /// What a posted line that pays `amount` in its document's currency clears on the paid document's account: of
    /// one kept in another currency its share of the document's crowns, else what the line makes in crowns.
    Decimal settledOnAccount(const Owed& owed, const Record& header, const Decimal& amount, const Decimal& crowns) const
    {
        if (!sibling::linesInOwnCurrency(header))
            return crowns;
        const std::optional<Record> document = firm_.rows(owed.first).matching("id", owed.second).first();
        if (!document || !keptInCurrency(*document))
            return crowns;
        return sibling::settledInFirmsCurrency(amount, document->get<Decimal>("castka"), document->get<Decimal>("kcs"));
    }

    static QString lineName(const Record& header, const Record& line)
    {
        return header.definition().name.toUpper() + " " + text(header, "doklad") + " řádek " +
               line.get<Decimal>("kcs").toGrouped(2);
    }

    const QSet<QString>& controlAccounts()
    {
        if (!controlAccounts_)
            controlAccounts_ = sibling::controlAccounts(firm_);
        return *controlAccounts_;
    }

    /// A line that pays no document posts to no account of receivables or payables, where it would stand as an open
    /// item of no document. A cash document's line, which has no accounts of its own to say what it is, bears the
    /// symbol of no document that its side pays: it would be booked as a sale or an expense in place of the payment
    /// it was meant to be.
    void checkUnpairedLine(const Record& header, const Record& line, const QString& side)
    {
        const TableDef& shape = line.definition();
        if (shape.hasField("faktura") || (shape.hasField("id_evid") && line.get<int>("id_evid") != 0))
            return;
        if (!taxRecords_ && shape.hasField("md") && shape.hasField("d")) {
            for (const char* field : {"md", "d"}) {
                if (const QString account = text(line, field); controlAccounts().contains(account)) {
                    faults_ << lineName(header, line) + ": účtuje na účet " + account +
                                   " pohledávek a závazků a nehradí žádný doklad";
                    return;
                }
            }
        }
        const QString symbol = text(line, "variabil");
        if (symbol.isEmpty() || !header.definition().hasField("pokladna"))
            return;
        for (const PaidEvidence& evidence : sibling::paidEvidences()) {
            if ((!side.isEmpty() && evidence.pv != side) || !has(evidence.table, "variabil"))
                continue;
            if (const std::optional<Record> named = firm_.rows(evidence.table).matching("variabil", symbol).first()) {
                faults_ << lineName(header, line) + ": má variabilní symbol dokladu " + text(*named, "doklad") +
                               " a nehradí ho";
                return;
            }
        }
    }

    /// A line that names a document pays a live one, of the kind its side pays and, for an invoice or an advance, of
    /// its own currency.
    void checkNamedDocument(const Record& header, const Record& line, const QString& side,
                            const std::optional<Owed>& owed)
    {
        const TableDef& shape = line.definition();
        const bool names = (shape.hasField("id_evid") && line.get<int>("id_evid") != 0) ||
                           (shape.hasField("faktura") && !text(line, "faktura").isEmpty());
        if (!names)
            return;
        const QString name = lineName(header, line);
        if (!owed) {
            faults_ << name + ": platí doklad, který neexistuje nebo není jeho druhu";
            return;
        }
        const auto evidence = std::ranges::find_if(
            sibling::paidEvidences(), [&](const PaidEvidence& one) { return one.table.toUpper() == owed->first; });
        if (shape.hasField("sparevid") && !text(line, "sparevid").isEmpty() &&
            text(line, "sparevid") != evidence->sparevid)
            faults_ << name + ": druh " + text(line, "sparevid") + " neodpovídá dokladu " + owed->first;
        if (!side.isEmpty() && side != evidence->pv && !sibling::refundedCreditNote(firm_, line, side))
            faults_ << name + ": strana " + side + " platí doklad " + owed->first;
        if ((evidence->sparevid != "FAK" && evidence->sparevid != "ZAL") || !header.definition().hasField("mena"))
            return;
        const std::optional<Record> paid = firm_.rows(owed->first).matching("id", owed->second).first();
        const auto currencyOf = [](const Record& row) {
            const QString own = text(row, "mena");
            return own.isEmpty() ? sibling::fconfig.cZibMena().trimmed() : own;
        };
        if (paid && currencyOf(*paid) != currencyOf(header))
            faults_ << name + ": doklad " + text(*paid, "doklad") + " v měně " + currencyOf(*paid) +
                           " placený v měně " + currencyOf(header);
    }

    /// The money journals name the receivable or payable that an entry expects or realised by its kind and id: a live
    /// one of that kind.
    void checkJournalLinks()
    {
        for (const auto& [journal, headers, name] : {std::tuple{"UCT8", "UCT8", "Peněžní deník"},
                                                     {"UCT8R", "UCT8", "Peněžní deník"},
                                                     {"UCT9", "UCT9", "Očekávaný zápis"},
                                                     {"UCT9R", "UCT9", "Očekávaný zápis"}}) {
            if (!has(journal, "id_evid") || !has(journal, "sparevid"))
                continue;
            const bool lines = QString(journal) != headers;
            forJournal(journal, lines ? "id_hlava" : "id", [&](const Record& row) {
                const int id = row.get<int>("id_evid");
                const QString kind = text(row, "sparevid");
                const auto ofKind = [&](const PaidEvidence& evidence) { return evidence.sparevid == kind; };
                if (id == 0 || !std::ranges::any_of(sibling::paidEvidences(), ofKind))
                    return;
                const bool named = std::ranges::any_of(sibling::paidEvidences(), [&](const PaidEvidence& evidence) {
                    return ofKind(evidence) && has(evidence.table) &&
                           firm_.rows(evidence.table).matching("id", id).exists();
                });
                if (named)
                    return;
                const std::optional<Record> header =
                    firm_.rows(headers).matching("id", row.value(lines ? "id_hlava" : "id")).first();
                faults_ << QString(name) + " " + (header ? text(*header, "doklad") : QString()) +
                               (lines ? " řádek " + row.get<Decimal>("kcs").toGrouped(2) : QString()) +
                               ": uvádí doklad " + kind + ", který neexistuje";
            });
        }
    }

    /// The receivables or payables of `table` that count: all, or of a scope the document in it and those that its
    /// lines pay.
    std::vector<Record> receivables(const QString& table) const
    {
        if (!scope_)
            return firm_.rows(table).toList();
        std::set<int> ids;
        if (table.compare(scope_->table, Qt::CaseInsensitive) == 0)
            ids.insert(scope_->id);
        for (const auto& [owed, amount] : paid_)
            if (owed.first == table.toUpper())
                ids.insert(owed.second);
        std::vector<Record> found;
        for (const int id : ids)
            if (const std::optional<Record> document = firm_.rows(table).matching("id", id).first())
                found.push_back(*document);
        return found;
    }

    void checkPaidAmounts()
    {
        for (const PaidEvidence& evidence : sibling::paidEvidences()) {
            if (!has(evidence.table, "zaplkcs"))
                continue;
            for (const Record& document : receivables(evidence.table)) {
                const auto found = paid_.find({evidence.table.toUpper(), document.get<int>("id")});
                const Decimal lines = found == paid_.end() ? Decimal() : found->second;
                // Of a scope only its own lines are counted, which pay a part.
                if (!scope_ && document.get<Decimal>("zaplkcs") != lines)
                    faults_ << differs(evidence.table.toUpper() + " " + text(document, "doklad"), "zaplaceno",
                                       document.get<Decimal>("zaplkcs"), "platby", lines);
                // Paid between nothing and its total, a credit note's below nothing. One kept in another currency is
                // bounded in it: in crowns it is paid at the payments' rates, which need not be its own.
                const auto outside = [](const Decimal& paid, const Decimal& total, bool bounded) {
                    return total >= Decimal() ? paid < Decimal() || (bounded && paid > total)
                                              : paid > Decimal() || (bounded && paid < total);
                };
                const QString name = evidence.table.toUpper() + " " + text(document, "doklad");
                const bool foreign = keptInCurrency(document);
                const Decimal total = document.get<Decimal>("kcs"), paid = document.get<Decimal>("zaplkcs");
                if (evidence.sparevid != "OPA" && outside(paid, total, !foreign))
                    faults_ << differs(name, "zaplaceno", paid, "celkem", total);
                if (!foreign)
                    continue;
                const auto own = paidOwn_.find({evidence.table.toUpper(), document.get<int>("id")});
                const Decimal inCurrency = own == paidOwn_.end() ? Decimal() : own->second;
                if (!scope_ && document.get<Decimal>("zaplcastka") != inCurrency)
                    faults_ << differs(name, "zaplaceno v měně", document.get<Decimal>("zaplcastka"), "platby v měně",
                                       inCurrency);
                if (evidence.sparevid != "OPA" &&
                    outside(document.get<Decimal>("zaplcastka"), document.get<Decimal>("castka"), true))
                    faults_ << differs(name, "zaplaceno v měně", document.get<Decimal>("zaplcastka"), "celkem v měně",
                                       document.get<Decimal>("castka"));
            }
        }
    }

    /// Of a scope, only that each of its journal documents posts its debits as its credits: the accounts file counts
    /// the whole journal, which the posting keeps.
    void checkAccountsFile()
    {
        QHash<int, QString> periods;
        forJournal("UCT2", "id",
                   [&](const Record& header) { periods.insert(header.get<int>("id"), text(header, "obdobi")); });
        const auto fieldOf = [](const QString& side, const QString& period) {
            const int month = period.toInt();
            return period == "00" ? side + "ote" : month >= 1 && month <= 12 ? side + period : side + "zav";
        };
        ByField journal, totals;
        std::map<int, std::pair<Decimal, Decimal>> documents;
        Decimal debits, credits;
        forJournal("UCT2R", "id_hlava", [&](const Record& line) {
            const int header = line.get<int>("id_hlava");
            const QString period = periods.value(header);
            const Decimal amount = line.get<Decimal>("kcs");
            if (const QString md = text(line, "md"); !md.isEmpty()) {
                journal[{md, fieldOf("md", period)}] += amount;
                documents[header].first += amount;
                debits += amount;
            }
            if (const QString d = text(line, "d"); !d.isEmpty()) {
                journal[{d, fieldOf("d", period)}] += amount;
                documents[header].second += amount;
                credits += amount;
            }
        });
        if (debits != credits)
            faults_ << differs("Účetní deník", "MD", debits, "D", credits);
        for (const auto& [id, sides] : documents) {
            if (sides.first != sides.second) {
                const std::optional<Record> header = firm_.rows("UCT2").matching("id", id).first();
                faults_ << differs("Účetní doklad " + (header ? text(*header, "doklad") : QString::number(id)), "MD",
                                   sides.first, "D", sides.second);
            }
        }
        if (scope_)
            return;
        for (const Record& row : firm_.rows("UCT1")) {
            const QString account = text(row, "ucet");
            Decimal mdKon, dKon;
            for (const QString side : {"md", "d"}) {
                for (int period = 0; period <= 13; ++period) {
                    const QString field = fieldOf(side, QString("%1").arg(period, 2, 10, QChar('0')));
                    const Decimal amount = row.get<Decimal>(field);
                    totals[{account, field}] += amount;
                    if (period >= 1 && period <= 12)
                        (side == "md" ? mdKon : dKon) += amount;
                }
            }
            if (row.get<Decimal>("mdkon") != mdKon)
                faults_ << differs("Účet " + account + " obraty MD", "souhrn", row.get<Decimal>("mdkon"), "období",
                                   mdKon);
            if (row.get<Decimal>("dkon") != dKon)
                faults_ << differs("Účet " + account + " obraty D", "souhrn", row.get<Decimal>("dkon"), "období", dKon);
        }
        compare("Účet ", totals, "soubor účtů", journal);
    }

    /// The control account of a receivable's or payable's series: where it posts its total.
    QString controlAccount(const Record& document, const QString& pv) const
    {
        const std::optional<Record> found = series(text(document, "druh"));
        return found ? controlAccountOf(*found, pv) : QString();
    }

    static QString controlAccountOf(const Record& series, const QString& pv)
    {
        const QString own = text(series, pv == "P" ? "md" : "d");
        return own.isEmpty() ? text(series, pv == "P" ? "uctmd" : "uctd") : own;
    }

    /// What a receivable or payable owes on its account: a customs document its VAT, duty and excise.
    static Decimal owedBy(const Record& document)
    {
        if (!document.definition().hasField("clo"))
            return document.get<Decimal>("kcs");
        Decimal owed = document.get<Decimal>("clo");
        for (const char* field : {"dan5", "dan22", "dan3", "spotrdan"})
            owed += document.definition().hasField(field) ? document.get<Decimal>(field) : Decimal();
        return owed;
    }

    void checkControlAccounts()
    {
        std::map<QString, Decimal> expected;
        for (const PaidEvidence& evidence : sibling::paidEvidences()) {
            if (!has(evidence.table, "id_denik"))
                continue;
            for (const Record& document : receivables(evidence.table)) {
                const QString account = controlAccount(document, evidence.pv);
                if (account.isEmpty())
                    continue;
                // An account of receivables or payables holds no more than its posted ones, even while none is.
                expected[account];
                if (!posted(document))
                    continue;
                const Decimal sign = evidence.pv == "P" ? Decimal(1) : Decimal(-1);
                // Of a scope, a document that its lines pay counts only by what they settle of it.
                if (!scope_ || isScoped(document))
                    expected[account] += sign * owedBy(document);
                // Its open item is counted in its own currency, at its own rate.
                const auto paid = settledPosted_.find({evidence.table.toUpper(), document.get<int>("id")});
                if (paid != settledPosted_.end())
                    expected[account] -= sign * paid->second;
            }
        }
        // Of a scope, every such account is held to what its documents add, whatever they post to.
        if (scope_)
            for (const QString& account : controlAccounts())
                expected[account];
        // A payment of a document not posted clears its account all the same.
        for (const auto& [owed, amount] : settledPosted_) {
            const std::optional<Record> document = firm_.rows(owed.first).matching("id", owed.second).first();
            if (!document || posted(*document))
                continue;
            const bool receivable = isReceivable(owed.first);
            const QString account = controlAccount(*document, receivable ? "P" : "V");
            if (!account.isEmpty())
                expected[account] -= (receivable ? Decimal(1) : Decimal(-1)) * amount;
        }
        // Goods received on a payables account wait there for their invoice. Once a posted invoice names the receipt,
        // or the receipt the invoice, the debt is the invoice's: the receipt's amount there is then counted twice.
        if (has("SKLPOH")) {
            for (const Record& movement : counted("SKLPOH")) {
                const std::optional<Record> found = series(text(movement, "druh"));
                const QString account = found ? text(*found, text(movement, "typ") == "P" ? "d" : "md") : QString();
                if (posted(movement) && expected.contains(account) && !invoiceOf(movement))
                    expected[account] += text(movement, "typ") == "P" ? -movement.get<Decimal>("cenacelk")
                                                                      : movement.get<Decimal>("cenacelk");
            }
        }
        for (const auto& [account, amount] : expected)
            if (ledgerOf(account) != amount)
                faults_ << differs("Účet " + account, "v deníku", ledgerOf(account), "otevřené doklady", amount);
        checkExchangeDifferences();
    }

    /// The realised exchange loss and gain that the desks in another currency posted are what their payments made
    /// beyond or below the documents' own rates.
    void checkExchangeDifferences()
    {
        std::set<int> entries;
        for (const char* table : {"POKLAD_Z", "POKLADZC"})
            if (has(table, "id_denik"))
                for (const Record& document : counted(table))
                    entries.insert(document.get<int>("id_denik"));
        Decimal posted;
        forJournal("UCT2R", "id_hlava", [&](const Record& line) {
            if (!entries.contains(line.get<int>("id_hlava")))
                return;
            for (const char* account : {kExchangeLoss, kExchangeGain}) {
                if (text(line, "md") == account)
                    posted += line.get<Decimal>("kcs");
                if (text(line, "d") == account)
                    posted -= line.get<Decimal>("kcs");
            }
        });
        if (posted != exchange_)
            faults_ << differs("Kurzové rozdíly 563000 a 663000", "v deníku", posted, "platby", exchange_);
    }

    /// The posted received invoice that names the receipt, or that the receipt names.
    std::optional<Record> invoiceOf(const Record& movement) const
    {
        if (text(movement, "typ") != "P" || !has("ZAV1", "prijemka"))
            return std::nullopt;
        const QString receipt = text(movement, "doklad"), invoice = text(movement, "cisfak");
        for (const Record& one : firm_.rows("ZAV1"))
            if (posted(one) && ((!receipt.isEmpty() && text(one, "prijemka") == receipt) ||
                                (!invoice.isEmpty() && text(one, "doklad") == invoice)))
                return one;
        return std::nullopt;
    }

    /// The account that a desk's or bank account's documents post its money on: its analytic one where the firm
    /// asks for it.
    static QString ledgerAccount(const Record& money, bool analytic)
    {
        const QString own = text(money, "pomuct");
        return analytic && !own.isEmpty() ? own : text(money, "uct");
    }

    void checkDesksAndBanks()
    {
        for (const Record& desk : firm_.rows("POKLADNY")) {
            Decimal in, out, inOwn, outOwn, postedMoves;
            for (const QString table : {"POKLAD", "POKLADC", "POKLAD_Z", "POKLADZC"}) {
                if (!has(table))
                    continue;
                for (const Record& document : counted(table).matching("pokladna", desk.get<QString>("pokladna"))) {
                    const bool income = text(document, "pv") == "P";
                    const Decimal amount = document.get<Decimal>("kcs");
                    (income ? in : out) += amount;
                    (income ? inOwn : outOwn) += document.get<Decimal>(table.contains(QChar('Z')) ? "castka" : "kcs");
                    if (posted(document))
                        postedMoves += income ? amount : -amount;
                }
            }
            const QString code = "Pokladna " + text(desk, "pokladna");
            // Of a scope only its money on the ledger: a desk's balance is its save's to keep.
            if (!scope_ && desk.get<Decimal>("stav") != desk.get<Decimal>("pocstav") + in - out)
                faults_ << differs(code, "stav", desk.get<Decimal>("stav"), "doklady",
                                   desk.get<Decimal>("pocstav") + in - out);
            if (!scope_ && desk.get<Decimal>("stavc") != desk.get<Decimal>("pocstavc") + inOwn - outOwn)
                faults_ << differs(code + " v měně", "stav", desk.get<Decimal>("stavc"), "doklady",
                                   desk.get<Decimal>("pocstavc") + inOwn - outOwn);
            moneyMoves_[ledgerAccount(desk, sibling::fconfig.lZibPoklUct())] += postedMoves;
        }
        for (const Record& account : firm_.rows("BANUCTY")) {
            Decimal in, out, postedMoves;
            for (const char* table : {"BANKA", "BANKAC"}) {
                if (!has(table))
                    continue;
                for (const Record& statement : counted(table).matching("banucet", account.get<QString>("banucet"))) {
                    const Rows live = firm_.rows("BANKAR").matching("id_hlava", statement.value("id"));
                    const sibling::BankMoves moves =
                        sibling::bankMoves(firm_, statement,
                                           live.exists() || !has("BANKARC")
                                               ? live
                                               : firm_.rows("BANKARC").matching("id_hlava", statement.value("id")));
                    in += moves.in;
                    out += moves.out;
                    if (posted(statement))
                        postedMoves += moves.in - moves.out;
                }
            }
            if (!scope_ && account.get<Decimal>("stav") != account.get<Decimal>("pocstav") + in - out)
                faults_ << differs("Bankovní účet " + text(account, "banucet"), "stav", account.get<Decimal>("stav"),
                                   "výpisy", account.get<Decimal>("pocstav") + in - out);
            moneyMoves_[ledgerAccount(account, sibling::fconfig.lZibBanUct())] += postedMoves;
        }
        moneyMoves_.erase(QString());
    }

    void checkMoneyAccounts()
    {
        for (const auto& [account, moves] : moneyMoves_)
            if (ledgerOf(account) != moves)
                faults_ << differs("Účet " + account, "v deníku", ledgerOf(account), "pokladní a bankovní doklady",
                                   moves);
    }

    /// Each card by the firm's valuation, stock that no movement brought taken at the card's own price: at first in,
    /// first out its books keep the cost of the newest receipts that its stock holds; at average prices its stock at
    /// the card's price, to what rounding the price to four places and each line to hallers allows; at fixed prices
    /// each issue costs the card's price.
    void checkCards()
    {
        if (!has("SKLKARTA") || !has("SKLPOHR"))
            return;
        const int method = sibling::fconfig.nZibZpusobSkladu().toInt();
        for (const Record& card : firm_.rows("SKLKARTA")) {
            const QString name = "Karta " + text(card, "sklad") + " " + text(card, "material");
            const Decimal stock = card.get<Decimal>("stavpj");
            if (stock < Decimal()) {
                faults_ << QString("%1: stav %2 pod nulou").arg(name, stock.toGrouped(3));
                continue;
            }
            const Decimal price =
                card.get<Decimal>("cenask").isZero() ? card.get<Decimal>("cenadod1") : card.get<Decimal>("cenask");
            Decimal received, value, issued, cost;
            int lines = 0;
            for (const Record& line : firm_.rows("SKLPOHR").matching("id_karta", card.value("id"))) {
                const std::optional<Record> movement =
                    firm_.rows("SKLPOH").matching("id", line.value("id_hlava")).first();
                if (!movement)
                    continue;
                ++lines;
                const bool receipt = text(*movement, "typ") == "P";
                (receipt ? received : issued) += line.get<Decimal>("pocet");
                (receipt ? value : cost) += line.get<Decimal>("kcs");
                if (const Decimal fixed = (line.get<Decimal>("pocet") * price).rounded(2);
                    method == 1 && !receipt && line.get<Decimal>("kcs") != fixed)
                    faults_ << differs(name + " výdejka " + text(*movement, "doklad"), "cena", line.get<Decimal>("kcs"),
                                       "pevná cena", fixed);
            }
            const Decimal before = stock - received + issued;
            if (before != card.get<Decimal>("stavpoc")) {
                faults_ << QString("%1: stav %2, počáteční stav %3 a pohyby: přijato %4, vydáno %5")
                               .arg(name, stock.toGrouped(3), card.get<Decimal>("stavpoc").toGrouped(3),
                                    received.toGrouped(3), issued.toGrouped(3));
                continue;
            }
            if (before < Decimal()) {
                faults_ << QString("%1: stav %2, pohyby dávají víc: přijato %3, vydáno %4")
                               .arg(name, stock.toGrouped(3), received.toGrouped(3), issued.toGrouped(3));
                continue;
            }
            const Decimal held = before * price + value - cost;
            if (method == 2) {
                const Decimal atPrice = (stock * price).rounded(2);
                if ((held - atPrice).abs() > Decimal(lines) * "0.01"_d + stock * "0.0001"_d)
                    faults_ << differs(name, "příjmy bez výdejů", held, "stav průměrnou cenou", atPrice);
            } else if (method != 1) {
                const Decimal fifo = sibling::issueCost(firm_, card, stock, stock).rounded(2);
                if (held.rounded(2) != fifo)
                    faults_ << differs(name, "příjmy bez výdejů", held.rounded(2), "FIFO", fifo);
            }
        }
    }

    void checkStockAccount()
    {
        if (!has("SKLPOH"))
            return;
        std::map<QString, Decimal> expected;
        for (const Record& movement : counted("SKLPOH")) {
            const bool receipt = text(movement, "typ") == "P";
            const std::optional<Record> found = series(text(movement, "druh"));
            const QString account = found ? text(*found, receipt ? "md" : "d") : QString();
            if (account.isEmpty())
                continue;
            expected[account];
            if (posted(movement))
                expected[account] += receipt ? movement.get<Decimal>("cenacelk") : -movement.get<Decimal>("cenacelk");
        }
        for (const auto& [account, amount] : expected)
            if (ledgerOf(account) != amount)
                faults_ << differs("Účet " + account, "v deníku", ledgerOf(account), "skladové doklady", amount);
    }

    /// The archive journal holds the postings of documents marked old, which no totals count: each is the posting of
    /// one document, its debits are its credits, and it posts what its document holds.
    void checkArchiveJournal()
    {
        if (!has("UCT2C") || !has("UCT2RC"))
            return;
        struct Posted {
            Decimal debits, credits, lines, advances;
        };
        std::map<int, Posted> posted;
        for (const Record& line : firm_.rows("UCT2RC")) {
            Posted& one = posted[line.get<int>("id_hlava")];
            const Decimal amount = line.get<Decimal>("kcs");
            one.lines += amount;
            if (!text(line, "md").isEmpty())
                one.debits += amount;
            if (!text(line, "d").isEmpty())
                one.credits += amount;
            if (line.get<bool>("odecist"))
                one.advances += amount;
        }
        std::set<int> owned;
        for (const QString& table : sibling::postedEvidences()) {
            if (!has(table, "id_denik"))
                continue;
            for (const Record& document : firm_.rows(table)) {
                const int id = document.get<int>("id_denik");
                const std::optional<Record> header =
                    id == 0 ? std::nullopt : firm_.rows("UCT2C").matching("id", id).first();
                if (!header || firm_.rows("UCT2").matching("id", id).exists())
                    continue;
                owned.insert(id);
                if (!document.definition().hasField("kcs") && !document.definition().hasField("clo"))
                    continue;
                // As the posting compares them: what is left unposted or rounded counts, an advance on both sides.
                const Posted lines = posted[id];
                const Decimal amount = lines.lines + header->get<Decimal>("kcsnezauct") +
                                       header->get<Decimal>("kcszaokr") - lines.advances * Decimal(2);
                if (amount != owedBy(document))
                    faults_ << differs("Archivní účetní doklad " + text(*header, "doklad"),
                                       table + " " + text(document, "doklad"), owedBy(document), "archiv deníku",
                                       amount);
            }
        }
        for (const Record& header : firm_.rows("UCT2C")) {
            const int id = header.get<int>("id");
            const QString name = "Archivní účetní doklad " + text(header, "doklad");
            if (!owned.contains(id))
                faults_ << name + ": nepatří žádnému dokladu";
            const Posted lines = posted[id];
            if (lines.debits != lines.credits)
                faults_ << differs(name, "MD", lines.debits, "D", lines.credits);
        }
    }

    /// Of a scope, only that each of its money journal documents is the sum of its lines: the columns' totals count
    /// the whole journal, which the posting keeps.
    void checkColumns()
    {
        QHash<int, QDate> days;
        forJournal("UCT8", "id", [&](const Record& header) {
            const QDate day = header.get<QDate>("datpripad");
            days.insert(header.get<int>("id"), day.isValid() ? day : header.get<QDate>("datum"));
        });
        ByField journal, totals;
        std::map<int, Decimal> documents;
        forJournal("UCT8R", "id_hlava", [&](const Record& line) {
            documents[line.get<int>("id_hlava")] += line.get<Decimal>("kcs");
            const QDate day = days.value(line.get<int>("id_hlava"));
            if (day.isValid())
                // A case outside the firm's year is counted in the month of the year that takes it, as it posts.
                journal[{text(line, "sloupec"), QString("sl%1").arg(sibling::withinFirmsYear(day).month(), 2, 10,
                                                                    QChar('0'))}] += line.get<Decimal>("kcs");
        });
        forJournal("UCT8", "id", [&](const Record& header) {
            const auto found = documents.find(header.get<int>("id"));
            const Decimal lines = found == documents.end() ? Decimal() : found->second;
            if (header.get<Decimal>("kcs") != lines)
                faults_ << differs("Peněžní deník " + text(header, "doklad"), "doklad", header.get<Decimal>("kcs"),
                                   "řádky", lines);
        });
        if (scope_)
            return;
        for (const Record& line : firm_.rows("UCT9R"))
            journal[{text(line, "sloupec"), "zusocek"}] += line.get<Decimal>("kcs") - line.get<Decimal>("real_kcs");
        for (const Record& row : firm_.rows("UCT10")) {
            const QString column = text(row, "sloupec");
            for (int month = 1; month <= 12; ++month) {
                const QString field = QString("sl%1").arg(month, 2, 10, QChar('0'));
                totals[{column, field}] += row.get<Decimal>(field);
            }
            totals[{column, "zusocek"}] += row.get<Decimal>("zusocek");
        }
        compare("Sloupec ", totals, "přehled", journal);
    }

    void checkRealisations()
    {
        for (const Record& entry : firm_.rows("UCT9")) {
            const QString kind = text(entry, "sparevid"), side = text(entry, "pv");
            const auto evidence = std::ranges::find_if(sibling::paidEvidences(), [&](const PaidEvidence& one) {
                return one.sparevid == kind && one.pv == side;
            });
            if (evidence == sibling::paidEvidences().end() || entry.get<int>("id_evid") == 0)
                continue;
            const auto paid = paidPosted_.find({evidence->table.toUpper(), entry.get<int>("id_evid")});
            const Decimal payments = paid == paidPosted_.end() ? Decimal() : paid->second;
            const QString name = "Očekávaný zápis " + text(entry, "doklad");
            if (entry.get<Decimal>("real_kcs") != payments)
                faults_ << differs(name, "realizováno", entry.get<Decimal>("real_kcs"), "platby", payments);
            const Decimal lines = firm_.rows("UCT9R").matching("id_hlava", entry.value("id")).sum("real_kcs");
            if (entry.get<Decimal>("real_kcs") != lines)
                faults_ << differs(name, "realizováno", entry.get<Decimal>("real_kcs"), "řádky", lines);
        }
    }

    /// Tax records: every line of a posted cash document or bank statement is in its money journal entry, income
    /// less expense as the document moves its money.
    void checkMoneyInJournal()
    {
        const auto entryOf = [&](const Record& document) {
            Decimal moves;
            for (const Record& line : firm_.rows("UCT8R").matching("id_hlava", document.value("id_denik")))
                moves += text(line, "pv") == "V" ? -line.get<Decimal>("kcs") : line.get<Decimal>("kcs");
            return moves;
        };
        for (const char* table : {"POKLAD", "POKLAD_Z", "BANKA"}) {
            if (!has(table))
                continue;
            for (const Record& document : counted(table)) {
                if (!posted(document))
                    continue;
                Decimal moves;
                if (QString(table) != "BANKA") {
                    moves = text(document, "pv") == "V" ? -document.get<Decimal>("kcs") : document.get<Decimal>("kcs");
                } else {
                    const sibling::BankMoves bank = sibling::bankMoves(
                        firm_, document, firm_.rows("BANKAR").matching("id_hlava", document.value("id")));
                    moves = bank.in - bank.out;
                }
                if (entryOf(document) != moves)
                    faults_ << differs(QString(table) + " " + text(document, "doklad"), "doklad", moves,
                                       "peněžní deník", entryOf(document));
            }
        }
    }

    const Database& firm_;
    const bool taxRecords_;
    static constexpr const char* kExchangeLoss = "563000";
    static constexpr const char* kExchangeGain = "663000";

    std::map<Owed, Decimal> paid_, paidPosted_, paidOwn_, settledPosted_;
    /// The realised exchange differences of the posted payments, losses less gains.
    Decimal exchange_;
    std::map<QString, Decimal> moneyMoves_;
    std::optional<std::map<QString, Decimal>> ledger_;
    std::optional<QSet<QString>> controlAccounts_;
    const BooksScope* const scope_;
    mutable std::map<QString, std::optional<TableDef>> stored_;
    QStringList faults_;
};

} // namespace

QStringList booksFaults(const Database& firm)
{
    return BooksCheck(firm, nullptr).run();
}

QStringList booksFaults(const Database& firm, const BooksScope& scope)
{
    return BooksCheck(firm, &scope).run();
}

} // namespace zepir::sibling
