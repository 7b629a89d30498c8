#include "sibling/accounting/payment_candidates.h"

#include "platform/table/database.h"

namespace zepir::sibling {
namespace {

Decimal amount(const Record& document, const char* field)
{
    return document.get<Decimal>(field);
}

QString text(const Record& document, const char* field)
{
    return document.get<QString>(field);
}

/// The candidate's row as its kind fills it from the document.
Record candidate(const Cursor& nalezy, const PaidEvidence& evidence, const Record& document, const QString& ucetniMena)
{
    Record row = nalezy.blank();
    const QString& kind = evidence.sparevid;
    const bool receivable = evidence.pv == "P";
    row.set("sparevid", kind)
        .set("id", document.get<int>("id"))
        .set("stred", text(document, "stred"))
        .set("druh", text(document, "druh"));
    if (kind == "FAK" || kind == "ZAL") {
        row.set("zaplatit", amount(document, "castka") - amount(document, "zaplcastka"))
            .set("organ", text(document, receivable ? "nazodb" : "nazdod"))
            .set("ico", text(document, receivable ? "icoodb" : "icodod"))
            .set("mena", text(document, "mena"))
            .set("kurz", amount(document, "kurz"))
            .set("castka", amount(document, "castka"))
            .set("zaplcastka", amount(document, "zaplcastka"))
            .set("kcs", amount(document, "kcs"))
            .set("zaplKcs", amount(document, "zaplkcs"))
            .set("doklad", text(document, "doklad"))
            .set("predmet", text(document, "predmet"));
        if (kind == "FAK")
            row.set("pozasc2", amount(document, "pozasc2"));
        return row;
    }
    // The other kinds are kept in the accounting currency.
    row.set("mena", ucetniMena).set("kurz", Decimal(1));
    if (kind == "OPA") {
        // A recurring document is due its whole instalment each time.
        const Decimal instalment = amount(document, "splatkauhr");
        return row.set("zaplatit", instalment)
            .set("organ", text(document, "firma"))
            .set("ico", text(document, "ico"))
            .set("castka", instalment)
            .set("kcs", instalment)
            .set("doklad", text(document, "evidcis"));
    }
    const bool customs = kind == "JSD";
    row.set("zaplatit", amount(document, "kcs") - amount(document, "zaplkcs"))
        .set("organ", text(document, customs ? "nazcel" : "kdo"))
        .set("ico", text(document, customs ? "icocel" : "ico"))
        .set("castka", amount(document, "kcs"))
        .set("zaplcastka", amount(document, "zaplkcs"))
        .set("kcs", amount(document, "kcs"))
        .set("zaplKcs", amount(document, "zaplkcs"))
        .set("aktivita", text(document, "aktivita"))
        .set("doklad", text(document, "doklad"));
    if (customs)
        // A customs declaration keeps the rate at which its amounts were converted.
        row.set("kurz", amount(document, "kurz"));
    else
        row.set("predmet", text(document, "predmet"));
    return row;
}

/// Which of the kind's documents are candidates.
Expr conditionOf(const QString& kind, const PaymentSearch& search)
{
    // The variable symbol is a value of the condition, never a part of its text.
    const Expr base = isBlank(Expr::field("zaplaceno")) && Expr::field("variabil") == Expr::constant(search.variabil);
    if (kind != "FAK" && kind != "ZAL")
        return base;
    const Expr inCurrency =
        search.currency.isEmpty() ? base : base && Expr::field("mena") == Expr::constant(search.currency);
    if (kind == "ZAL")
        return !Expr::field("zrusena") && inCurrency;
    return search.invoiceFilter ? inCurrency && *search.invoiceFilter : inCurrency;
}

} // namespace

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
    const QString side = search.pv.trimmed();
    for (const PaidEvidence& evidence : paidEvidences()) {
        if (evidence.pv != side || std::ranges::find(search.tables, evidence.table) == search.tables.end())
            continue;
        const Rows documents = firm.rows(evidence.table).where(conditionOf(evidence.sparevid, search)).inStoredOrder();
        for (const Record& document : documents)
            nalezy.append(candidate(nalezy, evidence, document, search.ucetniMena));
    }
    nalezy.first();
    return nalezy;
}

} // namespace zepir::sibling
