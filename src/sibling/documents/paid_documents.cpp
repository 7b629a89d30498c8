#include "sibling/documents/paid_documents.h"

#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/currency.h"
#include "sibling/core/settings.h"
#include "sibling/documents/payment_lines.h"
#include "sibling/documents/set_offs.h"

#include <algorithm>
#include <set>

namespace zepir::sibling {
namespace {

/// The table of the document that `line` pays, of side `pv`; a bank statement's line, whose header has no side,
/// pays the one of either side that carries its variable symbol.
QString paidTable(const Database& firm, const Record& line, const QString& pv)
{
    const QString kind = line.get<QString>("sparevid").trimmed();
    const QString side = pv.trimmed().toUpper();
    if (const std::optional<PaidEvidence> refunded = refundedCreditNote(firm, line, side))
        return refunded->table;
    for (const PaidEvidence& evidence : paidEvidences()) {
        if (evidence.sparevid != kind || (!side.isEmpty() && evidence.pv != side))
            continue;
        if (!side.isEmpty())
            return evidence.table;
        const std::optional<Record> paid = firm.rows(evidence.table).matching("id", line.get<int>("id_evid")).first();
        if (paid && paid->get<QString>("variabil").trimmed() == line.get<QString>("variabil").trimmed())
            return evidence.table;
    }
    return {};
}

/// A set-off's line names the document that it settles by its number and variable symbol.
bool namesDocument(const TableDef& lines)
{
    return lines.hasField("faktura") && lines.hasField("variabil");
}

bool paysDocuments(const TableDef& lines)
{
    return (lines.hasField("id_evid") && lines.hasField("sparevid")) || namesDocument(lines);
}

/// The table and id of the document that `line` pays; none when it pays none.
std::optional<std::pair<QString, int>> paidBy(const Database& firm, const Record& line, const QString& side)
{
    if (!namesDocument(line.definition())) {
        const int document = line.get<int>("id_evid");
        const QString table = document ? paidTable(firm, line, side) : QString();
        if (table.isEmpty())
            return std::nullopt;
        return std::pair{table, document};
    }
    if (const std::optional<SettledDocument> settled = settledDocument(firm, line))
        return std::pair{settled->table, settled->id};
    return std::nullopt;
}

/// The side that the lines of `header` pay by: a bank statement's lines by their own.
QString sideOf(const Record& header)
{
    const TableDef& document = header.definition();
    return document.hasField("pv") && !document.hasField("banucet") ? header.get<QString>("pv") : QString();
}

QString firmCurrency()
{
    return fconfig.cZibMena().trimmed();
}

/// The currency that a paying document pays in: a set-off, which has none, settles in the firm's.
QString currencyOf(const Record& header)
{
    const QString own = header.definition().hasField("mena") ? header.get<QString>("mena").trimmed() : QString();
    return own.isEmpty() ? firmCurrency() : own;
}

QString crowns(const Decimal& amount)
{
    return amount.toGrouped(2) + " Kč";
}

/// The currency of a document kept in another currency than the firm's, which holds its amount and payments in it.
std::optional<QString> keptCurrencyOf(const Record& document)
{
    const TableDef& table = document.definition();
    if (!table.hasField("castka") || !table.hasField("zaplcastka") || !table.hasField("mena"))
        return std::nullopt;
    const QString currency = document.get<QString>("mena").trimmed();
    if (currency.isEmpty() || currency.compare(firmCurrency(), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return currency;
}

QDate paymentDay(const Record& header)
{
    return header.definition().hasField("zaplaceno") ? header.get<QDate>("zaplaceno") : QDate();
}

/// The kind code that lines pay the documents of `table` by.
QString kindOf(const QString& table)
{
    for (const PaidEvidence& evidence : paidEvidences())
        if (evidence.table.compare(table, Qt::CaseInsensitive) == 0)
            return evidence.sparevid;
    return {};
}

} // namespace

bool keptInCurrency(const Record& document)
{
    const TableDef& table = document.definition();
    if (!table.hasField("castka") || !table.hasField("zaplcastka") || !table.hasField("mena"))
        return false;
    const QString currency = document.get<QString>("mena").trimmed();
    return !currency.isEmpty() && currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0;
}

Decimal leftToPay(const Record& document)
{
    const Decimal total = document.get<Decimal>("kcs");
    if (!keptInCurrency(document))
        return total - document.get<Decimal>("zaplkcs");
    return total - settledInFirmsCurrency(document.get<Decimal>("zaplcastka"), document.get<Decimal>("castka"), total);
}

QSet<QString> controlAccounts(const Database& firm)
{
    QSet<QString> accounts;
    if (!firm.hasTable("CISDOKL"))
        return accounts;
    for (const Record& series : firm.rows("CISDOKL")) {
        const QString agenda = series.get<QString>("agenda").trimmed();
        for (const PaidEvidence& evidence : paidEvidences()) {
            if (agenda.compare(evidence.table, Qt::CaseInsensitive) != 0)
                continue;
            const bool receivable = evidence.pv == "P";
            const QString own = series.get<QString>(receivable ? "md" : "d").trimmed();
            accounts.insert(own.isEmpty() ? series.get<QString>(receivable ? "uctmd" : "uctd").trimmed() : own);
        }
    }
    accounts.remove(QString());
    return accounts;
}

const std::vector<PayingTables>& payingTables()
{
    static const std::vector<PayingTables> tables = {{"POKLAD", "POKLADR", "POKLADR"},
                                                     {"POKLADC", "POKLADRC", "POKLADR"},
                                                     {"BANKA", "BANKAR", "BANKAR"},
                                                     {"BANKAC", "BANKARC", "BANKAR"},
                                                     {"UCT5", "UCT5R", "UCT5R"},
                                                     {"UCT5C", "UCT5RC", "UCT5R"},
                                                     {"ZAPOC1", "ZAPOC1R", "ZAPOC1R"},
                                                     {"ZAPOC1C", "ZAPOC1RC", "ZAPOC1R"},
                                                     {"POKLAD_Z", "POKLAD_ZR", "POKLAD_ZR"},
                                                     {"POKLADZC", "POKLAD_ZRC", "POKLAD_ZR"}};
    return tables;
}

std::vector<PaymentLine> paymentLinesOf(const Database& firm, const QString& table, int id)
{
    std::vector<PaymentLine> found;
    for (const auto& [headers, own, live] : payingTables()) {
        if (!firm.hasTable(headers))
            continue;
        for (const Record& header : firm.rows(headers)) {
            const QString side = sideOf(header);
            const char* const held =
                firm.hasTable(own) && firm.rows(own).matching("id_hlava", header.get<int>("id")).exists() ? own : live;
            if (!firm.hasTable(held))
                continue;
            for (const Record& line : firm.rows(held).matching("id_hlava", header.get<int>("id"))) {
                const std::optional<std::pair<QString, int>> paid = paidBy(firm, line, side);
                if (paid && paid->second == id && paid->first.compare(table, Qt::CaseInsensitive) == 0)
                    found.push_back({headers, held, header.get<int>("id"), line.get<int>("id")});
            }
        }
    }
    return found;
}

QStringList paymentsOf(const Database& firm, const QString& table, int id)
{
    QStringList found;
    for (const PaymentLine& line : paymentLinesOf(firm, table, id)) {
        const std::optional<Record> header = firm.rows(line.headers).matching("id", line.header).first();
        const QString number = header ? header->get<QString>("doklad").trimmed() : QString();
        if (header && !found.contains(number))
            found << number;
    }
    return found;
}

namespace {

/// "Doklad … je uhrazen …" with what its payments paid, in its own currency too where it is kept in one, and the
/// numbers of the documents that paid it.
QString paidText(const Database& firm, const Record& document)
{
    const std::optional<QString> kept = keptCurrencyOf(document);
    const QString paid = kept ? document.get<Decimal>("zaplcastka").toGrouped(2) + " " + *kept + " (" +
                                    crowns(document.get<Decimal>("zaplkcs")) + ")"
                              : crowns(document.get<Decimal>("zaplkcs"));
    const QStringList payments = paymentsOf(firm, document.definition().name, document.get<int>("id"));
    return "Doklad " + document.get<QString>("doklad").trimmed() + " je uhrazen " + paid +
           (payments.isEmpty() ? QString() : " doklady " + payments.join(", "));
}

/// Whether `paid` lies outside what a document of `total` can be paid: between nothing and its total, a credit note's
/// below nothing.
bool outsideTotal(const Decimal& paid, const Decimal& total)
{
    return total >= Decimal() ? paid < Decimal() || paid > total : paid > Decimal() || paid < total;
}

} // namespace

QString deletionFault(const Database& firm, const Record& document)
{
    if (!paidByPayments(document.definition()) || document.get<Decimal>("zaplkcs").isZero())
        return {};
    return paidText(firm, document) + ". Vymazat jej lze, až jeho úhrady vymažete nebo změníte.";
}

QString paidEditFault(const Database& firm, const Record& document)
{
    const TableDef& table = document.definition();
    if (!paidByPayments(table))
        return {};
    const std::optional<Record> stored = firm.rows(table.name).matching("id", document.get<int>("id")).first();
    if (!stored)
        return {};
    const std::optional<QString> kept = keptCurrencyOf(*stored);
    if (stored->get<Decimal>("zaplkcs").isZero() && (!kept || stored->get<Decimal>("zaplcastka").isZero()))
        return {};
    const auto currency = [](const Record& row) {
        const QString own = row.definition().hasField("mena") ? row.get<QString>("mena").trimmed() : QString();
        return own.isEmpty() ? firmCurrency() : own.toUpper();
    };
    const QString again = ", až jeho úhrady vymažete nebo změníte.";
    if (currency(document) != currency(*stored))
        return paidText(firm, *stored) + ". Měnu z " + currency(*stored) + " na " + currency(document) +
               " mu lze změnit" + again;
    // Its payments in its currency were cleared at its rate, the rest booked as the rates' difference.
    if (kept && !stored->get<Decimal>("zaplcastka").isZero() && table.hasField("kurz") &&
        document.get<Decimal>("kurz") != stored->get<Decimal>("kurz"))
        return paidText(firm, *stored) + ". Kurz z " + stored->get<Decimal>("kurz").toGrouped(4) + " na " +
               document.get<Decimal>("kurz").toGrouped(4) + " mu lze změnit" + again;
    // A statement's, desk's or internal document's line pays it by its variable symbol, which a copy of the payment
    // keeps, and a set-off's by its number: changed, they would pay nothing.
    const std::vector<PaymentLine> payments = paymentLinesOf(firm, table.name, stored->get<int>("id"));
    const auto paidFrom = [&payments](const QStringList& tables) {
        return std::ranges::any_of(payments, [&tables](const PaymentLine& line) {
            return tables.contains(line.headers, Qt::CaseInsensitive);
        });
    };
    struct Naming {
        const char* field;
        const char* what;
        QStringList payers;
    };
    const Naming namings[] = {{"variabil",
                               "Variabilní symbol",
                               {"BANKA", "BANKAC", "POKLAD", "POKLADC", "POKLAD_Z", "POKLADZC", "UCT5", "UCT5C"}},
                              {kindOf(table.name) == "OPA" ? "evidcis" : "doklad", "Číslo", {"ZAPOC1", "ZAPOC1C"}}};
    for (const Naming& naming : namings) {
        const QString was = stored->get<QString>(naming.field).trimmed();
        const QString now = document.get<QString>(naming.field).trimmed();
        if (was != now && paidFrom(naming.payers))
            return paidText(firm, *stored) + ". " + naming.what + " z " + was + " na " + now + " mu lze změnit" + again;
    }
    if (kindOf(table.name) == "OPA")
        return {};
    // A document kept in another currency is bounded in it; in crowns its payments' rates may differ from its own.
    const char* const total = kept ? "castka" : "kcs";
    if (outsideTotal(stored->get<Decimal>(kept ? "zaplcastka" : "zaplkcs"), document.get<Decimal>(total)))
        return paidText(firm, *stored) + ". Částku na " + document.get<Decimal>(total).toGrouped(2) +
               (kept ? " " + *kept : QString(" Kč")) + " mu lze změnit" + again;
    return {};
}

bool paidByPayments(const TableDef& document)
{
    return document.hasField("zaplkcs") && document.hasField("zaplaceno") &&
           std::ranges::any_of(paidEvidences(), [&document](const PaidEvidence& evidence) {
               return evidence.table.compare(document.name, Qt::CaseInsensitive) == 0;
           });
}

PaidDocuments::PaidDocuments(Database firm) : firm_(std::move(firm)) {}

PaidDocuments::~PaidDocuments()
{
    release();
}

void PaidDocuments::count(Amounts& paid, const Record& header, const Record& line, int sign) const
{
    if (const std::optional<std::pair<QString, int>> document = paidBy(firm_, line, sideOf(header))) {
        // A refund of the other side's credit note takes it further below nothing.
        const int refund = refundedCreditNote(firm_, line, sideOf(header)) ? -1 : 1;
        const Decimal amount = line.get<Decimal>("kcs") * Decimal(sign * refund);
        Paid& one = paid[*document];
        one.kcs += inFirmsCurrency(header, amount);
        one.own += amount;
    }
}

PaidDocuments::Amounts PaidDocuments::owed(const Cursor& header, const Cursor& lines) const
{
    const TableDef& shape = lines.definition();
    Amounts paid;
    if (header.eof() || !paysDocuments(shape))
        return paid;
    const int id = header.get<int>("id");
    const Record now = header.record();
    // Lines kept in the document's currency pay in the firm's at its rate, which this edit may have changed: all of
    // them count anew against all that were stored, at the rate stored.
    const std::optional<Record> storedHeader =
        header.recno() > 0 ? firm_.rows(header.definition().name).matching("id", id).first() : std::nullopt;
    // Re-dated, it pays on its new day what it pays whole: every document that it pays is marked again.
    const bool redated = storedHeader && paymentDay(*storedHeader) != paymentDay(now);
    if (linesInOwnCurrency(now) || (storedHeader && linesInOwnCurrency(*storedHeader)) || redated) {
        for (const Record& line : lines.allRows().matching("id_hlava", id))
            count(paid, now, line, 1);
        if (storedHeader) {
            for (const Record& line : firm_.rows(shape.name).matching("id_hlava", id))
                count(paid, *storedHeader, line, -1);
        }
        return paid;
    }
    // What each paid document gets now, less what the stored lines gave it.
    // A stored line is found by the id that it was stored with: a line moved within its document gives its id to
    // its copy.
    Cursor pending = lines.clone();
    for (const RecNo recno : lines.pendingRows()) {
        const std::optional<Record> line = lines.recordAt(recno);
        if (!line || line->get<int>("id_hlava") != id)
            continue;
        if (!line->isDeleted())
            count(paid, now, *line, 1);
        if (recno > 0 && pending.goTo(recno)) {
            const int storedId = as<int>(pending.oldValue("id"));
            if (const std::optional<Record> stored = firm_.rows(shape.name).matching("id", storedId).first())
                count(paid, now, *stored, -1);
        }
    }
    return paid;
}

Status PaidDocuments::take(const Cursor& header, const Cursor& lines)
{
    // Every document that a line names, whatever its amount comes to once the lines are complete.
    for (const auto& [document, amount] : owed(header, lines)) {
        const std::optional<std::pair<Cursor*, RecNo>> row = rowOf(document);
        if (row && !holds(*row->first, row->second) && !lockFor(*row->first, row->second, lockWait))
            return heldElsewhere(*row->first, row->second);
    }
    return {};
}

Status PaidDocuments::mark(const Cursor& header, const Cursor& lines)
{
    const Amounts paid = owed(header, lines);
    const QDate day = paymentDay(header.record());
    ZEPIR_TRY(apply(paid, day, {}, currencyOf(header.record()), linesInOwnCurrency(header.record())));
    // Re-dated, what the edit did not change keeps its amount paid, and one paid whole takes the new day. Only then:
    // a line edited to the same amount does not make this payment the one that paid its document whole.
    const std::optional<Record> stored =
        header.recno() > 0 ? firm_.rows(header.definition().name).matching("id", header.get<int>("id")).first()
                           : std::nullopt;
    if (!stored || paymentDay(*stored) == day || !day.isValid())
        return {};
    for (const auto& [document, amount] : paid) {
        if (!amount.kcs.isZero() || !amount.own.isZero())
            continue;
        const std::optional<std::pair<Cursor*, RecNo>> row = rowOf(document);
        if (!row)
            continue;
        auto& [rows, recno] = *row;
        if (!holds(*rows, recno) && !lockFor(*rows, recno, {}))
            return heldElsewhere(*rows, recno);
        rows->goTo(recno);
        if (rows->get<QDate>("zaplaceno").isValid() && rows->get<QDate>("zaplaceno") != day)
            rows->set("zaplaceno", day);
    }
    return {};
}

PaidDocuments::Amounts PaidDocuments::storedPaid(const Record& header, const TableDef& lines, int sign) const
{
    Amounts paid;
    if (!paysDocuments(lines))
        return paid;
    for (const Record& line : firm_.rows(lines.name).matching("id_hlava", header.get<int>("id")))
        count(paid, header, line, sign);
    return paid;
}

Status PaidDocuments::takeStored(const Record& header, const TableDef& lines)
{
    for (const auto& [document, amount] : storedPaid(header, lines, 1)) {
        const std::optional<std::pair<Cursor*, RecNo>> row = rowOf(document);
        if (row && !holds(*row->first, row->second) && !lockFor(*row->first, row->second, lockWait))
            return heldElsewhere(*row->first, row->second, "Vymažte doklad znovu.");
    }
    return {};
}

Status PaidDocuments::giveBack(const Record& header, const TableDef& lines, std::chrono::milliseconds wait)
{
    return apply(storedPaid(header, lines, -1), paymentDay(header), wait, {}, linesInOwnCurrency(header));
}

Status PaidDocuments::pay(const Record& header, const TableDef& lines)
{
    return apply(storedPaid(header, lines, 1), paymentDay(header), lockWait, currencyOf(header),
                 linesInOwnCurrency(header));
}

Status PaidDocuments::takeOver(const QString& table, int from, int to, const std::vector<PaymentLine>& lines)
{
    // Each paying document in turn, by its day, so that the one that pays it whole gives it the day.
    std::map<std::pair<QDate, std::pair<QString, int>>, std::vector<std::pair<QString, int>>> byPayer;
    for (const PaymentLine& line : lines) {
        const std::optional<Record> header = firm_.rows(line.headers).matching("id", line.header).first();
        std::optional<Record> row = firm_.rows(line.lines).matching("id", line.line).first();
        if (!header || !row)
            continue;
        row->set("id_evid", to);
        firm_.update(*row);
        byPayer[{paymentDay(*header), {line.headers, line.header}}].emplace_back(line.lines, line.line);
    }
    // The money journal's entries of the payments name the document that they realised.
    std::set<int> entries;
    for (const auto& [payer, held] : byPayer) {
        const std::optional<Record> header = firm_.rows(payer.second.first).matching("id", payer.second.second).first();
        if (header && header->definition().hasField("id_denik") && header->get<int>("id_denik") != 0)
            entries.insert(header->get<int>("id_denik"));
    }
    const QString kind = kindOf(table);
    for (const auto& [journal, field] : {std::pair{"UCT8", "id"}, std::pair{"UCT8R", "id_hlava"}}) {
        if (!firm_.hasTable(journal))
            continue;
        for (const int entry : entries) {
            for (Record named : firm_.rows(journal).matching(field, entry).toList()) {
                if (named.get<int>("id_evid") == from && named.get<QString>("sparevid").trimmed() == kind) {
                    named.set("id_evid", to);
                    firm_.update(named);
                }
            }
        }
    }
    for (const auto& [payer, held] : byPayer) {
        const std::optional<Record> header = firm_.rows(payer.second.first).matching("id", payer.second.second).first();
        Amounts paid;
        for (const auto& [linesTable, id] : held)
            if (const std::optional<Record> line = firm_.rows(linesTable).matching("id", id).first())
                count(paid, *header, *line, 1);
        ZEPIR_TRY(apply(paid, payer.first, lockWait, currencyOf(*header), linesInOwnCurrency(*header)));
    }
    return {};
}

std::optional<std::pair<Cursor*, RecNo>> PaidDocuments::rowOf(const std::pair<QString, int>& document)
{
    Cursor& rows =
        session_.find(document.first) ? *session_.find(document.first) : session_.open(firm_, document.first);
    rows.refresh();
    const std::optional<Record> found = rows.matching("id", document.second).first();
    if (!found)
        return std::nullopt;
    return std::pair{&rows, found->recno()};
}

bool PaidDocuments::holds(const Cursor& rows, RecNo recno) const
{
    return std::find(locked_.begin(), locked_.end(), std::pair{rows.alias(), recno}) != locked_.end();
}

bool PaidDocuments::lockFor(Cursor& rows, RecNo recno, std::chrono::milliseconds wait)
{
    if (!rows.lockRow(recno, wait))
        return false;
    locked_.emplace_back(rows.alias(), recno);
    return true;
}

Error PaidDocuments::heldElsewhere(Cursor& rows, RecNo recno, const QString& again)
{
    rows.goTo(recno);
    return Error{0, "Placený doklad " + rows.get<QString>("doklad").trimmed() + " je blokován jinou stanicí. " + again};
}

Status PaidDocuments::apply(const Amounts& paid, QDate day, std::chrono::milliseconds wait, const QString& currency,
                            bool inCurrency)
{
    const QString firms = firmCurrency();
    for (const auto& [document, amount] : paid) {
        if (amount.kcs.isZero() && amount.own.isZero())
            continue;
        const std::optional<std::pair<Cursor*, RecNo>> row = rowOf(document);
        if (!row)
            continue;
        auto& [rows, recno] = *row;
        if (!holds(*rows, recno) && !lockFor(*rows, recno, wait))
            return heldElsewhere(*rows, recno);
        // The lock read the row again: what another station paid meanwhile is in it now.
        rows->goTo(recno);
        const QString number = rows->get<QString>("doklad").trimmed();
        const QString kind = kindOf(document.first);
        const std::optional<QString> kept = keptCurrencyOf(rows->record());
        // An invoice or advance is paid in its own currency; the other kinds are kept in the firm's, which lines of
        // another currency do not pay. A document kept in another currency is paid only by lines kept in it, whatever
        // the kind of the paying document: a set-off or a statement in crowns would leave its amount in it unpaid.
        const QString theirs = kept ? *kept
                               : rows->definition().hasField("mena") && !rows->get<QString>("mena").trimmed().isEmpty()
                                   ? rows->get<QString>("mena").trimmed()
                                   : firms;
        // What gives a payment back is let through, so that a payment stored before this rule can be mended.
        const bool givesBack = rows->get<Decimal>("kcs") < Decimal() ? amount.kcs > Decimal() : amount.kcs < Decimal();
        if (!currency.isEmpty() && !givesBack) {
            if ((kind == "FAK" || kind == "ZAL" || inCurrency || kept) && theirs != currency)
                return Error{0, "Doklad " + number + " je v měně " + theirs + ". Doklad v měně " + currency +
                                    " ho uhradit nemůže."};
            if (kept && !inCurrency)
                return Error{0, "Doklad " + number + " je v měně " + theirs + ". Položky dokladu, které jsou v měně " +
                                    firms + ", ho uhradit nemohou."};
        }
        const bool bounded = kind != "OPA";
        // Lines of the document's currency pay it in that currency, between nothing and its amount in it; in the
        // firm's currency it is paid what they make at their rate, whatever its own rate made of its amount.
        if (inCurrency && kept) {
            const QString unit = " " + *kept;
            const Decimal was = rows->get<Decimal>("zaplcastka");
            const Decimal total = was + amount.own;
            const Decimal whole = rows->get<Decimal>("castka");
            const bool negative = whole < Decimal();
            if (bounded && (negative ? total < whole : total > whole))
                return Error{0, "Doklad " + number + " zbývá uhradit jen " + (whole - was).toGrouped(2) + unit +
                                    ", ne " + amount.own.toGrouped(2) + unit + "."};
            if (bounded && (negative ? total > Decimal() : total < Decimal()))
                return Error{0, "Doklad " + number + " je uhrazen jen " + was.toGrouped(2) + unit +
                                    ", nelze mu ubrat " + (-amount.own).toGrouped(2) + unit + "."};
            rows->set("zaplcastka", total);
            rows->set("zaplkcs", rows->get<Decimal>("zaplkcs") + amount.kcs);
            const bool paidWhole = negative ? total <= whole : total >= whole;
            rows->set("zaplaceno", paidWhole && day.isValid() ? Value(day) : Value(QDate()));
            continue;
        }
        const Decimal total = rows->get<Decimal>("zaplkcs") + amount.kcs;
        // Paid between nothing and its total, whichever station paid it first: a credit note's total is below nothing.
        const Decimal whole = rows->get<Decimal>("kcs");
        const bool negative = whole < Decimal();
        if (bounded && (negative ? total < whole : total > whole))
            return Error{0, "Doklad " + number + " zbývá uhradit jen " + crowns(whole - rows->get<Decimal>("zaplkcs")) +
                                ", ne " + crowns(amount.kcs) + "."};
        if (bounded && (negative ? total > Decimal() : total < Decimal()))
            return Error{0, "Doklad " + number + " je uhrazen jen " + crowns(rows->get<Decimal>("zaplkcs")) +
                                ", nelze mu ubrat " + crowns(-amount.kcs) + "."};
        rows->set("zaplkcs", total);
        // A credit note is paid whole once its refunds reach its total below nothing.
        const bool paidWhole = negative ? total <= whole : total >= whole;
        rows->set("zaplaceno", paidWhole && day.isValid() ? Value(day) : Value(QDate()));
    }
    return {};
}

void PaidDocuments::release()
{
    for (const auto& [alias, recno] : locked_) {
        if (Cursor* rows = session_.find(alias))
            rows->unlockRow(recno);
    }
    locked_.clear();
}

} // namespace zepir::sibling
