// A cash document of a desk in another currency keeps its lines in that currency and its header's amounts in the
// firm's: a line that pays a receivable or payable posts on its own accounts at the document's rate, the header's
// amounts beyond those lines by the series.
#include "sibling/core/currency.h"
#include "sibling/core/settings.h"
#include "sibling/posting/candidate_line.h"
#include "sibling/posting/zibuct.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

Decimal amountOf(const Record& record, const char* field)
{
    return record.definition().hasField(field) ? record.get<Decimal>(field) : Decimal();
}

/// A line paired with the document that it pays.
bool pays(const Record& line)
{
    return line.definition().hasField("sparovano") && line.get<bool>("sparovano") &&
           line.definition().hasField("id_evid") && line.get<int>("id_evid") != 0;
}

/// The realised exchange loss and gain of a payment that settles a document at another rate than its own.
constexpr const char* kExchangeLoss = "563000";
constexpr const char* kExchangeGain = "663000";

/// The tables of the documents that lines pay by the kind code, the receivables' first.
std::pair<const char*, const char*> paidTables(const QString& kind)
{
    if (kind == "FAK")
        return {"POH1", "ZAV1"};
    if (kind == "ZAL")
        return {"POH3", "ZAV3"};
    return {nullptr, nullptr};
}

/// A document kept in another currency than the firm's, which holds its amount and what is paid of it in that one.
bool keptInCurrency(const Record& document)
{
    const TableDef& table = document.definition();
    const QString currency = textOf(document, "mena");
    return table.hasField("castka") && table.hasField("zaplcastka") && !currency.isEmpty() &&
           currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0;
}

} // namespace

std::optional<Record> zibuct::paidInCurrency(const Record& line, const QString& side) const
{
    const auto [receivables, payables] = paidTables(textOf(line, "sparevid"));
    if (!receivables)
        return std::nullopt;
    const int id = line.get<int>("id_evid");
    const auto named = [&](const char* table) {
        return database_.hasTable(table) ? database_.rows(table).matching("id", id).first() : std::nullopt;
    };
    const auto symbolled = [&](const std::optional<Record>& document) {
        return document && textOf(*document, "variabil") == textOf(line, "variabil");
    };
    // The side's own document; a refund pays a credit note of the other side that carries the line's symbol.
    const std::optional<Record> own = named(side == "V" ? payables : receivables);
    std::optional<Record> found = own;
    if (!symbolled(own)) {
        const std::optional<Record> other = named(side == "V" ? receivables : payables);
        if (symbolled(other) && amountOf(*other, "kcs") < Decimal())
            found = other;
    }
    return found && keptInCurrency(*found) ? found : std::nullopt;
}

bool zibuct::linesInOwnCurrency() const
{
    return uctctable.trimmed().toUpper().startsWith("POKLAD_ZR");
}

std::optional<Record> zibuct::postedHeader() const
{
    Cursor* const document = source();
    if (document && !document->eof() && document->value("id") == uctxkeyvalue)
        return document->record();
    if (uctcalias.isEmpty() || !database_.hasTable(uctcalias))
        return std::nullopt;
    return database_.rows(uctcalias).matching("id", uctxkeyvalue).first();
}

Decimal zibuct::lineInFirmsCurrency(const Record& line) const
{
    const Decimal amount = amountOf(line, "kcs");
    const std::optional<Record> header = linesInOwnCurrency() ? postedHeader() : std::nullopt;
    return header ? (amount * amountOf(*header, "kurz")).rounded(2) : amount;
}

void zibuct::postForeignCash()
{
    const std::optional<Record> found = postedHeader();
    if (!found)
        return;
    const Record& header = *found;
    Cursor& items = readTable(uctctable);
    Decimal paying;
    for (const Record& item : items.allRows().matching(uctckeyfield, uctxkeyvalue)) {
        if (!pays(item))
            continue;
        const Decimal amount = lineInFirmsCurrency(item);
        zurnaluj("FAZE2RADEK", pictured(amount, 2) + " - VS " + textOf(item, "variabil"));
        line_ = &item;
        const auto clear = qScopeGuard([this] { line_ = nullptr; });
        // A payment is no taxable supply: it clears what is owed against the desk, on the line's accounts. A document
        // kept in another currency is cleared at its own rate, and what the desk's rate makes beyond it or below it
        // is the realised exchange gain or loss.
        const std::optional<Record> paid = lzibdanevid ? std::nullopt : paidInCurrency(item, textOf(header, "pv"));
        const Decimal settled =
            paid ? settledInFirmsCurrency(amountOf(item, "kcs"), amountOf(*paid, "castka"), amountOf(*paid, "kcs"))
                 : amount;
        zauct_kcs(settled, "ZAKNUL", true, false);
        if (const Decimal difference = amount - settled; !difference.isZero()) {
            // The money moves on the desk's side of the line: a receipt debits it, an expense credits it.
            const bool moneyDebited = textOf(header, "pv") != "V";
            const QString money = textOf(item, moneyDebited ? "md" : "d");
            const bool gain = moneyDebited == (difference > Decimal());
            Record realised = item;
            realised.set("md", gain ? money : QString(kExchangeLoss));
            realised.set("d", gain ? QString(kExchangeGain) : money);
            line_ = &realised;
            zauct_kcs(difference.abs(), "ZAKNUL", true, false);
            line_ = &item;
        }
        paying += amount;
    }
    // The header holds the paying lines in its base of no VAT, each as its line converts it.
    const Record afterLast = items.blank();
    line_ = &afterLast;
    const auto clear = qScopeGuard([this] { line_ = nullptr; });
    const std::pair<const char*, const char*> bases[] = {{"zaklad22", "ZAKZAKL"},
                                                         {"zaklad5", "ZAKSNIZ"},
                                                         {"zaklad3", "ZAKZVLA"},
                                                         {"zakladosv", "ZAKOSV"},
                                                         {"zaklad0", "ZAKNUL"}};
    Decimal rest;
    for (const auto& [field, kind] : bases) {
        const Decimal amount = amountOf(header, field) - (QString(field) == "zaklad0" ? paying : Decimal());
        zauct_kcs(amount, kind, true, false);
        rest += amount;
    }
    for (const auto& [field, kind] : {std::pair{"dan22", "DPHZAKL"}, {"dan5", "DPHSNIZ"}, {"dan3", "DPHZVLA"}}) {
        zauct_kcs(amountOf(header, field), kind, true, false);
        rest += amountOf(header, field);
    }
    uctnkcszauct += paying + rest;
}

} // namespace zepir::sibling
