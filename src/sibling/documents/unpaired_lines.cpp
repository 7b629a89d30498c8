#include "sibling/documents/unpaired_lines.h"

#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/settings.h"
#include "sibling/documents/payment_lines.h"

namespace zepir::sibling {
namespace {

/// Why `line` of `header`, which pays no document, cannot bear its variable symbol: a document of `tables` of the
/// side `pv` (either side where empty) bears it, and the line would be booked as a sale, an expense or a move of
/// money in place of its payment. Empty when no such document bears it.
QString symbolOfUnpaidFault(const Cursor& header, const Record& line, const std::vector<QString>& tables,
                            const QString& pv)
{
    const QString symbol = line.get<QString>("variabil").trimmed();
    if (symbol.isEmpty())
        return {};
    const QString own = header.definition().hasField("mena") ? header.get<QString>("mena").trimmed() : QString();
    const QString firms = fconfig.cZibMena().trimmed();
    for (const PaidEvidence& evidence : paidEvidences()) {
        if ((!pv.isEmpty() && evidence.pv != pv) || std::ranges::find(tables, evidence.table) == tables.end() ||
            !header.database().hasTable(evidence.table))
            continue;
        const std::optional<Record> named = header.database().rows(evidence.table).matching("variabil", symbol).first();
        if (!named)
            continue;
        const QString doklad = named->get<QString>("doklad").trimmed();
        const QString start = "Položka \"" + line.get<QString>("text").trimmed() + "\" s variabilním symbolem " +
                              symbol + " nehradí žádný doklad";
        const QString currency =
            named->definition().hasField("mena") ? named->get<QString>("mena").trimmed() : QString();
        if ((evidence.sparevid == "FAK" || evidence.sparevid == "ZAL") &&
            (currency.isEmpty() ? firms : currency) != (own.isEmpty() ? firms : own))
            return start + ": doklad " + doklad + " je v měně " + (currency.isEmpty() ? firms : currency) +
                   ". Zadejte ji bez variabilního symbolu, nebo ji zadejte na doklad v jeho měně.";
        return start + ", ač doklad " + doklad +
               " tento symbol má. Vyberte doklad k úhradě v poli variabilního symbolu, nebo symbol smažte.";
    }
    return {};
}

std::vector<QString> allEvidences()
{
    std::vector<QString> tables;
    for (const PaidEvidence& evidence : paidEvidences())
        tables.push_back(evidence.table);
    return tables;
}

} // namespace

QString unpairedStatementLineFault(const Cursor& header, const std::vector<Record>& lines)
{
    const bool taxRecords = fconfig.lZibDanEvid();
    bool seriesPairs = false;
    if (taxRecords) {
        const QString druh = header.get<QString>("druh").trimmed();
        const std::optional<Record> series =
            druh.isEmpty() ? std::nullopt : header.database().rows("CISDOKL").matching("druh", druh).first();
        const QString tied = series ? series->get<QString>("pohlzav").trimmed().toUpper() : QString();
        seriesPairs = tied == "A" || tied == "T" || tied == "Y" || tied == "1";
    }
    for (const Record& line : lines) {
        if (line.get<int>("id_evid") != 0)
            continue;
        const Decimal amount = line.get<Decimal>("kcs");
        const QString named = "Položka \"" + line.get<QString>("text").trimmed() + "\" na částku " +
                              amount.toGrouped(2) + " " + fconfig.cZibMena().trimmed();
        const QString symbol = line.get<QString>("variabil").trimmed();
        if (amount < Decimal() && !symbol.isEmpty())
            return named + " s variabilním symbolem " + symbol +
                   " nehradí žádný doklad. Zadejte ji bez variabilního symbolu, na účty, které ji zaúčtují.";
        // In double entry a line's accounts say what it is; in tax records its symbol names what it pays.
        if (taxRecords) {
            if (const QString fault = symbolOfUnpaidFault(header, line, allEvidences(), {}); !fault.isEmpty())
                return fault;
        }
        if (!taxRecords && line.get<QString>("md").trimmed().isEmpty() && line.get<QString>("d").trimmed().isEmpty())
            return named + " nehradí žádný doklad a nemá účet MD ani D. Zadejte protiúčet.";
        if (!taxRecords) {
            if (const QString fault = statementAccountsFault(header, {line}); !fault.isEmpty())
                return fault;
        }
        if (taxRecords && seriesPairs && line.get<QString>("sloupec").trimmed().isEmpty())
            return named + " nehradí žádný doklad a nemá sloupec peněžního deníku. Zadejte kód sloupce.";
    }
    return {};
}

QString unpairedCashLineFault(const Cursor& header, const std::vector<Record>& lines)
{
    if (!header.definition().hasField("pv") || !header.definition().hasField("pokladna"))
        return {};
    // A desk of another currency pays invoices and advances only, as its symbol box offers them.
    const bool foreign = header.definition().name.startsWith("POKLAD_Z") || header.definition().name == "POKLADZC";
    PaymentSearch search{.pv = header.get<QString>("pv").trimmed()};
    for (const PaidEvidence& evidence : paidEvidences())
        if (!foreign || evidence.sparevid == "FAK" || evidence.sparevid == "ZAL")
            search.tables.push_back(evidence.table);
    for (const Record& line : lines) {
        if (!line.definition().hasField("variabil") || !line.definition().hasField("id_evid") ||
            line.get<int>("id_evid") != 0)
            continue;
        search.variabil = line.get<QString>("variabil").trimmed();
        if (const QString paid = paidWholeDocument(header.database(), search); !paid.isEmpty())
            return "Položka \"" + line.get<QString>("text").trimmed() + "\" s variabilním symbolem " + search.variabil +
                   " nehradí žádný doklad: doklad " + paid + " je již uhrazen. Zadejte ji bez variabilního symbolu.";
        // Of any currency: a desk pays no invoice of another, and books nothing by its symbol.
        if (const QString fault = symbolOfUnpaidFault(header, line, search.tables, search.pv); !fault.isEmpty())
            return fault;
    }
    return {};
}

QString statementAccountsFault(const Cursor& header, const std::vector<Record>& lines)
{
    if (fconfig.lZibDanEvid())
        return {};
    // The bank's money lies on its own account, or on the analytic one that the firm posts it to.
    const QString bank = moneyAccount(header.database(), header.record(), "P");
    QStringList own = {bank};
    if (const std::optional<Record> account =
            header.database().rows("BANUCTY").matching("banucet", header.get<QString>("banucet").trimmed()).first())
        own << account->get<QString>("pomuct").trimmed();
    own.removeAll(QString());
    for (const Record& line : lines) {
        const QString md = line.get<QString>("md").trimmed(), d = line.get<QString>("d").trimmed();
        const QString named = "Řádek výpisu \"" + line.get<QString>("text").trimmed() + "\" na částku " +
                              line.get<Decimal>("kcs").toGrouped(2) + " " + fconfig.cZibMena().trimmed();
        if (md.isEmpty() && d.isEmpty())
            continue;
        if (md.isEmpty() || d.isEmpty()) {
            // A paired line's side that its document's series leaves empty is the statement series' to give.
            const QString given = md.isEmpty() ? d : md;
            if (own.contains(given) && line.get<int>("id_evid") == 0)
                return named + " má jen účet banky " + given + ". Zadejte protiúčet na straně " +
                       (md.isEmpty() ? "MD." : "D.");
            continue;
        }
        if (md == d)
            return named + " má na obou stranách účet " + md + ". Zadejte protiúčet.";
        if (!own.isEmpty() && !own.contains(md) && !own.contains(d))
            return named + " nepohybuje účtem banky " + bank +
                   ". Zadejte jej na stranu MD nebo D, nebo stranu nechte prázdnou.";
    }
    return {};
}

QString moneyColumnFault(const Cursor& header, const std::vector<Record>& lines)
{
    if (!fconfig.lZibDanEvid())
        return {};
    for (const Record& line : lines) {
        if (!line.definition().hasField("sloupec"))
            return {};
        const QString column = line.get<QString>("sloupec").trimmed();
        if (column.isEmpty() || header.database().rows("UCTOSN").matching("ucet", column).exists())
            continue;
        const QString text = line.definition().hasField("text") ? line.get<QString>("text").trimmed() : QString();
        return "Položka \"" + text + "\" na částku " + line.get<Decimal>("kcs").toGrouped(2) + " " +
               fconfig.cZibMena().trimmed() + " má sloupec " + column +
               ", který peněžní deník nemá. Zadejte sloupec z rozvrhu sloupců.";
    }
    return {};
}

} // namespace zepir::sibling
