#include "sibling/documents/line_faults.h"

#include "framework/sys/text.h"
#include "platform/core/error.h"
#include "platform/table/database.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/documents/line_shapes.h"
#include "sibling/documents/unpaired_lines.h"
#include "tables/uct2rpom.h"

#include <map>
#include <optional>

// Why the amounts and the lines of a document cannot be saved as they stand.

namespace zepir::sibling {

namespace {

/// Why a line that the edit changed cannot post on its own accounts: one of them is missing from the chart. The tax
/// records post by columns, not accounts.
QString chartFault(const Cursor& header, const Cursor& lines)
{
    const TableDef& table = lines.definition();
    if (fconfig.lZibDanEvid() || !table.hasField("md") || !table.hasField("d"))
        return {};
    const Database firm = header.database();
    std::map<QString, bool> known;
    for (const Record& line : changedLines(lines, header.get<int>("id"))) {
        if (line.isDeleted())
            continue;
        for (const char* side : {"md", "d"}) {
            const QString account = line.get<QString>(side).trimmed();
            if (account.isEmpty())
                continue;
            auto [found, added] = known.try_emplace(account);
            if (added)
                found->second = firm.rows("UCTOSN").matching("ucet", account).exists();
            if (!found->second)
                return "Účet (" + account + ") nebyl nalezen v účtové osnově.";
        }
    }
    return {};
}

/// Whether an amount fits the posting's work field, the narrowest that a document's money passes through.
bool postable(const Decimal& amount)
{
    return fits(UCT2RPOM::definition(), "kcs", amount);
}

/// What a line of the kind amounts to, computed as its boxes compute it.
Decimal amountOfLine(const Record& line, Lines kind)
{
    switch (kind) {
    case Lines::Invoice: {
        const Decimal price = line.get<Decimal>("pocet") * line.get<Decimal>("cena");
        return (price * (Decimal(100) - line.get<Decimal>("sleva")) / Decimal(100)).rounded(2);
    }
    case Lines::Stock:
        return (line.get<Decimal>("pocet") * line.get<Decimal>("cena")).rounded(2);
    case Lines::Vat:
        return line.get<Decimal>("zaklad") + line.get<Decimal>("dph");
    default:
        return line.get<Decimal>("kcs");
    }
}

/// A line that pays a document with a negative amount would leave it paid below nothing.
/// A line that pays a document takes off what it owes: below nothing only for a credit note, whose refund it is.
bool paysNegative(const Database& firm, const Record& line)
{
    if (!line.definition().hasField("sparevid") || line.get<QString>("sparevid").trimmed().isEmpty() ||
        line.get<Decimal>("kcs") >= Decimal())
        return false;
    if (!line.definition().hasField("id_evid") || line.get<int>("id_evid") == 0)
        return true;
    const QString kind = line.get<QString>("sparevid").trimmed();
    for (const PaidEvidence& evidence : paidEvidences()) {
        if (evidence.sparevid != kind || !firm.hasTable(evidence.table))
            continue;
        const std::optional<Record> paid = firm.rows(evidence.table).matching("id", line.get<int>("id_evid")).first();
        if (paid && paid->get<Decimal>("kcs") < Decimal() &&
            (!line.definition().hasField("variabil") ||
             paid->get<QString>("variabil").trimmed() == line.get<QString>("variabil").trimmed()))
            return false;
    }
    return true;
}

constexpr char kPaysNegative[] = "Položka, která hradí doklad, nemůže mít zápornou částku.";

} // namespace

namespace {

/// How many of the firm's currency one of the document's own makes: its rate, where its lines are in another currency.
Decimal rateToFirms(const Record& header)
{
    return keepsOwnSum(header) ? header.get<Decimal>("kurz") : Decimal(1);
}

} // namespace

QString headerAmountFault(const Record& header, const QString& field)
{
    const TableDef& table = header.definition();
    if (!table.hasField(field) || table.field(field).type != FieldType::Numeric || table.field(field).decimals != 2)
        return {};
    // A firm that does not pay VAT charges none, and claims none.
    const bool vat = field.startsWith("dan") || field == "castka_dan";
    if (vat && !fconfig.lZibPlatceDph() && !header.get<Decimal>(field).isZero())
        return "Firma není plátcem DPH, doklad nemůže nést DPH.";
    // A sum of the document's own currency is posted at its rate.
    const Decimal amount = header.get<Decimal>(field) * (field == "castka" ? rateToFirms(header) : Decimal(1));
    return postable(amount.rounded(2)) ? QString() : QString("Částka je příliš velká, do účetního deníku se nevejde.");
}

QString lineAmountFault(const Record& header, const Cursor& lines)
{
    if (lines.eof())
        return {};
    const TableDef& table = lines.definition();
    const QString tooLarge = "Částka položky je příliš velká, do pole Celkem se nevejde.";
    const Lines kind = linesOf(lines);
    const Record line = lines.record();
    switch (kind) {
    case Lines::Invoice: {
        const Decimal discount = lines.get<Decimal>("sleva");
        if (discount < Decimal() || discount > Decimal(100))
            return "Sleva musí být v rozmezí 0 až 100 %.";
        break;
    }
    case Lines::Stock:
        // A stock row moves a quantity in its own direction, at no price below nothing.
        if (lines.get<Decimal>("pocet") <= Decimal())
            return "Množství musí být větší než nula.";
        if (table.hasField("cena") && lines.get<Decimal>("cena") < Decimal())
            return "Cena nemůže být záporná.";
        break;
    case Lines::Vat: {
        const Decimal base = lines.get<Decimal>("zaklad");
        const Decimal vat = Zaokrouhli(base * percentOf(lines.get<QString>("dan")) / Decimal(100));
        if (!fits(table, "dph", vat))
            return "DPH položky je příliš velká, do pole DPH se nevejde.";
        break;
    }
    case Lines::Accounts:
    case Lines::SetOff:
        break;
    case Lines::None:
        return {};
    }
    if (paysNegative(lines.database(), line))
        return kPaysNegative;
    // Lines of another currency are posted at the document's rate. A product beyond what any amount holds is as
    // refused as one beyond the field.
    const Decimal rate = rateToFirms(header);
    const std::optional<Decimal> amount = checked([&] { return amountOfLine(line, kind); });
    if (!amount || !fits(table, "kcs", *amount) ||
        !checked([&] { return postable((*amount * rate).rounded(2)); }).value_or(false))
        return tooLarge;
    // The document's sum passes through the same field as each of its lines.
    const std::optional<bool> sumPostable = checked([&] {
        Decimal sum;
        for (const Record& each : lines.allRows().matching("id_hlava", line.value("id_hlava")))
            sum += amountOfLine(each, kind);
        return postable((sum * rate).rounded(2));
    });
    return sumPostable.value_or(false)
               ? QString()
               : QString("Součet položek dokladu je příliš velký, do účetního deníku se nevejde.");
}

QString invoiceRateFault(const Record& invoice, const QString& rate)
{
    return invoiceRateFault(invoice, rate, VatRates::ofFirm());
}

QString invoiceRateFault(const Record& invoice, const QString& rate, const VatRates& rates)
{
    const QDate day = invoiceDay(invoice);
    if (rateClassOf(rate, day, rates) != RateClass::Unknown)
        return {};
    QStringList valid;
    for (const int slot : {2, 1, 3}) {
        if (slot != 3 || IsDPH3(day))
            valid << rates.on(slot, day).toCzech() + " %";
    }
    return "Sazba DPH " + dph2val(rate).toCzech() + " % neplatí k datu " + dtoc(day) + ". Platné sazby jsou " +
           valid.join(", ") + ", 0 % a osvobozeno";
}

QString lineFault(const Cursor& header, const Cursor& lines)
{
    if (header.eof())
        return {};
    const Lines kind = linesOf(lines);
    // Read once for all the checks below: each pass over the rows would read them again.
    const std::vector<Record> ownLines = lines.allRows().matching("id_hlava", header.get<int>("id")).toList();
    for (const Record& line : ownLines) {
        if (paysNegative(header.database(), line))
            return kPaysNegative;
    }
    // An invoice whose lines come to nothing would post and print nothing to pay; one without lines is asked about.
    const QString table = header.definition().name;
    // A foreign currency converts by its rate: one of nothing or below would post the amounts in it as crowns, or
    // turn their sign.
    if (header.definition().hasField("mena") && header.definition().hasField("kurz")) {
        const QString currency = header.get<QString>("mena").trimmed();
        if (!currency.isEmpty() && currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0 &&
            header.get<Decimal>("kurz") <= Decimal())
            return "Kurz měny " + currency + " musí být větší než nula.";
    }
    // A credit note reduces the invoice that it corrects: each of its lines takes off.
    if (header.definition().hasField("dobropis") && header.get<bool>("dobropis")) {
        // Typed as the header's amounts, as a received invoice without lines has them, it takes off as well.
        if (ownLines.empty()) {
            for (const FieldDef& field : header.definition().fields) {
                const bool amount = field.type == FieldType::Numeric && field.decimals == 2 &&
                                    (field.name.startsWith("zaklad") || field.name.startsWith("dan"));
                if (amount && header.get<Decimal>(field.name) > Decimal())
                    return "Dobropis snižuje opravovaný doklad: jeho základy a DPH musí být záporné.";
            }
        }
        for (const Record& line : ownLines) {
            if (amountOfLine(line, kind) > Decimal()) {
                const QString name = line.definition().hasField("nazev") ? line.get<QString>("nazev").trimmed()
                                                                         : line.get<QString>("text").trimmed();
                return "Dobropis snižuje opravovaný doklad: položka \"" + name + "\" musí mít zápornou částku.";
            }
        }
    }
    // A statement's line moves money: one of nothing, as letters typed for its amount leave it, would post a line of
    // nothing.
    if (table == "BANKA" || table == "BANKAC") {
        for (const Record& line : ownLines) {
            if (line.get<Decimal>("kcs").isZero())
                return "Řádek výpisu \"" + line.get<QString>("text").trimmed() + "\" nemá částku.";
        }
        if (const QString fault = unpairedStatementLineFault(header, ownLines); !fault.isEmpty())
            return fault;
    }
    if (const QString fault = moneyColumnFault(header, ownLines); !fault.isEmpty())
        return fault;
    if (const QString fault = unpairedCashLineFault(header, ownLines); !fault.isEmpty())
        return fault;
    if ((table == "POH1" || table == "ZAV1") && !ownLines.empty()) {
        Decimal total;
        for (const Record& line : ownLines)
            total += kind == Lines::Vat ? amountOfLine(line, kind) : line.get<Decimal>("kcs");
        if (total.isZero())
            return "Faktura s nulovou částkou nemůže být uložena.";
    }
    // Every line of an invoice is classed by the rates of the invoice's day, which may have changed with the edit.
    if (linesOf(lines) == Lines::Invoice) {
        const Record invoice = header.record();
        const VatRates rates = VatRates::ofFirm();
        // The lines of an invoice share a few rates, each judged once.
        std::map<QString, QString> faults;
        for (const Record& line : ownLines) {
            const QString rate = line.get<QString>("dan");
            auto [fault, added] = faults.try_emplace(rate);
            if (added)
                fault->second = invoiceRateFault(invoice, rate, rates);
            if (!fault->second.isEmpty())
                return fault->second + " (položka \"" + line.get<QString>("nazev").trimmed() + "\")";
        }
        return {};
    }
    if (const QString fault = chartFault(header, lines); !fault.isEmpty())
        return fault;
    if (linesOf(lines) != Lines::Vat)
        return {};
    const QDate day = rateDay(header.record());
    const VatRates rates = VatRates::ofFirm();
    const bool ownCurrency = keepsOwnSum(header.record());
    for (const Record& item : ownLines) {
        const QString rate = item.get<QString>("dan").trimmed();
        const RateClass kind = rateClassOf(rate, day, rates);
        if (kind == RateClass::Unknown)
            return "Neznámá sazba DPH (" + rate + ")";
        // A payment in a desk's own currency clears what is owed, at no VAT, as it is posted.
        if (ownCurrency && kind != RateClass::Zero && paysDocument(item))
            return "Položka \"" + item.get<QString>("text").trimmed() + "\", která hradí doklad, nemůže mít sazbu DPH.";
        if ((kind == RateClass::Zero || kind == RateClass::Exempt) && !item.get<Decimal>("dph").isZero())
            return "Položka \"" + item.get<QString>("text").trimmed() +
                   "\" bez sazby DPH nebo osvobozená od DPH nemůže mít částku DPH.";
    }
    return {};
}

QString ownSumFault(const Cursor& header, const Cursor& lines)
{
    if (header.eof() || linesOf(lines) != Lines::Vat || !keepsOwnSum(header.record()))
        return {};
    const int id = header.get<int>("id");
    const Rows items = lines.allRows().matching("id_hlava", id);
    // Lines typed in this edit give the header its sums, as the user typed them.
    if (!items.exists() || !changedLines(lines, id).empty())
        return {};
    Decimal sum;
    for (const Record& item : items)
        sum += item.get<Decimal>("kcs");
    const Decimal own = header.get<Decimal>("castka");
    if (sum == own)
        return {};
    const QString currency = header.get<QString>("mena").trimmed();
    return "Částka v měně " + own.toGrouped(2) + " " + currency + " neodpovídá součtu položek dokladu " +
           sum.toGrouped(2) + " " + currency + ". Částka dokladu se počítá z jeho položek: opravte položky.";
}

} // namespace zepir::sibling
