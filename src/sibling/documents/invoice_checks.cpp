#include "sibling/documents/invoice_checks.h"

#include "platform/core/text.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "tables/druhfa.h"

namespace zepir::sibling {
namespace {

/// The most that a simplified tax document, which needs not name its buyer, may be for.
const Decimal kSimplifiedLimit(10000);

/// The bases and VAT that the header of an invoice without lines holds.
Decimal typedAmounts(const Record& invoice)
{
    Decimal sum;
    for (const char* field : {"zaklad22", "zaklad5", "zaklad3", "zaklad0", "zakladosv", "dan22", "dan5", "dan3"}) {
        if (invoice.definition().hasField(field))
            sum += invoice.get<Decimal>(field);
    }
    return sum;
}

bool hasPartner(const Record& invoice)
{
    for (const char* field : {"ico", "nazev", "icoodb", "nazodb"}) {
        if (invoice.definition().hasField(field) && !isBlank(invoice.get<QString>(field)))
            return true;
    }
    return false;
}

} // namespace

std::optional<InvoiceFacts> invoiceFacts(const Cursor& header, const Cursor& lines)
{
    const QString table = header.definition().name;
    if ((table != "POH1" && table != "ZAV1") || header.eof())
        return std::nullopt;
    InvoiceFacts facts;
    facts.issued = table == "POH1";
    facts.lines = lines.allRows().matching("id_hlava", header.get<int>("id")).count();
    // An advance invoice is no tax document.
    if (facts.issued && fconfig.lZibPlatceDph()) {
        const auto kind =
            header.database().rows<DRUHFA>().matching(DRUHFA::typfa, header.get<QString>("typfa")).first();
        facts.taxDocument = !kind || !(*kind)[DRUHFA::zaloha];
    }
    return facts;
}

QString invoiceRefusal(const Record& invoice, const InvoiceFacts& facts)
{
    // As one whose lines come to nothing: an issued invoice totals its lines alone, a received one without lines its
    // header's amounts.
    if (facts.lines == 0 && (facts.issued || (invoice.get<Decimal>("kcs").isZero() && typedAmounts(invoice).isZero())))
        return "Faktura s nulovou částkou nemůže být uložena.";
    if (!facts.issued || !facts.taxDocument || hasPartner(invoice) ||
        invoice.get<Decimal>("kcs").abs() <= kSimplifiedLimit)
        return {};
    return "Daňový doklad na více než 10 000 Kč musí uvádět odběratele. Zadejte jeho IČO nebo název.";
}

QString invoiceQuestion(const Record& invoice, const InvoiceFacts& facts)
{
    const bool noLines = facts.lines == 0;
    const bool noPartner = !hasPartner(invoice);
    if (!noLines && !noPartner)
        return {};
    const QString partner = facts.issued ? "odběratele" : "dodavatele";
    const QString gap = noLines && noPartner ? "žádnou položku ani " + partner
                        : noLines            ? QString("žádnou položku")
                                             : partner;
    return "Faktura nemá " + gap + ". Přejete si ji přesto uložit?";
}

} // namespace zepir::sibling
