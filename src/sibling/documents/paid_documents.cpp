#include "sibling/documents/paid_documents.h"

#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"

#include <map>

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

} // namespace

void markPaidDocuments(const Cursor& header, const Cursor& lines)
{
    const TableDef& shape = lines.definition();
    if (header.eof() || !shape.hasField("id_evid") || !shape.hasField("sparevid"))
        return;
    const int id = header.get<int>("id");
    // A bank statement's lines pay by their own sides.
    const TableDef& document = header.definition();
    const QString side =
        document.hasField("pv") && !document.hasField("banucet") ? header.get<QString>("pv") : QString();
    const Database firm = header.database();
    // What each paid document gets now, less what the stored lines gave it.
    std::map<std::pair<QString, int>, Decimal> paid;
    const auto count = [&](const Record& line, int sign) {
        const int document = line.get<int>("id_evid");
        const QString table = document ? paidTable(firm, line, side) : QString();
        if (!table.isEmpty())
            paid[{table, document}] += line.get<Decimal>("kcs") * Decimal(sign);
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
            if (const std::optional<Record> stored = firm.rows(shape.name).matching("id", storedId).first())
                count(*stored, -1);
        }
    }
    const QDate day = header.definition().hasField("zaplaceno") ? header.get<QDate>("zaplaceno") : QDate();
    for (const auto& [document, amount] : paid) {
        if (amount.isZero())
            continue;
        const std::optional<Record> found = firm.rows(document.first).matching("id", document.second).first();
        if (!found)
            continue;
        Record changed = *found;
        const Decimal total = changed.get<Decimal>("zaplkcs") + amount;
        changed.set("zaplkcs", total);
        changed.set("zaplaceno", total >= changed.get<Decimal>("kcs") && day.isValid() ? Value(day) : Value(QDate()));
        firm.update(changed);
    }
}

} // namespace zepir::sibling
