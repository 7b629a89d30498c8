#include "sibling/documents/paid_documents.h"

#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/settings.h"
#include "sibling/documents/set_offs.h"

#include <algorithm>

namespace zepir::sibling {
namespace {

/// The table of the document that `line` pays, of side `pv`; a bank statement's line, whose header has no side,
/// pays the one of either side that carries its variable symbol.
QString paidTable(const Database& firm, const Record& line, const QString& pv)
{
    const QString kind = line.get<QString>("sparevid").trimmed();
    const QString side = pv.trimmed().toUpper();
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

/// The currency that a paying document pays in; none for a set-off, which settles in the firm's.
QString currencyOf(const Record& header)
{
    return header.definition().hasField("mena") ? header.get<QString>("mena").trimmed() : QString();
}

QString crowns(const Decimal& amount)
{
    return amount.toGrouped(2) + " Kč";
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

QString firmCurrency()
{
    return fconfig.cZibMena().trimmed();
}

} // namespace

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

PaidDocuments::Amounts PaidDocuments::owed(const Cursor& header, const Cursor& lines) const
{
    const TableDef& shape = lines.definition();
    Amounts paid;
    if (header.eof() || !paysDocuments(shape))
        return paid;
    const int id = header.get<int>("id");
    const QString side = sideOf(header.record());
    // What each paid document gets now, less what the stored lines gave it.
    const auto count = [&](const Record& line, int sign) {
        if (const std::optional<std::pair<QString, int>> document = paidBy(firm_, line, side))
            paid[*document] += line.get<Decimal>("kcs") * Decimal(sign);
    };
    // A stored line is found by the id that it was stored with: a line moved within its document gives its id to
    // its copy.
    Cursor pending = lines.clone();
    for (const RecNo recno : lines.pendingRows()) {
        const std::optional<Record> line = lines.recordAt(recno);
        if (!line || line->get<int>("id_hlava") != id)
            continue;
        if (!line->isDeleted())
            count(*line, 1);
        if (recno > 0 && pending.goTo(recno)) {
            const int storedId = as<int>(pending.oldValue("id"));
            if (const std::optional<Record> stored = firm_.rows(shape.name).matching("id", storedId).first())
                count(*stored, -1);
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
    return apply(owed(header, lines), paymentDay(header.record()), {}, currencyOf(header.record()));
}

PaidDocuments::Amounts PaidDocuments::storedPaid(const Record& header, const TableDef& lines, int sign) const
{
    Amounts paid;
    if (!paysDocuments(lines))
        return paid;
    const QString side = sideOf(header);
    for (const Record& line : firm_.rows(lines.name).matching("id_hlava", header.get<int>("id"))) {
        if (const std::optional<std::pair<QString, int>> document = paidBy(firm_, line, side))
            paid[*document] += line.get<Decimal>("kcs") * Decimal(sign);
    }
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
    return apply(storedPaid(header, lines, -1), paymentDay(header), wait);
}

Status PaidDocuments::pay(const Record& header, const TableDef& lines)
{
    return apply(storedPaid(header, lines, 1), paymentDay(header), lockWait, currencyOf(header));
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

Status PaidDocuments::apply(const Amounts& paid, QDate day, std::chrono::milliseconds wait, const QString& currency)
{
    const QString own = currency.isEmpty() ? QString() : firmCurrency();
    for (const auto& [document, amount] : paid) {
        if (amount.isZero())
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
        // An invoice or advance is paid in its own currency; the other kinds are kept in the firm's.
        if (!currency.isEmpty() && rows->definition().hasField("mena")) {
            const QString kind = kindOf(document.first);
            const QString theirs = rows->get<QString>("mena").trimmed();
            if ((kind == "FAK" || kind == "ZAL") && (theirs.isEmpty() ? own : theirs) != currency)
                return Error{0, "Doklad " + number + " je v měně " + (theirs.isEmpty() ? own : theirs) +
                                    ". Doklad v měně " + currency + " ho uhradit nemůže."};
        }
        const Decimal total = rows->get<Decimal>("zaplkcs") + amount;
        // Paid between nothing and its total, whichever station paid it first: a credit note's total is below nothing.
        const Decimal whole = rows->get<Decimal>("kcs");
        const bool negative = whole < Decimal();
        if (kindOf(document.first) != "OPA" && (negative ? total < whole : total > whole))
            return Error{0, "Doklad " + number + " zbývá uhradit jen " + crowns(whole - rows->get<Decimal>("zaplkcs")) +
                                ", ne " + crowns(amount) + "."};
        if (kindOf(document.first) != "OPA" && (negative ? total > Decimal() : total < Decimal()))
            return Error{0, "Doklad " + number + " je uhrazen jen " + crowns(rows->get<Decimal>("zaplkcs")) +
                                ", nelze mu ubrat " + crowns(-amount) + "."};
        rows->set("zaplkcs", total);
        rows->set("zaplaceno", total >= rows->get<Decimal>("kcs") && day.isValid() ? Value(day) : Value(QDate()));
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
