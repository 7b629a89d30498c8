// A cash document of a desk in another currency keeps its lines in that currency and its header's amounts in the
// firm's: a line that pays a receivable or payable posts on its own accounts at the document's rate, the header's
// amounts beyond those lines by the series.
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

} // namespace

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
        // A payment is no taxable supply: it clears what is owed against the desk, on the line's accounts.
        zauct_kcs(amount, "ZAKNUL", true, false);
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
