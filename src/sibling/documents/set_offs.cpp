#include "sibling/documents/set_offs.h"

#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"

namespace zepir::sibling {

std::optional<SettledDocument> settledDocument(const Database& firm, const Record& line)
{
    const QString number = line.get<QString>("faktura").trimmed();
    if (number.isEmpty())
        return std::nullopt;
    const QString symbol = line.get<QString>("variabil").trimmed();
    std::optional<SettledDocument> found;
    for (const PaidEvidence& evidence : paidEvidences()) {
        const char* field = evidence.sparevid == "OPA" ? "evidcis" : "doklad";
        if (!firm.hasTable(evidence.table) || !firm.storedDefinition(evidence.table).hasField(field))
            continue;
        for (const Record& document : firm.rows(evidence.table).matching(field, number)) {
            if (!symbol.isEmpty() && document.get<QString>("variabil").trimmed() != symbol)
                continue;
            // Without a symbol the number must name one document only.
            if (found)
                return std::nullopt;
            found = SettledDocument{evidence.table, document.get<int>("id"), evidence.pv};
            if (!symbol.isEmpty())
                return found;
        }
    }
    return found;
}

std::pair<Decimal, Decimal> setOffSides(const Database& firm, const Rows& lines)
{
    Decimal receivables, payables;
    for (const Record& line : lines) {
        const std::optional<SettledDocument> settled = settledDocument(firm, line);
        if (settled && settled->pv == "P")
            receivables += line.get<Decimal>("kcs");
        else if (settled && settled->pv == "V")
            payables += line.get<Decimal>("kcs");
    }
    return {receivables, payables};
}

QString setOffFault(const Cursor& header, const Cursor& lines)
{
    const TableDef& shape = lines.definition();
    if (header.eof() || !shape.hasField("faktura") || !shape.hasField("variabil") || !shape.hasField("kcs"))
        return {};
    const Rows items = lines.allRows().matching("id_hlava", header.get<int>("id"));
    const Database firm = header.database();
    for (const Record& item : items) {
        if (!settledDocument(firm, item) && !item.get<Decimal>("kcs").isZero())
            return "Položka zápočtu na částku " + item.get<Decimal>("kcs").toGrouped(2) +
                   " Kč neuvádí žádnou pohledávku ani závazek.";
    }
    const auto [receivables, payables] = setOffSides(firm, items);
    if (receivables != payables)
        return "Zápočet započítává pohledávky a závazky ve stejné výši: pohledávky činí " + receivables.toGrouped(2) +
               " Kč, závazky " + payables.toGrouped(2) + " Kč.";
    return {};
}

} // namespace zepir::sibling
