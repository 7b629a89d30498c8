#include "sibling/documents/line_amounts.h"

#include "framework/sys/text.h"
#include "platform/core/error.h"
#include "platform/table/database.h"
#include "platform/widgets/text_box.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"
#include "sibling/documents/line_shapes.h"
#include "sibling/documents/set_offs.h"
#include "sibling/documents/unpaired_lines.h"
#include "tables/uct2rpom.h"

#include <algorithm>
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

/// A header's field of a rate class: most headers name the basic rate 22 and the reduced 5, the advances' tax
/// documents 2 and 1.
const char* headerField(const TableDef& header, RateClass rate, bool vat)
{
    static const std::map<RateClass, std::pair<std::vector<const char*>, std::vector<const char*>>> names = {
        {RateClass::Basic, {{"zaklad22", "zaklad2"}, {"dan22", "dan2"}}},
        {RateClass::Reduced, {{"zaklad5", "zaklad1"}, {"dan5", "dan1"}}},
        {RateClass::SecondReduced, {{"zaklad3"}, {"dan3"}}},
        {RateClass::Zero, {{"zaklad0"}, {}}},
        {RateClass::Exempt, {{"zakladosv"}, {}}},
    };
    const auto found = names.find(rate);
    if (found == names.end())
        return nullptr;
    for (const char* field : vat ? found->second.second : found->second.first) {
        if (header.hasField(field))
            return field;
    }
    return nullptr;
}

/// Sets an amount that a line's typing computed; one too wide for its field is left for the box to refuse.
void setComputed(Cursor& lines, const char* field, const Decimal& value)
{
    if (fits(lines.definition(), field, value))
        lines.set(field, value);
}

Decimal amountOf(const Record& record, const char* field)
{
    return field && record.definition().hasField(field) ? record.get<Decimal>(field) : Decimal();
}

void writeLine(Cursor& lines, const Record& line, const std::function<void(Record&)>& change)
{
    if (!line.isDeleted())
        lines.update(std::vector<RecNo>{line.recno()}, change);
}

/// A cash item's base and VAT in the fields of its rate's class; the other classes hold nothing.
void completeCashItem(Record& item, QDate day)
{
    if (!item.definition().hasField("zaklad22"))
        return;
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
    if (!item.definition().hasField("zaklad0"))
        return;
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

/// A header of VAT amounts typed by hand totals them, where its total is not typed or was their total before; a total
/// typed alone or beside them, as a cash document may have, is kept. A customs document, and one in another currency,
/// total otherwise.
void totalTypedHeader(Cursor& header)
{
    const TableDef& table = header.definition();
    if (!table.hasField("kcs") || table.hasField("clo") || keepsOwnSum(header.record()))
        return;
    const bool stored = header.recno() > 0;
    Decimal sum, was;
    for (const RateClass one :
         {RateClass::Basic, RateClass::Reduced, RateClass::SecondReduced, RateClass::Zero, RateClass::Exempt}) {
        for (const bool vat : {false, true}) {
            if (const char* field = headerField(table, one, vat)) {
                sum += header.get<Decimal>(field);
                if (stored)
                    was += as<Decimal>(header.oldValue(field));
            }
        }
    }
    const Decimal total = header.get<Decimal>("kcs");
    const bool followed = total.isZero() || (stored && total == as<Decimal>(header.oldValue("kcs")) && total == was);
    if (!sum.isZero() && total != sum && followed)
        header.set("kcs", sum);
}

/// The header of a document with VAT items holds their bases and VAT by rate and their total, in the firm's currency;
/// a header of items on accounts their total. A header of another currency converts each rate's sum once, so that
/// what it posts is what it shows.
void sumItems(Cursor& header, const Cursor& lines, int id, Lines kind, bool linesChanged)
{
    // A header typed without lines keeps what was typed, its total what its bases and VAT come to, as they are
    // posted; one whose last line went holds nothing.
    const Rows items = lines.allRows().matching("id_hlava", id);
    if (!items.exists() && !linesChanged) {
        if (kind == Lines::Vat)
            totalTypedHeader(header);
        return;
    }
    const Record document = header.record();
    const TableDef& table = document.definition();
    Decimal total;
    // A set-off settles receivables against payables of as much: it amounts to what one side settles.
    if (kind == Lines::SetOff) {
        const auto [receivables, payables] = setOffSides(header.database(), items);
        header.set("kcs", receivables.isZero() ? payables : receivables);
        return;
    }
    if (kind == Lines::Accounts) {
        for (const Record& item : items)
            total += item.get<Decimal>("kcs");
        header.set("kcs", total);
        return;
    }
    const QDate day = rateDay(document);
    const VatRates rates = VatRates::ofFirm();
    const bool foreign = keepsOwnSum(document);
    const Decimal rate = foreign ? document.get<Decimal>("kurz") : Decimal(1);
    const auto accounting = [&](const Decimal& amount) { return foreign ? (amount * rate).rounded(2) : amount; };
    std::map<RateClass, std::pair<Decimal, Decimal>> byRate;
    // A line that pays a document in the desk's currency pays it in the firm's as it converts alone.
    Decimal paying, payingAccounting;
    for (const Record& item : items) {
        total += item.get<Decimal>("kcs");
        const RateClass kind = rateClassOf(item.get<QString>("dan"), day, rates);
        if (foreign && kind == RateClass::Zero && paysDocument(item)) {
            paying += item.get<Decimal>("kcs");
            payingAccounting += accounting(item.get<Decimal>("kcs"));
        }
        auto& [base, vat] = byRate[kind];
        base += item.get<Decimal>("zaklad");
        vat += item.get<Decimal>("dph");
    }
    Decimal sum, vatSum;
    for (const RateClass one :
         {RateClass::Basic, RateClass::Reduced, RateClass::SecondReduced, RateClass::Zero, RateClass::Exempt}) {
        const auto& [base, vat] = byRate[one];
        if (const char* field = headerField(table, one, false)) {
            const Decimal converted = one == RateClass::Zero && !paying.isZero()
                                          ? payingAccounting + accounting(base - paying)
                                          : accounting(base);
            header.set(field, converted);
            sum += converted;
        }
        if (const char* field = headerField(table, one, true)) {
            header.set(field, accounting(vat));
            vatSum += accounting(vat);
        }
    }
    if (foreign)
        header.set("castka", total);
    // A customs document owes its VAT, duty and excise: that is its total, as it is posted.
    if (table.hasField("clo")) {
        header.set("kcs", vatSum + document.get<Decimal>("clo") + amountOf(document, "spotrdan"));
        return;
    }
    if (table.hasField("kcs"))
        header.set("kcs", foreign ? sum + vatSum : total);
}

bool isForeign(const Record& invoice)
{
    const QString currency = invoice.get<QString>("mena").trimmed();
    return !currency.isEmpty() && currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0 &&
           !invoice.get<Decimal>("kurz").isZero();
}

/// The lines of an invoice in another currency carry, by rate, the accounting amount of their sum rather than the sum
/// of each one's: the last line of a rate takes what the rounding of the lines left, so that the posting of the
/// lines equals the header.
void convertWhole(Cursor& lines, const Record& invoice)
{
    const QDate day = invoiceDay(invoice);
    const Decimal rate = invoice.get<Decimal>("kurz");
    const VatRates rates = VatRates::ofFirm();
    struct Rated {
        Decimal own, accounting;
        std::optional<Record> last;
    };
    std::map<RateClass, Rated> byRate;
    for (const Record& line : lines.allRows().matching("id_hlava", invoice.get<int>("id"))) {
        Rated& one = byRate[rateClassOf(line.get<QString>("dan"), day, rates)];
        one.own += line.get<Decimal>("kcs");
        one.accounting += line.get<Decimal>("kcraduct");
        one.last = line;
    }
    for (const auto& [kind, one] : byRate) {
        const Decimal left = (one.own * rate).rounded(2) - one.accounting;
        if (!left.isZero() && one.last)
            writeLine(lines, *one.last,
                      [&left](Record& row) { row.set("kcraduct", row.get<Decimal>("kcraduct") + left); });
    }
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
    // The lines share a few rates, each classed once.
    std::map<QString, RateClass> classes;
    for (const Record& line : lines.allRows().matching("id_hlava", id)) {
        const QString text = line.get<QString>("dan");
        auto [known, added] = classes.try_emplace(text);
        if (added)
            known->second = rateClassOf(text, day, rates);
        const RateClass kind = known->second;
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
        // A firm that does not pay VAT charges none.
        const Decimal percent = fconfig.lZibPlatceDph() ? rates.on(slot, day) : Decimal();
        const Decimal vatOwn = Zaokrouhli(basesOwn[one] * percent / Decimal(100));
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

/// An invoice line's quantity at its price, less its discount.
Decimal linePrice(const Cursor& lines)
{
    const Decimal price = lines.get<Decimal>("pocet") * lines.get<Decimal>("cena");
    return (price * (Decimal(100) - lines.get<Decimal>("sleva")) / Decimal(100)).rounded(2);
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

QString vatFieldOfBase(const TableDef& header, const QString& base)
{
    // A customs document's base is the customs value, on which its VAT is assessed with duty and excise.
    static const std::map<QString, QString> vatOf = {
        {"zaklad22", "dan22"}, {"zaklad5", "dan5"}, {"zaklad3", "dan3"}, {"zaklad2", "dan2"}, {"zaklad1", "dan1"}};
    const auto found = vatOf.find(base.toLower());
    if (found == vatOf.end() || header.hasField("clo") || !header.hasField(found->second))
        return {};
    return found->second;
}

void vatFromTypedBase(Cursor& header, const QString& base)
{
    const QString vat = vatFieldOfBase(header.definition(), base);
    if (vat.isEmpty() || header.eof())
        return;
    const Decimal rate = VatRates::ofFirm().on(slotOf(base.mid(6)), rateDay(header.record()));
    const Decimal amount = header.get<Decimal>(base);
    if (const std::optional<Decimal> computed = checked([&] { return Zaokrouhli(amount * rate / Decimal(100)); }))
        setComputed(header, vat.toLatin1().constData(), *computed);
}

void computeWhileTyping(Cursor& lines, const std::map<QString, zibtxt*>& editors)
{
    const auto editor = [&](const char* field) {
        const auto found = editors.find(field);
        return found == editors.end() ? nullptr : found->second;
    };
    // An invoice line costs its quantity at its price, less its discount.
    const Lines kind = linesOf(lines);
    if (kind == Lines::Invoice) {
        for (const char* field : {"pocet", "cena", "sleva"}) {
            if (zibtxt* const amount = editor(field)) {
                amount->onChange([&lines] {
                    // A product beyond any amount is left for the box's check to refuse.
                    if (const std::optional<Decimal> price = checked([&lines] { return linePrice(lines); }))
                        setComputed(lines, "kcs", *price);
                });
            }
        }
        return;
    }
    if (kind != Lines::Vat)
        return;
    // From the base forward, from the total backward, as the tax calculator computes them. A new rate keeps what the
    // user typed last of the two.
    const auto totalLeads = std::make_shared<bool>(false);
    const auto fromBase = [&lines] {
        const Decimal base = lines.get<Decimal>("zaklad");
        const Decimal vat = Zaokrouhli(base * percentOf(lines.get<QString>("dan")) / Decimal(100));
        setComputed(lines, "dph", vat);
        setComputed(lines, "kcs", base + vat);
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
        vat->onChange(
            [&lines] { setComputed(lines, "kcs", lines.get<Decimal>("zaklad") + lines.get<Decimal>("dph")); });
    if (zibtxt* const total = editor("kcs")) {
        total->onChange([totalLeads, fromTotal] {
            *totalLeads = true;
            fromTotal();
        });
    }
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
    case Lines::Vat: {
        // A new day of the document may move every item to other rates.
        const QDate day = rateDay(document);
        const bool redated = std::any_of(kRateDays.begin(), kRateDays.end(), [&](const char* field) {
            return document.definition().hasField(field) && header.fieldState(field) != FieldState::Unchanged;
        });
        const std::vector<Record> items = redated ? lines.allRows().matching("id_hlava", id).toList() : changed;
        for (const Record& item : items)
            writeLine(lines, item, [day](Record& row) { completeCashItem(row, day); });
        break;
    }
    case Lines::Accounts:
        for (const Record& item : changed)
            writeLine(lines, item, completeGeneralItem);
        break;
    case Lines::SetOff:
        break;
    case Lines::Invoice: {
        // A new rate or currency of the invoice changes every line's accounting amount, and in another currency
        // each rate's sum is converted whole.
        const bool foreign = isForeign(document);
        const bool rated = foreign || header.fieldState("mena") != FieldState::Unchanged ||
                           header.fieldState("kurz") != FieldState::Unchanged;
        const std::vector<Record> lineRows = rated ? lines.allRows().matching("id_hlava", id).toList() : changed;
        for (const Record& line : lineRows)
            writeLine(lines, line, [&document](Record& row) { row.set("kcraduct", accountingAmount(row, document)); });
        if (foreign)
            convertWhole(lines, document);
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
    sumItems(header, lines, id, kind, !changed.empty());
}

} // namespace zepir::sibling
