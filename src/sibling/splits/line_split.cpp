#include "sibling/splits/line_split.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/sys/text.h"
#include "framework/ui/agenda/line_order.h"
#include "platform/table/cursor.h"
#include "platform/table/database.h"
#include "sibling/core/appkody.h"
#include "sibling/core/settings.h"
#include "sibling/core/vat.h"
#include "sibling/splits/dialogs.h"
#include "sibling/splits/split_lines.h"
#include "tables/banucty.h"

namespace zepir::sibling {
namespace {

enum class Document { None, Bank, Cash, Internal };

Document documentOf(const QString& headerTable)
{
    const QString table = headerTable.trimmed().toUpper();
    if (table == "BANKA")
        return Document::Bank;
    if (table == "POKLAD" || table == "POKLAD_Z")
        return Document::Cash;
    if (table == "UCT5")
        return Document::Internal;
    return Document::None;
}

/// A VAT column of the splits and the fields of a line that hold it.
struct VatColumn {
    Amount base;
    std::optional<Amount> tax;
    const char* baseField;
    const char* taxField;
};

constexpr VatColumn kVatColumns[] = {
    {Amount::ZakladOsv, std::nullopt, "zakladosv", ""},     {Amount::Zaklad0, std::nullopt, "zaklad0", ""},
    {Amount::Zaklad5, Amount::Dan5, "zaklad5", "dan5"},     {Amount::Zaklad3, Amount::Dan3, "zaklad3", "dan3"},
    {Amount::Zaklad22, Amount::Dan22, "zaklad22", "dan22"},
};

/// The codes that a line's fields hold, as far as its table has them.
constexpr std::pair<CodeKind, const char*> kCodeFields[] = {
    {CodeKind::Md, "md"},           {CodeKind::D, "d"},
    {CodeKind::Sloupec, "sloupec"}, {CodeKind::Stred, "stred"},
    {CodeKind::Zakazka, "zakazka"}, {CodeKind::Aktivita, "aktivita"},
    {CodeKind::Sklad, "sklad"},
};

bool has(const Cursor& cursor, const char* field)
{
    return cursor.definition().hasField(field);
}

QString text(const Cursor& cursor, const char* field)
{
    return has(cursor, field) ? cursor.get<QString>(field) : QString();
}

Decimal number(const Cursor& cursor, const char* field)
{
    return has(cursor, field) ? cursor.get<Decimal>(field) : Decimal();
}

void put(Cursor& cursor, const char* field, const Value& value)
{
    if (has(cursor, field))
        cursor.set(field, value);
}

/// The column of a cash line's rate on the document's day: the exempt one, 0 %, or the reduced, third or basic rate
/// then in force.
const VatColumn& cashColumn(const QString& rateText, QDate day)
{
    const Decimal rate = dph2val(rateText);
    const VatRates rates = VatRates::ofFirm();
    if (rateText.trimmed().toUpper().startsWith("OS"))
        return kVatColumns[0];
    if (rate.isZero())
        return kVatColumns[1];
    if (rate == rates.on(1, day))
        return kVatColumns[2];
    if (rate == rates.on(3, day))
        return kVatColumns[3];
    return kVatColumns[4];
}

/// The rate of a column on the document's day, as a line writes it.
QString rateTextOf(const VatColumn& column, QDate day)
{
    const VatRates rates = VatRates::ofFirm();
    switch (column.base) {
    case Amount::ZakladOsv:
        return "OSV";
    case Amount::Zaklad0:
        return dph2str(0);
    case Amount::Zaklad5:
        return dph2str(rates.on(1, day));
    case Amount::Zaklad3:
        return dph2str(rates.on(3, day));
    default:
        return dph2str(rates.on(2, day));
    }
}

/// The day whose rates a cash document's lines have: its taxable supply, else its payment.
QDate rateDayOf(const Cursor& header)
{
    for (const char* field : {"uskut", "zaplaceno"}) {
        if (has(header, field) && header.get<QDate>(field).isValid())
            return header.get<QDate>(field);
    }
    return {};
}

/// What a new line takes over from the line that was split: its partner and the symbol of its payment.
constexpr const char* kInherited[] = {"variabil", "ico", "nazev"};

/// A row of no text of its own says what the split line said.
void putCodes(Cursor& line, const SplitLine& row, const QString& sourceText)
{
    for (const auto& [kind, field] : kCodeFields)
        put(line, field, row.code(kind));
    put(line, "text", row.text.trimmed().isEmpty() ? sourceText : row.text);
}

/// The currency of a bank statement: that of its account.
QString bankCurrency(const Cursor& header)
{
    const auto account = oApp.database->rows<BANUCTY>().matching(BANUCTY::banucet, text(header, "banucet")).first();
    const QString currency = account ? (*account)[BANUCTY::mena].trimmed() : QString();
    return currency.isEmpty() ? QString("CZK") : currency;
}

} // namespace

bool splitsLines(const QString& headerTable)
{
    return documentOf(headerTable) != Document::None;
}

bool splitLine(Cursor& header, Cursor& lines, const std::function<bool()>& addLine)
{
    const Document document = documentOf(header.definition().name);
    if (document == Document::None || lines.eof())
        return false;
    std::unique_ptr<SplitDialog> dialog;
    if (document == Document::Bank)
        dialog = std::make_unique<dlg_radkyban>();
    else if (document == Document::Cash)
        dialog = std::make_unique<dlg_radkypok>(rateDayOf(header));
    else
        dialog = std::make_unique<dlg_radkyuct5>();
    SplitModel& split = dialog->model();
    const QDate day = rateDayOf(header);

    split.Mena = document == Document::Bank ? bankCurrency(header) : text(header, "mena").trimmed();
    if (split.Mena.isEmpty())
        split.Mena = "CZK";
    split.Kurz = has(header, "kurz") && !number(header, "kurz").isZero() ? number(header, "kurz") : Decimal(1);
    if (document == Document::Bank && split.Mena != split.UcetniMena)
        split.Kurz = appkody().dejkurz(split.Mena, header.get<QDate>("zaplaceno"), 1);
    for (const auto& [kind, field] : kCodeFields)
        split.source.code(kind) = text(lines, field);
    split.source.text = text(lines, "text");
    const Decimal whole = number(lines, "kcs");
    split.source.amount(Amount::Castka) = whole;
    split.source.amount(Amount::Kcs) = document == Document::Internal ? whole : split.toCzk(whole);

    const VatColumn* cashRate = nullptr;
    if (document == Document::Cash) {
        cashRate = &cashColumn(text(lines, "dan"), day);
        split.source.amount(cashRate->base) = number(lines, "zaklad");
        if (cashRate->tax)
            split.source.amount(*cashRate->tax) = number(lines, "dph");
    } else if (document == Document::Internal) {
        for (const VatColumn& column : kVatColumns) {
            split.source.amount(column.base) = number(lines, column.baseField);
            if (column.tax)
                split.source.amount(*column.tax) = number(lines, column.taxField);
        }
    }

    if (!dialog->Show())
        return false;
    // The dialog closes only on rows that take no more than the line holds.
    const SplitOutcome outcome = splitOutcome(split);
    const RecNo splitRow = lines.recno();
    const QString sourceRate = text(lines, "dan");
    std::vector<std::pair<const char*, QString>> inherited;
    for (const char* field : kInherited)
        inherited.emplace_back(field, text(lines, field));
    std::vector<RecNo> added;
    const auto add = [&] {
        if (!addLine())
            return false;
        added.push_back(lines.recno());
        for (const auto& [field, value] : inherited)
            put(lines, field, value);
        return true;
    };
    // The new lines stand in the split line's place, however far their adding got.
    const auto placed = [&] {
        placeAfter(lines, "id_hlava", splitRow, added);
        return true;
    };

    // The line keeps what remains of it, in every column: also in those that the dialog does not show, such as the
    // third rate of an internal document, so that the split never changes the document's sums.
    const auto kept = [&](Amount amount) {
        Decimal rest = split.source.amount(amount);
        for (const SplitLine& row : outcome.lines)
            rest -= row.amount(amount);
        return rest;
    };
    const auto keptTax = [&](const VatColumn& column) { return column.tax ? kept(*column.tax) : Decimal(); };
    lines.set("kcs", outcome.remainder);
    if (cashRate) {
        lines.set("zaklad", kept(cashRate->base));
        put(lines, "dph", keptTax(*cashRate));
        lines.set("kcs", kept(cashRate->base) + keptTax(*cashRate));
    } else if (document == Document::Internal) {
        for (const VatColumn& column : kVatColumns) {
            put(lines, column.baseField, kept(column.base));
            if (column.tax)
                put(lines, column.taxField, keptTax(column));
        }
    }
    // A cash line has one rate: what the rows took at another rate is left on a line of that rate, with the split
    // line's codes, as its negative remainder.
    if (cashRate) {
        for (const VatColumn& column : kVatColumns) {
            const Decimal base = kept(column.base);
            const Decimal tax = keptTax(column);
            if (&column == cashRate || (base.isZero() && tax.isZero()))
                continue;
            if (!add())
                return placed();
            putCodes(lines, split.source, split.source.text);
            put(lines, "dan", rateTextOf(column, day));
            put(lines, "zaklad", base);
            put(lines, "dph", tax);
            lines.set("kcs", base + tax);
        }
    }

    for (const SplitLine& row : outcome.lines) {
        if (document != Document::Cash) {
            if (!add())
                return placed();
            putCodes(lines, row, split.source.text);
            lines.set("kcs", row.amount(Amount::Castka));
            if (document == Document::Internal) {
                for (const VatColumn& column : kVatColumns) {
                    put(lines, column.baseField, row.amount(column.base));
                    if (column.tax)
                        put(lines, column.taxField, row.amount(*column.tax));
                }
            }
            continue;
        }
        // A cash line has one rate: a row becomes a line for each rate that it holds an amount of.
        for (const VatColumn& column : kVatColumns) {
            const Decimal base = row.amount(column.base);
            const Decimal tax = column.tax ? row.amount(*column.tax) : Decimal();
            if (base.isZero() && tax.isZero())
                continue;
            if (!add())
                return placed();
            putCodes(lines, row, split.source.text);
            put(lines, "dan", &column == cashRate ? sourceRate : rateTextOf(column, day));
            put(lines, "zaklad", base);
            put(lines, "dph", tax);
            lines.set("kcs", base + tax);
        }
    }
    // A line that the rows took whole is left out rather than kept at nothing.
    placed();
    if (!lines.goTo(splitRow))
        return true;
    bool empty = number(lines, "kcs").isZero() && number(lines, "zaklad").isZero() && number(lines, "dph").isZero();
    for (const VatColumn& column : kVatColumns)
        empty = empty && number(lines, column.baseField).isZero() &&
                (!column.tax || number(lines, column.taxField).isZero());
    if (empty)
        lines.remove();
    return true;
}

} // namespace zepir::sibling
