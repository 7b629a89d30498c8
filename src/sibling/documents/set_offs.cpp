#include "sibling/documents/set_offs.h"

#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"

#include <algorithm>

namespace zepir::sibling {

namespace {

/// The field that holds a document's number in its evidence.
const char* numberField(const PaidEvidence& evidence)
{
    return evidence.sparevid == "OPA" ? "evidcis" : "doklad";
}

bool keepsIdentity(const TableDef& lines)
{
    return lines.hasField("id_evid") && lines.hasField("sparevid") && lines.hasField("pv");
}

QString severalNamed(const QString& number)
{
    return "Číslo " + number +
           " uvádí více dokladů. Vyberte započtenou pohledávku nebo závazek ze seznamu, aby položka uvedla jeden z "
           "nich.";
}

} // namespace

SettledNaming namingOf(const Database& firm, const Record& line)
{
    const QString number = line.get<QString>("faktura").trimmed();
    if (number.isEmpty())
        return {};
    if (keepsIdentity(line.definition()) && line.get<int>("id_evid") != 0) {
        const QString kind = line.get<QString>("sparevid").trimmed(), side = line.get<QString>("pv").trimmed();
        for (const PaidEvidence& evidence : paidEvidences()) {
            if (evidence.sparevid != kind || evidence.pv != side || !firm.hasTable(evidence.table))
                continue;
            const std::optional<Record> kept =
                firm.rows(evidence.table).matching("id", line.get<int>("id_evid")).first();
            // Gone, it is settled no more; another of its number is no part of it.
            if (!kept)
                return {};
            if (kept->get<QString>(numberField(evidence)).trimmed() == number)
                return {SettledDocument{evidence.table, kept->get<int>("id"), evidence.pv}};
        }
    }
    const QString symbol = line.get<QString>("variabil").trimmed();
    SettledNaming found;
    for (const PaidEvidence& evidence : paidEvidences()) {
        const char* field = numberField(evidence);
        if (!firm.hasTable(evidence.table) || !firm.storedDefinition(evidence.table).hasField(field))
            continue;
        for (const Record& document : firm.rows(evidence.table).matching(field, number)) {
            if (!symbol.isEmpty() && document.get<QString>("variabil").trimmed() != symbol)
                continue;
            // Without a symbol the number must name one document only.
            if (found.document)
                return {std::nullopt, true};
            found.document = SettledDocument{evidence.table, document.get<int>("id"), evidence.pv};
            if (!symbol.isEmpty())
                return found;
        }
    }
    return found;
}

std::optional<SettledDocument> settledDocument(const Database& firm, const Record& line)
{
    return namingOf(firm, line).document;
}

QString keepSettledDocuments(const Cursor& header, Cursor& lines)
{
    if (header.eof() || !keepsIdentity(lines.definition()) || !lines.definition().hasField("faktura"))
        return {};
    const int id = header.get<int>("id");
    const Database firm = header.database();
    for (const RecNo recno : lines.pendingRows()) {
        const std::optional<Record> line = lines.recordAt(recno);
        if (!line || line->isDeleted() || line->get<int>("id_hlava") != id)
            continue;
        const SettledNaming naming = namingOf(firm, *line);
        if (naming.several)
            return severalNamed(line->get<QString>("faktura").trimmed());
        const auto kind = std::ranges::find_if(paidEvidences(), [&](const PaidEvidence& one) {
            return naming.document && one.table == naming.document->table;
        });
        const QString sparevid = kind == paidEvidences().end() ? QString() : kind->sparevid;
        const int settled = naming.document ? naming.document->id : 0;
        const QString side = naming.document ? naming.document->pv : QString();
        if (line->get<int>("id_evid") == settled && line->get<QString>("sparevid").trimmed() == sparevid &&
            line->get<QString>("pv").trimmed() == side)
            continue;
        if (!lines.goTo(recno))
            continue;
        lines.set("id_evid", settled);
        lines.set("sparevid", sparevid);
        lines.set("pv", side);
    }
    return {};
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
        const SettledNaming naming = namingOf(firm, item);
        if (naming.several)
            return severalNamed(item.get<QString>("faktura").trimmed());
        if (!naming.document && !item.get<Decimal>("kcs").isZero())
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
