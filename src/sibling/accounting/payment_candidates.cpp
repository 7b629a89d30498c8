#include "sibling/accounting/payment_candidates.h"

#include "platform/table/database.h"

namespace zepir::sibling {
namespace {

using Copies = std::vector<std::pair<const char*, const char*>>;

/// The fields of the result set that a kind fills from its document's own, on the receivable or payable side.
Copies copiesOf(const QString& kind, bool receivable)
{
    if (kind == "FAK" || kind == "ZAL") {
        Copies copies = {{"organ", receivable ? "nazodb" : "nazdod"},
                         {"ico", receivable ? "icoodb" : "icodod"},
                         {"mena", "mena"},
                         {"kurz", "kurz"},
                         {"castka", "castka"},
                         {"zaplcastka", "zaplcastka"},
                         {"kcs", "kcs"},
                         {"zaplKcs", "zaplkcs"},
                         {"doklad", "doklad"},
                         {"predmet", "predmet"}};
        if (kind == "FAK")
            copies.emplace_back("pozasc2", "pozasc2");
        return copies;
    }
    // A recurring document is due its whole instalment each time.
    if (kind == "OPA")
        return {
            {"organ", "firma"}, {"ico", "ico"}, {"castka", "splatkauhr"}, {"kcs", "splatkauhr"}, {"doklad", "evidcis"}};
    const bool customs = kind == "JSD";
    Copies copies = {{"organ", customs ? "nazcel" : "kdo"},
                     {"ico", customs ? "icocel" : "ico"},
                     {"castka", "kcs"},
                     {"zaplcastka", "zaplkcs"},
                     {"kcs", "kcs"},
                     {"zaplKcs", "zaplkcs"},
                     {"aktivita", "aktivita"},
                     {"doklad", "doklad"}};
    if (customs)
        // A customs declaration keeps the rate at which its amounts were converted.
        copies.emplace_back("kurz", "kurz");
    else
        copies.emplace_back("predmet", "predmet");
    return copies;
}

/// The candidate's row as its kind fills it from the document.
Record candidate(const Cursor& nalezy, const PaidEvidence& evidence, const Record& document, const QString& ucetniMena)
{
    Record row = nalezy.blank();
    row.set("sparevid", evidence.sparevid)
        .set("pv", evidence.pv)
        .set("id", document.value("id"))
        .set("stred", document.value("stred"))
        .set("druh", document.value("druh"));
    // The kinds but invoices and advances are kept in the accounting currency.
    row.set("mena", ucetniMena).set("kurz", Decimal(1));
    for (const auto& [to, from] : copiesOf(evidence.sparevid, evidence.pv == "P"))
        row.set(to, document.value(from));
    // What the document still wants, in its own currency. One in the accounting currency keeps no amounts in a
    // currency of its own, so they are read from its amounts in the accounting currency.
    const QString mena = row.get<QString>("mena").trimmed();
    const bool home = mena.isEmpty() || mena == ucetniMena.trimmed();
    return row.set("zaplatit", home ? row.get<Decimal>("kcs") - row.get<Decimal>("zaplKcs")
                                    : row.get<Decimal>("castka") - row.get<Decimal>("zaplcastka"));
}

/// Which of the kind's documents are candidates.
Expr conditionOf(const QString& kind, const PaymentSearch& search)
{
    // The variable symbol is a value of the condition, never a part of its text.
    const Expr base = unpaidDocument() && Expr::field("variabil") == Expr::constant(search.variabil);
    if (kind != "FAK" && kind != "ZAL")
        return base;
    const Expr inCurrency =
        search.currency.isEmpty() ? base : base && Expr::field("mena") == Expr::constant(search.currency);
    if (kind == "ZAL")
        return !Expr::field("zrusena") && inCurrency;
    return search.invoiceFilter ? inCurrency && *search.invoiceFilter : inCurrency;
}

} // namespace

Expr unpaidDocument()
{
    return isBlank(Expr::field("zaplaceno"));
}

const std::vector<PaidEvidence>& paidEvidences()
{
    static const std::vector<PaidEvidence> evidences = {
        {"P", "FAK", "poh1"}, {"P", "ZAL", "poh3"}, {"P", "OST", "poh2"}, {"P", "OPA", "poh4"},    {"V", "FAK", "zav1"},
        {"V", "ZAL", "zav3"}, {"V", "OST", "zav2"}, {"V", "OPA", "zav4"}, {"V", "JSD", "zav_jcd"},
    };
    return evidences;
}

const TableDef& nalezyDefinition()
{
    // The amounts and rates are as wide as the documents' own, so that none is cut.
    static const TableDef definition{"nalezy",
                                     {{"sparevid", FieldType::Character, 3},
                                      {"pv", FieldType::Character, 1},
                                      {"zaplatit", FieldType::Numeric, 14, 2},
                                      {"organ", FieldType::Character, 60},
                                      {"id", FieldType::Integer},
                                      {"stred", FieldType::Character, 5},
                                      {"ico", FieldType::Character, 10},
                                      {"druh", FieldType::Character, 5},
                                      {"mena", FieldType::Character, 3},
                                      {"kurz", FieldType::Numeric, 12, 4},
                                      {"castka", FieldType::Numeric, 14, 2},
                                      {"zaplcastka", FieldType::Numeric, 14, 2},
                                      {"kcs", FieldType::Numeric, 14, 2},
                                      {"zaplKcs", FieldType::Numeric, 14, 2},
                                      {"aktivita", FieldType::Character, 10},
                                      {"doklad", FieldType::Character, 10},
                                      {"predmet", FieldType::Character, 60},
                                      {"pozasc2", FieldType::Numeric, 14, 2}},
                                     {}};
    return definition;
}

Cursor findPaidDocuments(const Database& firm, const PaymentSearch& search)
{
    Cursor nalezy = Cursor::temporary(nalezyDefinition());
    // A bank statement's line has a side of its own: without one of the header, both sides are searched.
    const QString side = search.pv.trimmed();
    for (const PaidEvidence& evidence : paidEvidences()) {
        // A cash document refunds the other side's credit notes, after the documents of its own.
        const bool refunded = search.refunds && !search.bothSides && evidence.pv != side && evidence.sparevid == "FAK";
        if ((!search.bothSides && evidence.pv != side && !refunded) ||
            std::ranges::find(search.tables, evidence.table) == search.tables.end())
            continue;
        const Expr condition = conditionOf(evidence.sparevid, search);
        const Rows documents =
            firm.rows(evidence.table)
                .where(refunded ? condition && Expr::field("kcs") < Expr::constant(Decimal()) : condition)
                .inStoredOrder();
        for (const Record& document : documents)
            nalezy.append(candidate(nalezy, evidence, document, search.ucetniMena));
    }
    nalezy.first();
    return nalezy;
}

std::optional<PaidEvidence> refundedCreditNote(const Database& firm, const Record& line, const QString& side)
{
    const TableDef& shape = line.definition();
    const QString own = side.trimmed().toUpper();
    if ((own != "P" && own != "V") || !shape.hasField("id_evid") || !shape.hasField("sparevid") ||
        !shape.hasField("variabil") || shape.hasField("faktura") || line.get<int>("id_evid") == 0)
        return std::nullopt;
    const QString kind = line.get<QString>("sparevid").trimmed(), symbol = line.get<QString>("variabil").trimmed();
    const auto named = [&](const PaidEvidence& evidence) {
        return firm.hasTable(evidence.table)
                   ? firm.rows(evidence.table).matching("id", line.get<int>("id_evid")).first()
                   : std::nullopt;
    };
    std::optional<PaidEvidence> refunded;
    for (const PaidEvidence& evidence : paidEvidences()) {
        if (evidence.sparevid != kind)
            continue;
        const std::optional<Record> document = named(evidence);
        const bool symbolled = document && document->get<QString>("variabil").trimmed() == symbol;
        if (evidence.pv == own && symbolled)
            return std::nullopt;
        if (evidence.pv != own && symbolled && kind == "FAK" && document->get<Decimal>("kcs") < Decimal())
            refunded = evidence;
    }
    return refunded;
}

QString paidWholeDocument(const Database& firm, const PaymentSearch& search)
{
    const QString side = search.pv.trimmed();
    if (search.variabil.trimmed().isEmpty())
        return {};
    for (const PaidEvidence& evidence : paidEvidences()) {
        if ((!search.bothSides && evidence.pv != side) ||
            std::ranges::find(search.tables, evidence.table) == search.tables.end() || !firm.hasTable(evidence.table))
            continue;
        const std::optional<Record> paid =
            firm.rows(evidence.table)
                .where(!unpaidDocument() && Expr::field("variabil") == Expr::constant(search.variabil.trimmed()))
                .first();
        if (paid)
            return paid->get<QString>("doklad").trimmed();
    }
    return {};
}

std::optional<Record> paidDocument(const Database& firm, const QString& table, int id, const QString& ucetniMena)
{
    const auto evidence = std::ranges::find_if(
        paidEvidences(), [&](const PaidEvidence& e) { return e.table.compare(table, Qt::CaseInsensitive) == 0; });
    if (evidence == paidEvidences().end())
        return std::nullopt;
    const std::optional<Record> document = firm.rows(evidence->table).matching("id", id).first();
    if (!document)
        return std::nullopt;
    const Cursor nalezy = Cursor::temporary(nalezyDefinition());
    return candidate(nalezy, *evidence, *document, ucetniMena);
}

} // namespace zepir::sibling
