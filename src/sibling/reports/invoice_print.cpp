#include "sibling/reports/invoice_print.h"

#include "framework/context/aplikace.h"
#include "framework/print/rendering.h"
#include "framework/sys/text.h"
#include "platform/core/collation.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"
#include "sibling/reports/dictionary.h"
#include "tables/fapata.h"
#include "tables/fasouhrn.h"
#include "tables/fasouhrn7.h"
#include "tables/fatisk.h"
#include "tables/poh1dz.h"
#include "tables/sklkarta.h"

#include <array>
#include <initializer_list>
#include <set>
#include <tuple>

namespace zepir::sibling {
namespace {

// The three slots in the order in which the summary lists them, with the names of their fields.
enum Slot { Second = 0, First = 1, Basic = 2 };
constexpr std::array kSlots{Second, First, Basic};
constexpr std::array<const char*, 3> kSuffix{"3", "5", "22"};
/// The settings' number of each slot: 3 the second reduced, 1 the first reduced, 2 the basic rate.
constexpr std::array<int, 3> kSetting{3, 1, 2};
constexpr std::array<const char*, 3> kPaymentBase{"zaklad3", "zaklad1", "zaklad2"};
/// Where the rate texts of the last invoice prepared are published.
constexpr std::array<const char*, 3> kRateTexts{"cRozpisDph3", "cRozpisDph5", "cRozpisDph22"};

Decimal number(const Record& row, const QString& field)
{
    return row.definition().hasField(field) ? as<Decimal>(row.value(field)) : Decimal();
}

QString textOf(const Record& row, const QString& field)
{
    return row.definition().hasField(field) ? row.get<QString>(field) : QString();
}

QString percent(Decimal rate)
{
    return dph2str(rate).trimmed() + "%";
}

bool publicFlag(const char* name)
{
    const std::optional<Value> value = oApp.oPub.find(name);
    return value && typeOf(*value) == ValueType::Logical && std::get<bool>(*value);
}

/// What one invoice's summary rows are built from.
struct Invoice {
    const Record& header;
    bool isAdvance;
    VatRates rates;
    std::array<bool, 3> lineFormer{}, lineCurrent{}, paidBefore{}, paidAfter{};

    Decimal home(const QString& field) const { return number(header, field); }
    Decimal own(const QString& field) const { return number(header, field + "c"); }
    Decimal former(Slot slot) const { return rates.slots[kSetting[slot] - 1].former; }
    Decimal current(Slot slot) const { return rates.slots[kSetting[slot] - 1].current; }
    QString base(Slot slot) const { return QString("zaklad") + kSuffix[slot]; }
    QString advance(Slot slot) const { return QString("zaloha") + kSuffix[slot]; }
    QString advanceVat(Slot slot) const { return QString("zaldan") + kSuffix[slot]; }
    QString afterAdvance(Slot slot) const { return QString("zakzal") + kSuffix[slot]; }
    QString vat(Slot slot) const { return QString("dan") + kSuffix[slot]; }

    bool isForeign() const
    {
        QString home = oApp.oPub.find("UcetniMena") ? toDisplay(*oApp.oPub.find("UcetniMena")) : fconfig.cZibMena();
        const QString currency = textOf(header, "mena").trimmed();
        return !currency.isEmpty() && currency != home.trimmed();
    }
    bool hasVat() const { return home("zaklad5") != 0 || home("zaklad22") != 0 || home("zaklad3") != 0; }
    static int nonZero(std::initializer_list<Decimal> amounts)
    {
        return static_cast<int>(std::ranges::count_if(amounts, [](Decimal amount) { return amount != 0; }));
    }
    bool hasSeveralBases() const
    {
        return nonZero({home("zakladosv"), home("zaklad0"), home("zaklad5"), home("zaklad22"), home("zaklad3")}) > 1;
    }
    bool hasSeveralAdvances() const
    {
        return !isAdvance && nonZero({home("zaloha5"), home("zaloha22"), home("zaloha3"), home("zaldan5"),
                                      home("zaldan22"), home("zaldan3")}) > 1;
    }
    bool hasBaseAfterAdvances(Slot slot) const
    {
        if (isAdvance || home(afterAdvance(slot)) == 0)
            return false;
        switch (slot) {
        case First:
        case Basic:
            return home("zaloha5") != 0 || home("zaloha22") != 0;
        case Second:
            return home("zaloha3") != 0;
        }
        return false;
    }
    bool hasSpecialRates() const
    {
        return (header.definition().hasField("vicesazeb") && header.get<bool>("vicesazeb")) ||
               IsSazbaEU(textOf(header, "ex").trimmed());
    }
    bool hasBase(Slot slot) const { return home(base(slot)) != 0 || own(base(slot)) != 0; }

    QString baseRate(Slot slot) const
    {
        static constexpr std::array<const char*, 3> special{"2.sníž.sazbě", "sníž. sazbě", "zákl. sazbě"};
        if (hasSpecialRates())
            return SL(special[slot]);
        if (hasBase(slot) && lineFormer[slot] && lineCurrent[slot])
            return percent(current(slot)) + " (" + percent(former(slot)) + ")";
        if (hasBase(slot) && lineFormer[slot])
            return percent(former(slot));
        return percent(current(slot));
    }
    /// The caption's rate and the column's short heading.
    std::pair<QString, QString> advanceRate(Slot slot) const
    {
        static constexpr std::array<const char*, 3> special{"2.sníž. sazba", "1.sníž. sazba", "zákl. sazba"};
        static constexpr std::array<const char*, 3> headings{"2.sníž.", "sníž.s.", "zákl.s."};
        if (hasSpecialRates())
            return {SL(special[slot]), headings[slot]};
        const bool hasAdvance = home(advance(slot)) != 0 && (slot != Second || former(slot) != 0);
        if (hasAdvance && paidBefore[slot] && paidAfter[slot])
            return {percent(current(slot)) + " (" + percent(former(slot)) + ")", headings[slot]};
        const QString text = hasAdvance && paidBefore[slot] ? percent(former(slot)) : percent(current(slot));
        return {text, text};
    }
    QString vatRate(Slot slot) const
    {
        static constexpr std::array<const char*, 3> special{"2.sníž. sazba", "sníž. sazba", "zákl. sazba"};
        return hasSpecialRates() && !isAdvance ? SL(special[slot]) : baseRate(slot);
    }
};

/// The tables of one preparation and the running number of their rows.
class Prepared {
public:
    explicit Prepared(bool isAdvance)
    {
        for (int i = 1; i <= 6; ++i)
            summaries_.push_back(temporary(FASOUHRN::definition(), QString("lcSouTab%1").arg(i)));
        if (!isAdvance)
            summaries_.push_back(temporary(FASOUHRN7::definition(), "lcSouTab7"));
    }

    int nextId() { return ++lastId_; }

    /// Appends a summary row; an empty caption is removed at the end.
    int add(int table, int invoice, const QString& caption, Decimal home, Decimal own, bool printsHome,
            bool fromMargin = false)
    {
        const int id = nextId();
        Cursor& summary = summaries_.at(table - 1);
        Record row = summary.blank();
        row.set("id", id)
            .set("id_hlava", invoice)
            .set("nadpis", caption)
            .set("vkc", home)
            .set("vcm", own)
            .set("pvkc", printsHome)
            .set("lzkraje", fromMargin);
        summary.append(row);
        printsHome_ = printsHome_ || printsHome;
        return id;
    }
    void addHeadings(int id, int invoice, const QString& first, const QString& basic, const QString& second)
    {
        summaries_.at(6).append(RecordOf<FASOUHRN7>()
                                    .set(FASOUHRN7::id, id)
                                    .set(FASOUHRN7::id_hlava, invoice)
                                    .set(FASOUHRN7::nadpis, QString(first).remove(' '))
                                    .set(FASOUHRN7::nadpis2, QString(basic).remove(' '))
                                    .set(FASOUHRN7::nadpis3, QString(second).remove(' ')));
    }
    Cursor& summary(int table) { return summaries_.at(table - 1); }
    bool tookPrintsHome() { return std::exchange(printsHome_, false); }

    std::vector<Cursor> summaries_;
    Cursor footers = temporary(FAPATA::definition(), "lcPata");
    Cursor invoices = temporary(FATISK::definition(), "lcSouTab99");

private:
    static Cursor temporary(const TableDef& definition, const QString& alias)
    {
        Cursor cursor = Cursor::temporary(definition);
        cursor.setAlias(alias);
        return cursor;
    }

    int lastId_ = 0;
    bool printsHome_ = false;
};

Cursor openedOrGiven(const std::vector<const Cursor*>& given, const QString& alias, const QString& table)
{
    for (const Cursor* cursor : given) {
        if (equalsNoCase(cursor->alias(), alias))
            return cursor->clone();
    }
    Cursor cursor = oApp.database->cursor(table);
    cursor.setAlias(alias);
    return cursor;
}

bool isGiven(const std::vector<const Cursor*>& given, const QString& alias)
{
    return std::ranges::any_of(given, [&](const Cursor* cursor) { return equalsNoCase(cursor->alias(), alias); });
}

bool sameLine(const Record& a, const Record& b)
{
    return a.get<QString>("material") == b.get<QString>("material") &&
           a.get<QString>("nazev") == b.get<QString>("nazev") &&
           a.get<QString>("dan").toUpper() == b.get<QString>("dan").toUpper() &&
           number(a, "sleva") == number(b, "sleva") && number(a, "cena") == number(b, "cena") &&
           number(a, "cenapjs") == number(b, "cenapjs");
}

Rows linesOf(const Cursor& lines, int invoice)
{
    return lines.allRows().matching("id_hlava", invoice);
}

/// Copies of the selected headers, and their lines with equal ones merged and the components of sets left out.
std::pair<Cursor, Cursor> merged(const Rows& headers, const Cursor& lines)
{
    Cursor copies = Cursor::temporary(headers);
    copies.setAlias("lcFakK");
    Cursor mergedLines = Cursor::temporary(lines.definition());
    mergedLines.setAlias("lcRadkyK");
    for (const Record& header : headers) {
        std::vector<Record> kept;
        const int invoice = header.get<int>("id");
        for (const Record& line : linesOf(lines, invoice).orderedBy("idmaterial")) {
            const int set = line.get<int>("idsada");
            if (set != 0 && set != line.get<int>("id"))
                continue;
            const auto equal = std::ranges::find_if(kept, [&](const Record& other) { return sameLine(other, line); });
            if (equal == kept.end()) {
                kept.push_back(line);
                continue;
            }
            equal->set("kcs", number(*equal, "kcs") + number(line, "kcs"));
            equal->set("pocet", number(*equal, "pocet") + number(line, "pocet"));
        }
        for (const Record& line : kept)
            mergedLines.append(line);
    }
    return {std::move(copies), std::move(mergedLines)};
}

/// The lines as the invoice prints them, in the order of the field `poradi`: merged or not, by name when asked, and
/// the components of a set under their head only with the bill of materials. A component whose head is not among
/// the lines prints as a line of its own, so that nothing billed is lost.
Cursor printedLines(const Rows& headers, const Cursor& lines, const Cursor* mergedLines)
{
    TableDef shape = lines.definition();
    shape.name = "lcRadkyTisk";
    shape.fields.append({"poradi", FieldType::Integer});
    shape.tags.append(TagDef{.name = "poradi"});
    Cursor printed = Cursor::temporary(shape);
    printed.setAlias("lcRadkyTisk");
    const bool byName = publicFlag("lZibTiskFakOznac");
    const bool withComponents = publicFlag("lZibTiskRozpad") && !mergedLines;
    const auto nameFirst = [](const Record& a, const Record& b) {
        return compareCzech(a.get<QString>("nazev").trimmed(), b.get<QString>("nazev").trimmed()) < 0;
    };
    int order = 0;
    const auto add = [&](const Record& line) {
        Record row = printed.blank();
        for (const FieldDef& field : line.definition().fields)
            row.set(field.name, line.value(field.name));
        row.set("poradi", ++order);
        printed.append(row);
    };
    for (const Record& header : headers) {
        const int invoice = header.get<int>("id");
        const Rows own = linesOf(mergedLines ? *mergedLines : lines, invoice).orderedBy("idmaterial");
        std::vector<Record> top, components;
        std::set<int> ids;
        for (const Record& line : own)
            ids.insert(line.get<int>("id"));
        for (const Record& line : own) {
            const int set = line.get<int>("idsada");
            const bool component = set != 0 && set != line.get<int>("id") && ids.contains(set);
            (component ? components : top).push_back(line);
        }
        if (byName) {
            std::ranges::stable_sort(top, nameFirst);
            std::ranges::stable_sort(components, nameFirst);
        }
        for (const Record& line : top) {
            add(line);
            if (!withComponents)
                continue;
            for (const Record& component : components) {
                if (component.get<int>("idsada") == line.get<int>("id"))
                    add(component);
            }
        }
    }
    return printed;
}

/// The issue slips that gave out an invoice's goods, a row for each of their lines, in the order in which the
/// invoice names them; only when the invoice is to print with them. The first row of a slip carries its heading.
Cursor issueSlips(const Rows& headers, const Cursor& lines, bool wanted)
{
    TableDef shape{.name = "lcVydejky"};
    for (const auto& [name, type, width, decimals] :
         std::initializer_list<std::tuple<const char*, FieldType, int, int>>{{"id_hlava", FieldType::Integer, 0, 0},
                                                                             {"poradi", FieldType::Integer, 0, 0},
                                                                             {"prvni", FieldType::Logical, 0, 0},
                                                                             {"doklad", FieldType::Character, 10, 0},
                                                                             {"datum", FieldType::Date, 0, 0},
                                                                             {"sklad", FieldType::Character, 3, 0},
                                                                             {"material", FieldType::Character, 15, 0},
                                                                             {"nazev", FieldType::Character, 60, 0},
                                                                             {"pocet", FieldType::Numeric, 15, 3},
                                                                             {"mer_jed", FieldType::Character, 6, 0},
                                                                             {"sarze", FieldType::Character, 20, 0},
                                                                             {"sn", FieldType::Character, 30, 0}})
        shape.fields.append({name, type, width, decimals});
    shape.tags.append(TagDef{.name = "poradi"});
    Cursor slips = Cursor::temporary(shape);
    slips.setAlias("lcVydejky");
    if (!wanted)
        return slips;
    const Database firm = lines.database();
    int order = 0;
    for (const Record& header : headers) {
        const int invoice = header.get<int>("id");
        QStringList numbers;
        for (const Record& line : linesOf(lines, invoice).orderedBy("idmaterial")) {
            const QString number = textOf(line, "vydejka").trimmed();
            if (!number.isEmpty() && !numbers.contains(number))
                numbers << number;
        }
        for (const QString& number : numbers) {
            for (const Record& slip : firm.rows("SKLPOH").matching("doklad", number)) {
                bool first = true;
                for (const Record& item : firm.rows("SKLPOHR").matching("id_hlava", slip.get<int>("id"))) {
                    Record row = slips.blank();
                    row.set("id_hlava", invoice).set("poradi", ++order).set("prvni", std::exchange(first, false));
                    row.set("doklad", slip.get<QString>("doklad")).set("sklad", slip.get<QString>("sklad"));
                    row.set("datum", slip.get<DateTime>("datump").date());
                    for (const char* field : {"material", "nazev", "pocet", "mer_jed", "sarze", "sn"})
                        row.set(field, item.value(field));
                    slips.append(row);
                }
            }
        }
    }
    return slips;
}

void markLineRates(Invoice& invoice, const Rows& lines)
{
    for (const Record& line : lines) {
        const Decimal rate = dph2val(line.get<QString>("dan"));
        if (rate == 0)
            continue;
        // The first of: first reduced before and now, basic before and now, second reduced before and now.
        for (const Slot slot : {First, Basic, Second}) {
            if (rate == invoice.former(slot)) {
                invoice.lineFormer[slot] = true;
                break;
            }
            if (rate == invoice.current(slot)) {
                invoice.lineCurrent[slot] = true;
                break;
            }
        }
    }
}

void markPayments(Invoice& invoice, const Cursor& payments)
{
    for (const Record& payment : payments.allRows().matching("id_hlava", invoice.header.get<int>("id"))) {
        const QDate paid = payment.get<QDate>("zaplaceno");
        if (!paid.isValid())
            continue;
        for (const Slot slot : kSlots) {
            if (number(payment, kPaymentBase[slot]) == 0)
                continue;
            const QDate changed = invoice.rates.slots[kSetting[slot] - 1].changed;
            (paid < changed ? invoice.paidBefore : invoice.paidAfter)[slot] = true;
        }
    }
}

void addSummary(Prepared& tables, const Invoice& invoice)
{
    const int id = invoice.header.get<int>("id");
    const bool foreign = invoice.isForeign();
    const bool inHome = publicFlag("lTiskKc");
    const auto captionIf = [](bool condition, const QString& caption) { return condition ? caption : QString(); };
    const auto row = [&](int table, const QString& caption, const QString& field, bool printsHome) {
        return tables.add(table, id, caption, invoice.home(field), invoice.own(field), printsHome);
    };

    for (const char* field : {"zaklad0", "zakladosv"}) {
        const Decimal home = invoice.home(field);
        const bool any = home != 0 || invoice.own(field) != 0;
        const QString caption =
            QString(field) == "zaklad0" ? SL("Součet nezdanitelných položek") : SL("Součet osvobozených položek");
        row(1, captionIf(any, caption), field, home != 0 && foreign && (inHome || invoice.hasVat()));
    }
    for (const Slot slot : kSlots) {
        QString caption = SL("Součet položek v") + " " + invoice.baseRate(slot);
        if (invoice.isAdvance || (!invoice.hasBaseAfterAdvances(slot) && invoice.home(invoice.vat(slot)) != 0))
            caption += " (" + SL("základ DPH") + ")";
        row(1, captionIf(invoice.hasBase(slot), caption), invoice.base(slot),
            invoice.home(invoice.base(slot)) != 0 && foreign);
    }

    Decimal bases, ownBases;
    for (const char* field : {"zaklad0", "zakladosv", "zaklad5", "zaklad22", "zaklad3"}) {
        bases += invoice.home(field);
        ownBases += invoice.own(field);
    }
    const bool several = invoice.hasSeveralBases();
    tables.add(2, id, captionIf(several, SL("Celkem bez DPH")), bases, ownBases,
               several && foreign && (inHome || invoice.hasVat()));

    if (!invoice.isAdvance) {
        Decimal advances, ownAdvances;
        for (const char* field : {"zaloha5", "zaloha22", "zaloha3", "zaldan5", "zaldan3", "zaldan22"}) {
            advances += invoice.home(field);
            ownAdvances += invoice.own(field);
        }
        const bool severalAdvances = invoice.hasSeveralAdvances();
        tables.add(3, id, captionIf(severalAdvances, SL("Odečet zdaněných záloh celkem")), advances, ownAdvances,
                   severalAdvances && foreign, true);
        for (const Slot slot : kSlots) {
            const Decimal home = invoice.home(invoice.advance(slot));
            const int rowId = row(3, captionIf(home != 0, SL("Základ záloh") + " " + invoice.advanceRate(slot).first),
                                  invoice.advance(slot), home != 0 && foreign);
            if (slot == Basic) {
                tables.addHeadings(rowId, id, invoice.advanceRate(First).second, invoice.advanceRate(Basic).second,
                                   invoice.advanceRate(Second).second);
            }
        }
        for (const Slot slot : kSlots) {
            const QString field = invoice.advanceVat(slot);
            row(3, captionIf(invoice.own(field) != 0, SL("DPH ze záloh") + " " + invoice.advanceRate(slot).first),
                field, invoice.home(field) != 0 && foreign);
        }
        for (const Slot slot : kSlots) {
            const bool after = invoice.hasBaseAfterAdvances(slot);
            row(4, captionIf(after, SL("Základ DPH") + " " + invoice.vatRate(slot)), invoice.afterAdvance(slot),
                after && foreign);
        }
    }
    for (const Slot slot : kSlots) {
        const QString field = invoice.vat(slot);
        row(invoice.isAdvance ? 2 : 4,
            captionIf(invoice.own(field) != 0, SL("Daň z přidané hodnoty") + " " + invoice.vatRate(slot)), field,
            invoice.home(field) != 0 && foreign);
    }
    if (!invoice.isAdvance) {
        const Decimal withoutVat = invoice.home("zaloha0");
        const QString caption =
            IsSazbaEU(textOf(invoice.header, "ex").trimmed()) ? SL("Odečet záloh") : SL("Odečet nezdaněných záloh");
        row(5, captionIf(withoutVat != 0, caption), "zaloha0", withoutVat != 0 && foreign && inHome);
        const Decimal exempt = invoice.home("zalohaosv");
        row(5, captionIf(exempt != 0, SL("Odečet osvobozených záloh")), "zalohaosv", exempt != 0 && foreign && inHome);
    }
    tables.add(6, id, SL("K   ú h r a d ě"), invoice.home("kcs"), invoice.home("castka"), foreign && inHome);
}

/// "Z toho:" above the first advance row that stays after the total.
void markFirstAdvance(Cursor& advances, int invoice)
{
    bool afterTotal = false;
    for (const Record& row : advances.allRows().matching("id_hlava", invoice).orderedBy("id")) {
        if (!afterTotal) {
            afterTotal = true;
            continue;
        }
        if (!row.get<QString>("nadpis").trimmed().isEmpty()) {
            Record changed = row;
            changed.set("nadpis2", SL("Z toho:"));
            advances.update(changed);
            return;
        }
    }
}

void addUnits(Record& printed, const Rows& lines)
{
    const std::optional<Record> first = lines.first();
    if (!first)
        return;
    const QString unit = first->get<QString>("mer_jed").trimmed();
    Decimal sum;
    for (const Record& line : lines) {
        if (unit.isEmpty() || line.get<QString>("mer_jed").trimmed() != unit)
            return;
        sum += number(line, "pocet");
    }
    if (sum <= 0)
        return;
    printed.set("smj", sum.rounded(0).toInt())
        .set("mj", unit)
        .set("mjtxt", SL("Celkem měr.jedn.") + " (" + unit + "): " + sum.toCzech(3));
}

void addWeight(Record& printed, const Rows& lines, const Cursor& cards)
{
    Decimal weight;
    for (const Record& line : lines) {
        if (line.get<QString>("material").trimmed().isEmpty())
            continue;
        const std::optional<Record> card = cards.allRows()
                                               .withKey("sklad", KeyValues(line.get<QString>("sklad").leftJustified(3) +
                                                                           line.get<QString>("material")))
                                               .first();
        if (card)
            weight += number(line, "pocet") * number(*card, "hmotp");
    }
    if (weight > 0)
        printed.set("suhmo", weight);
}

} // namespace

std::vector<Cursor> PripravTiskFa(const QString& lcsou, const QString& lcsour, const Expr& lpodm,
                                  const std::vector<const Cursor*>& given)
{
    const bool isAdvance = lcsou.trimmed().toUpper() == "POH3";
    const VatRates rates = VatRates::ofFirm();
    Cursor headers = openedOrGiven(given, "Fak", lcsou);
    Cursor lines = openedOrGiven(given, "Radky", lcsour);
    std::optional<Cursor> payments;
    if (!isAdvance)
        payments = openedOrGiven(given, "fakdz", "POH1DZ");

    if (as<int>(oApp.oPub.find(kLayout).value_or(0)) == 4)
        oApp.oPub.AddProperty("lZibTiskKumul", false);
    if (!oApp.oPub.find("lTiskSuMJ"))
        oApp.oPub.AddProperty("lTiskSuMJ", fconfig.lZibTiskSuMJ());

    const Rows selected = headers.rows().where(lpodm);
    std::vector<Cursor> tables;
    if (publicFlag("lZibTiskKumul") && !isAdvance) {
        auto [copies, mergedLines] = merged(selected, lines);
        tables.push_back(printedLines(selected, lines, &mergedLines));
        tables.push_back(std::move(copies));
        tables.push_back(std::move(mergedLines));
    } else {
        tables.push_back(printedLines(selected, lines, nullptr));
    }
    // An advance has no goods to give out.
    tables.push_back(issueSlips(selected, lines, publicFlag("lZibTiskFvy") && !isAdvance));

    Prepared prepared(isAdvance);
    const std::optional<Cursor> cards =
        publicFlag("lZibFaTiskHmot") ? std::optional(openedOrGiven(given, "MatMat", "SklKarta")) : std::nullopt;
    for (const Record& header : selected) {
        const int id = header.get<int>("id");
        Invoice invoice{header, isAdvance, rates};
        const Rows invoiceLines = linesOf(lines, id);
        markLineRates(invoice, invoiceLines);
        if (payments)
            markPayments(invoice, *payments);

        Record printed = prepared.invoices.blank();
        printed.set("id", prepared.nextId()).set("id_hlava", id);
        for (int i = 1; i <= 5; ++i) {
            const QString footer = toDisplay(oApp.oPub.find(QString("cZibFakSpo%1").arg(i)).value_or(QString()));
            if (!footer.trimmed().isEmpty()) {
                prepared.footers.append(RecordOf<FAPATA>()
                                            .set(FAPATA::id, prepared.nextId())
                                            .set(FAPATA::id_hlava, id)
                                            .set(FAPATA::patka, footer.trimmed()));
            }
        }
        for (const Slot slot : kSlots)
            oApp.oPub.AddProperty(kRateTexts[slot], invoice.baseRate(slot));
        addSummary(prepared, invoice);
        if (!isAdvance)
            markFirstAdvance(prepared.summary(3), id);
        printed.set("ptab0", prepared.tookPrintsHome());
        if (publicFlag("lTiskSuMJ"))
            addUnits(printed, invoiceLines);
        if (cards)
            addWeight(printed, invoiceLines, *cards);
        prepared.invoices.append(printed);
    }

    // Rows without a caption print nothing; each flag tells whether its table has rows left for the invoice.
    for (Cursor& summary : prepared.summaries_) {
        std::vector<RecNo> empty;
        for (const Record& row : summary.allRows()) {
            if (row.get<QString>("nadpis").trimmed().isEmpty())
                empty.push_back(row.recno());
        }
        for (const RecNo recno : empty) {
            summary.goTo(recno);
            summary.remove();
        }
    }
    std::vector<RecNo> all;
    for (const Record& row : prepared.invoices.allRows())
        all.push_back(row.recno());
    prepared.invoices.update(all, [&](Record& row) {
        for (std::size_t table = 0; table < prepared.summaries_.size(); ++table) {
            const bool any =
                prepared.summaries_[table].allRows().matching("id_hlava", row.get<int>("id_hlava")).exists();
            row.set(QString("ptab%1").arg(table + 1), any);
        }
    });

    for (Cursor& summary : prepared.summaries_)
        tables.push_back(std::move(summary));
    tables.push_back(std::move(prepared.footers));
    tables.push_back(std::move(prepared.invoices));
    for (const Cursor& table : tables)
        oApp.oPub.AddProperty(table.alias(), table.alias());
    if (!isGiven(given, "Fak"))
        tables.push_back(std::move(headers));
    if (!isGiven(given, "Radky"))
        tables.push_back(std::move(lines));
    if (payments && !isGiven(given, "fakdz"))
        tables.push_back(std::move(*payments));
    return tables;
}

void registerInvoicePreparation()
{
    addReportPreparation(
        "PripravTiskFa", [](const QStringList& arguments, const ReportData& data) -> Result<std::vector<Cursor>> {
            if (arguments.size() != 2)
                return Error{0, "Příprava PripravTiskFa potřebuje tabulku hlaviček a tabulku položek faktur."};
            return attempt([&]() -> Result<std::vector<Cursor>> {
                return PripravTiskFa(arguments[0], arguments[1], data.condition, data.cursors);
            });
        });
}

} // namespace zepir::sibling
