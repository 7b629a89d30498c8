#include "sibling/documents/line_amounts.h"

#include "framework/sys/text.h"
#include "platform/table/database.h"
#include "platform/widgets/text_box.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"

#include <array>
#include <map>
#include <memory>

namespace zepir::sibling {
namespace {

/// The per-rate fields of a cash or general document and of its items, by class; the zero and exempt rates carry no
/// VAT.
struct ClassFields {
    RateClass rate;
    const char* base;
    const char* vat;
};
constexpr std::array<ClassFields, 5> kClasses = {{
    {RateClass::Basic, "zaklad22", "dan22"},
    {RateClass::Reduced, "zaklad5", "dan5"},
    {RateClass::SecondReduced, "zaklad3", "dan3"},
    {RateClass::Zero, "zaklad0", nullptr},
    {RateClass::Exempt, "zakladosv", nullptr},
}};

enum class Lines { None, Cash, General, Invoice, Stock };

Lines linesOf(const Cursor& lines)
{
    const QString name = lines.definition().name.toUpper();
    if (name == "POKLADR" || name == "POKLADRC")
        return Lines::Cash;
    if (name == "UCT5R" || name == "UCT5RC")
        return Lines::General;
    if (name == "POH1R")
        return Lines::Invoice;
    return name == "SKLPOHR" ? Lines::Stock : Lines::None;
}

bool isExempt(const QString& rate)
{
    return rate.trimmed().toUpper().startsWith("OS");
}

Decimal percentOf(const QString& rate)
{
    return isExempt(rate) ? Decimal() : dph2val(rate);
}

Decimal amountOf(const Record& record, const char* field)
{
    return field && record.definition().hasField(field) ? record.get<Decimal>(field) : Decimal();
}

/// The day whose rates a cash document's items are classed by: its taxable supply, else its payment.
QDate rateDay(const Record& header)
{
    for (const char* field : {"uskut", "zaplaceno"}) {
        if (header.definition().hasField(field) && header.get<QDate>(field).isValid())
            return header.get<QDate>(field);
    }
    return {};
}

/// The lines of the current document that the edit has changed, deleted ones included.
std::vector<Record> changedLines(const Cursor& lines, int id)
{
    std::vector<Record> changed;
    for (const RecNo recno : lines.pendingRows()) {
        if (std::optional<Record> line = lines.recordAt(recno); line && line->get<int>("id_hlava") == id)
            changed.push_back(*std::move(line));
    }
    return changed;
}

void writeLine(Cursor& lines, const Record& line, const std::function<void(Record&)>& change)
{
    if (!line.isDeleted())
        lines.update(std::vector<RecNo>{line.recno()}, change);
}

/// A cash item's base and VAT in the fields of its rate's class; the other classes hold nothing.
void completeCashItem(Record& item, QDate day)
{
    const RateClass rate = rateClassOf(item.get<QString>("dan"), day);
    for (const ClassFields& fields : kClasses) {
        const bool own = fields.rate == rate;
        item.set(fields.base, own ? item.get<Decimal>("zaklad") : Decimal());
        if (fields.vat)
            item.set(fields.vat, own ? item.get<Decimal>("dph") : Decimal());
    }
}

/// A general document's item names no rate: its amount is outside VAT, unless its per-rate amounts, filled
/// elsewhere, already make it up.
void completeGeneralItem(Record& item)
{
    Decimal byRate;
    for (const ClassFields& fields : kClasses)
        byRate += amountOf(item, fields.base) + amountOf(item, fields.vat);
    if (byRate == item.get<Decimal>("kcs"))
        return;
    for (const ClassFields& fields : kClasses) {
        item.set(fields.base, fields.rate == RateClass::Zero ? item.get<Decimal>("kcs") : Decimal());
        if (fields.vat)
            item.set(fields.vat, Decimal());
    }
}

/// The accounting amount of an invoice line: its amount, in the firm's currency.
Decimal accountingAmount(const Record& line, const Record& invoice)
{
    const Decimal amount = line.get<Decimal>("kcs");
    const QString currency = invoice.definition().hasField("mena") ? invoice.get<QString>("mena").trimmed() : "";
    const Decimal rate = invoice.definition().hasField("kurz") ? invoice.get<Decimal>("kurz") : Decimal();
    if (currency.isEmpty() || currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) == 0 || rate.isZero())
        return amount;
    return (amount * rate).rounded(2);
}

/// A stock row carries its card's type, its value, and the card, quantity, direction and warehouse under the names
/// that the stock value reads.
void completeStockRow(Record& row, const Record& movement, const Database& firm)
{
    const int card = row.get<int>("id_karta");
    const std::optional<Record> found = card ? firm.rows("SKLKARTA").matching("id", card).first() : std::nullopt;
    if (found) {
        row.set("typ", found->get<QString>("typ"));
        row.set("sklad", found->get<QString>("sklad"));
    }
    row.set("idkarta", card);
    row.set("pocetpj", row.get<Decimal>("pocet"));
    row.set("cenarad", row.get<Decimal>("kcs"));
    row.set("pv", movement.get<QString>("typ"));
}

/// The header of a cash document holds the sums of its items, of a general document their total.
void sumItems(Cursor& header, const Cursor& lines, int id, Lines kind)
{
    Decimal total;
    std::array<Decimal, kClasses.size()> bases, vat;
    for (const Record& item : lines.allRows().matching("id_hlava", id)) {
        total += item.get<Decimal>("kcs");
        for (size_t one = 0; one < kClasses.size(); ++one) {
            bases[one] += amountOf(item, kClasses[one].base);
            vat[one] += amountOf(item, kClasses[one].vat);
        }
    }
    header.set("kcs", total);
    if (kind != Lines::Cash)
        return;
    for (size_t one = 0; one < kClasses.size(); ++one) {
        header.set(kClasses[one].base, bases[one]);
        if (kClasses[one].vat)
            header.set(kClasses[one].vat, vat[one]);
    }
}

/// The day whose rates an invoice's lines are classed by: its taxable supply, else its issue.
QDate invoiceDay(const Record& invoice)
{
    for (const char* field : {"uskut", "uctduskut", "vystavena", "datum"}) {
        if (invoice.definition().hasField(field) && invoice.get<QDate>(field).isValid())
            return invoice.get<QDate>(field);
    }
    return {};
}

bool isForeign(const Record& invoice)
{
    const QString currency = invoice.get<QString>("mena").trimmed();
    return !currency.isEmpty() && currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0 &&
           !invoice.get<Decimal>("kurz").isZero();
}

/// A total rounded as the firm rounds its issued invoices: 2 to tenths, 3 to fifty hellers, 4 to whole crowns.
Decimal roundedTotal(const Decimal& total, int mode)
{
    switch (mode) {
    case 2:
        return total.rounded(1);
    case 3:
        return (total * Decimal(2)).rounded(0) / Decimal(2);
    case 4:
        return total.rounded(0);
    default:
        return total;
    }
}

/// The header of an issued invoice from its lines: the bases of each rate in the invoice's currency and, as the lines
/// are posted, in the firm's; the VAT of each rate from its base; the rounding of the total in the base of the 0 %
/// row; and the totals. So the posting, which takes the lines' accounting amounts and the header's VAT, equals it.
void sumInvoice(Cursor& header, const Cursor& lines, int id)
{
    const Record invoice = header.record();
    const QDate day = invoiceDay(invoice);
    const bool foreign = isForeign(invoice);
    const Decimal rate = foreign ? invoice.get<Decimal>("kurz") : Decimal(1);
    std::array<Decimal, kClasses.size()> bases, basesOwn;
    // The firm's rates are read once: each is a setting, and an invoice has many lines.
    const VatRates rates = VatRates::ofFirm();
    for (const Record& line : lines.allRows().matching("id_hlava", id)) {
        const RateClass kind = rateClassOf(line.get<QString>("dan"), day, rates);
        for (size_t one = 0; one < kClasses.size(); ++one) {
            if (kClasses[one].rate == kind) {
                basesOwn[one] += line.get<Decimal>("kcs");
                bases[one] += line.get<Decimal>("kcraduct");
            }
        }
    }
    Decimal total, totalOwn;
    for (size_t one = 0; one < kClasses.size(); ++one) {
        const ClassFields& fields = kClasses[one];
        total += bases[one];
        totalOwn += basesOwn[one];
        if (!fields.vat)
            continue;
        const int slot = fields.rate == RateClass::Basic ? 2 : fields.rate == RateClass::Reduced ? 1 : 3;
        const Decimal vatOwn = Zaokrouhli(basesOwn[one] * rates.on(slot, day) / Decimal(100));
        const Decimal vat = foreign ? Zaokrouhli(vatOwn * rate) : vatOwn;
        header.set(QString(fields.vat) + 'c', vatOwn);
        header.set(fields.vat, vat);
        total += vat;
        totalOwn += vatOwn;
    }
    // The rounding of the total goes whole into the base of the 0 % row, as the utility object's `halire` places it.
    const Decimal rounding = foreign ? Decimal() : roundedTotal(total, fconfig.nZibZaokrFakVyd().toInt()) - total;
    for (size_t one = 0; one < kClasses.size(); ++one) {
        const bool zero = kClasses[one].rate == RateClass::Zero;
        header.set(kClasses[one].base, bases[one] + (zero ? rounding : Decimal()));
        header.set(QString(kClasses[one].base) + 'c', basesOwn[one] + (zero && !foreign ? rounding : Decimal()));
    }
    header.set("kcs", total + rounding);
    header.set("castka", totalOwn + (foreign ? Decimal() : rounding));
}

/// A cash item's VAT and base backward from its total at its rate, as the tax calculator computes them.
void splitTotal(Cursor& lines)
{
    const Decimal total = lines.get<Decimal>("kcs");
    const Decimal percent = percentOf(lines.get<QString>("dan"));
    const Decimal vat = Zaokrouhli(total * percent / (Decimal(100) + percent));
    lines.set("dph", vat);
    lines.set("zaklad", total - vat);
}

} // namespace

RateClass rateClassOf(const QString& rate, QDate day)
{
    return rateClassOf(rate, day, VatRates::ofFirm());
}

RateClass rateClassOf(const QString& rate, QDate day, const VatRates& rates)
{
    if (isExempt(rate))
        return RateClass::Exempt;
    const Decimal percent = dph2val(rate);
    if (percent.isZero())
        return RateClass::Zero;
    // The second reduced rate applies only in the years that had it, as the posting's rate service says.
    const Decimal basic = rates.on(2, day), reduced = rates.on(1, day), second = IsDPH3(day) ? rates.on(3, day) : 0;
    if (percent == basic)
        return RateClass::Basic;
    if (percent == reduced)
        return RateClass::Reduced;
    if (!second.isZero() && percent == second)
        return RateClass::SecondReduced;
    return RateClass::Unknown;
}

void computeWhileTyping(const QString& linesTable, Cursor& lines, const std::map<QString, zibtxt*>& editors)
{
    const QString name = linesTable.toUpper();
    const auto editor = [&](const char* field) {
        const auto found = editors.find(field);
        return found == editors.end() ? nullptr : found->second;
    };
    // An invoice line costs its quantity at its price, less its discount.
    if (name == "POH1R") {
        for (const char* field : {"pocet", "cena", "sleva"}) {
            if (zibtxt* const amount = editor(field)) {
                amount->onChange([&lines] {
                    const Decimal price = lines.get<Decimal>("pocet") * lines.get<Decimal>("cena");
                    lines.set("kcs", (price * (Decimal(100) - lines.get<Decimal>("sleva")) / Decimal(100)).rounded(2));
                });
            }
        }
        return;
    }
    if (name != "POKLADR" && name != "POKLADRC")
        return;
    // From the base forward, from the total backward, as the tax calculator computes them. A new rate keeps what the
    // user typed last of the two.
    const auto totalLeads = std::make_shared<bool>(false);
    const auto fromBase = [&lines] {
        const Decimal base = lines.get<Decimal>("zaklad");
        const Decimal vat = Zaokrouhli(base * percentOf(lines.get<QString>("dan")) / Decimal(100));
        lines.set("dph", vat);
        lines.set("kcs", base + vat);
    };
    const auto fromTotal = [&lines] { splitTotal(lines); };
    if (zibtxt* const base = editor("zaklad")) {
        base->onChange([totalLeads, fromBase] {
            *totalLeads = false;
            fromBase();
        });
    }
    if (zibtxt* const rate = editor("dan")) {
        rate->onChange([&lines, totalLeads, fromBase, fromTotal] {
            const bool byTotal = lines.get<Decimal>("zaklad").isZero() || *totalLeads;
            if (byTotal && !lines.get<Decimal>("kcs").isZero())
                fromTotal();
            else
                fromBase();
        });
    }
    if (zibtxt* const vat = editor("dph"))
        vat->onChange([&lines] { lines.set("kcs", lines.get<Decimal>("zaklad") + lines.get<Decimal>("dph")); });
    if (zibtxt* const total = editor("kcs")) {
        total->onChange([totalLeads, fromTotal] {
            *totalLeads = true;
            fromTotal();
        });
    }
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
    // Every line of an invoice is classed by the rates of the invoice's day, which may have changed with the edit.
    if (linesOf(lines) == Lines::Invoice) {
        const Record invoice = header.record();
        const VatRates rates = VatRates::ofFirm();
        // The lines of an invoice share a few rates, each judged once.
        std::map<QString, QString> faults;
        for (const Record& line : lines.allRows().matching("id_hlava", header.get<int>("id"))) {
            const QString rate = line.get<QString>("dan");
            auto [fault, added] = faults.try_emplace(rate);
            if (added)
                fault->second = invoiceRateFault(invoice, rate, rates);
            if (!fault->second.isEmpty())
                return fault->second + " (položka \"" + line.get<QString>("nazev").trimmed() + "\")";
        }
        return {};
    }
    if (linesOf(lines) != Lines::Cash)
        return {};
    const QDate day = rateDay(header.record());
    for (const Record& item : changedLines(lines, header.get<int>("id"))) {
        if (item.isDeleted())
            continue;
        const QString rate = item.get<QString>("dan").trimmed();
        const RateClass kind = rateClassOf(rate, day);
        if (kind == RateClass::Unknown)
            return "Neznámá sazba DPH (" + rate + ")";
        if ((kind == RateClass::Zero || kind == RateClass::Exempt) && !item.get<Decimal>("dph").isZero())
            return "Položka \"" + item.get<QString>("text").trimmed() +
                   "\" bez sazby DPH nebo osvobozená od DPH nemůže mít částku DPH.";
    }
    return {};
}

void completeLines(Cursor& header, Cursor& lines)
{
    const Lines kind = linesOf(lines);
    if (header.eof() || kind == Lines::None)
        return;
    const Record document = header.record();
    const int id = document.get<int>("id");
    const std::vector<Record> changed = changedLines(lines, id);
    switch (kind) {
    case Lines::Cash: {
        const QDate day = rateDay(document);
        for (const Record& item : changed)
            writeLine(lines, item, [day](Record& row) { completeCashItem(row, day); });
        break;
    }
    case Lines::General:
        for (const Record& item : changed)
            writeLine(lines, item, completeGeneralItem);
        break;
    case Lines::Invoice: {
        // A new rate or currency of the invoice changes every line's accounting amount.
        const bool rated =
            header.fieldState("mena") != FieldState::Unchanged || header.fieldState("kurz") != FieldState::Unchanged;
        const std::vector<Record> lineRows = rated ? lines.allRows().matching("id_hlava", id).toList() : changed;
        for (const Record& line : lineRows)
            writeLine(lines, line, [&document](Record& row) { row.set("kcraduct", accountingAmount(row, document)); });
        sumInvoice(header, lines, id);
        return;
    }
    case Lines::Stock: {
        const Database firm = header.database();
        for (const Record& row : changed)
            writeLine(lines, row, [&](Record& line) { completeStockRow(line, document, firm); });
        return;
    }
    case Lines::None:
        return;
    }
    if (!changed.empty())
        sumItems(header, lines, id, kind);
}

void payDocument(Cursor& lines, const Record& chosen)
{
    const TableDef& shape = lines.definition();
    // What the document still wants, in the accounting currency that the line is kept in.
    const Decimal due = chosen.get<Decimal>("kcs") - chosen.get<Decimal>("zaplKcs");
    if (shape.hasField("sparovano"))
        lines.set("sparovano", true);
    lines.set("sparevid", chosen.value("sparevid"));
    lines.set("id_evid", chosen.value("id"));
    lines.set("kcs", due);
    if (linesOf(lines) == Lines::Cash)
        splitTotal(lines);
    // The partner and the dimensions of the document, where the line has none of its own.
    const std::pair<const char*, const char*> taken[] = {
        {"ico", "ico"}, {"nazev", "organ"}, {"stred", "stred"}, {"aktivita", "aktivita"}};
    for (const auto& [field, from] : taken) {
        if (shape.hasField(field) && lines.get<QString>(field).trimmed().isEmpty())
            lines.set(field, chosen.value(from));
    }
}

} // namespace zepir::sibling
