#include "sibling/documents/line_shapes.h"

#include "framework/sys/text.h"
#include "sibling/core/settings.h"

#include <algorithm>
#include <array>

namespace zepir::sibling {

Lines linesOf(const TableDef& table)
{
    const auto has = [&table](std::initializer_list<const char*> fields) {
        return std::all_of(fields.begin(), fields.end(), [&table](const char* field) { return table.hasField(field); });
    };
    if (has({"pocet", "cena", "kcraduct"}))
        return Lines::Invoice;
    if (has({"id_karta", "pocet", "kcs"}))
        return Lines::Stock;
    if (has({"dan", "zaklad", "dph", "kcs"}))
        return Lines::Vat;
    if (has({"faktura", "variabil", "kcs"}))
        return Lines::SetOff;
    return has({"md", "d", "kcs"}) ? Lines::Accounts : Lines::None;
}

Lines linesOf(const Cursor& lines)
{
    return linesOf(lines.definition());
}

/// Whether `value` fits the numeric field as it is declared: its whole places, and one of them for a minus.
bool fits(const TableDef& table, const char* field, const Decimal& value)
{
    if (!table.hasField(field))
        return true;
    const FieldDef& declared = table.field(field);
    int whole = declared.width - declared.decimals - (declared.decimals > 0 ? 1 : 0) - (value < Decimal() ? 1 : 0);
    Decimal limit(1);
    for (; whole > 0; --whole)
        limit = limit * Decimal(10);
    return value.abs() < limit;
}

bool isExempt(const QString& rate)
{
    return rate.trimmed().toUpper().startsWith("OS");
}

/// A firm that does not pay VAT charges none, whatever rate a line names.
Decimal percentOf(const QString& rate)
{
    return isExempt(rate) || !fconfig.lZibPlatceDph() ? Decimal() : dph2val(rate);
}

/// A line paired with the document that it pays.
bool paysDocument(const Record& line)
{
    const TableDef& table = line.definition();
    return table.hasField("sparovano") && table.hasField("id_evid") && line.get<bool>("sparovano") &&
           line.get<int>("id_evid") != 0;
}

QDate rateDay(const Record& header)
{
    for (const char* field : kRateDays) {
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

/// A header in another currency than the firm's that keeps its own sum beside the accounting one: its lines are in
/// its currency, its amounts by rate in the firm's.
bool keepsOwnSum(const Record& header)
{
    const TableDef& table = header.definition();
    if (!table.hasField("castka") || !table.hasField("mena") || !table.hasField("kurz"))
        return false;
    const QString currency = header.get<QString>("mena").trimmed();
    return !currency.isEmpty() && currency.compare(fconfig.cZibMena().trimmed(), Qt::CaseInsensitive) != 0 &&
           !header.get<Decimal>("kurz").isZero();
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

} // namespace zepir::sibling
