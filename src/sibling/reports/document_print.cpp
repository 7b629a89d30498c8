#include "sibling/reports/document_print.h"

#include "framework/context/aplikace.h"
#include "platform/expr/added_functions.h"
#include "platform/report/report_context.h"
#include "platform/table/cursor.h"
#include "sibling/reports/dictionary.h"

#include <QStringList>

#include <set>

namespace zepir::sibling {
namespace {

std::optional<Record> shown(const QString& alias)
{
    const ReportContext* report = ReportContext::current();
    return report ? report->shownRow(alias) : std::nullopt;
}

const Cursor* tableOf(const QString& alias)
{
    const ReportContext* report = ReportContext::current();
    return report ? report->cursor(alias) : nullptr;
}

QString field(const std::optional<Record>& row, const QString& name)
{
    return row && row->definition().hasField(name) ? toDisplay(row->value(name)).trimmed() : QString();
}

/// The rows of a table that belong to the invoice in hand.
Rows ofInvoice(const QString& alias)
{
    const Cursor* table = tableOf(alias);
    const std::optional<Record> invoice = shown("fak");
    if (!table || !invoice || !table->definition().hasField("id_hlava"))
        return Cursor::temporary(TableDef{}).rows();
    return table->allRows().matching("id_hlava", invoice->get<int>("id"));
}

bool isPublicTrue(const char* name)
{
    const std::optional<Value> value = oApp.oPub.find(name);
    return value && typeOf(*value) == ValueType::Logical && std::get<bool>(*value);
}

} // namespace

Decimal advanceSum(const QString& column)
{
    Decimal sum;
    for (const Record& advance : ofInvoice("poh1dz")) {
        if (advance.definition().hasField(column))
            sum += as<Decimal>(advance.value(column));
    }
    return sum;
}

QString ZobrazPrilohy(const QString& rowsAlias, int kind)
{
    QString orders;
    if (kind == 0 || kind == 1) {
        std::set<QString> distinct;
        for (const Record& row : ofInvoice(rowsAlias)) {
            if (const QString order = field(row, "objednavka"); !order.isEmpty())
                distinct.insert(order);
        }
        if (distinct.size() >= 2)
            orders = SL("Objednávky") + ": " + QStringList(distinct.begin(), distinct.end()).join(", ");
    }
    QString notes;
    if (kind == 0 || kind == 2) {
        QStringList numbers;
        for (const Record& row : ofInvoice("poh1z")) {
            if (const QString number = field(row, "dl_zbozi"); !number.isEmpty())
                numbers << number;
        }
        if (!numbers.isEmpty() && (!orders.isEmpty() || numbers.size() >= 2))
            notes = SL("Dodací listy") + ": " + numbers.join(", ");
    }
    return notes + (!notes.isEmpty() && !orders.isEmpty() ? "\r\n" : "") + orders;
}

QString DejKontakt()
{
    const QString name = field(shown("sklpoh"), "prijemce");
    const std::optional<Record> partner = shown("cisico");
    const Cursor* contacts = tableOf("CisIcoK");
    if (name.isEmpty() || !partner || !contacts)
        return {};
    const std::optional<Record> contact = contacts->allRows()
                                              .matching("id_hlava", partner->get<int>("id"))
                                              .where([&](const Record& row) { return field(row, "jmeno") == name; })
                                              .first();
    if (!contact)
        return {};
    QString line = field(contact, "ulice");
    const QString postcode = field(contact, "psc");
    const QString town = field(contact, "misto");
    if (!line.isEmpty() && (!postcode.isEmpty() || !town.isEmpty()))
        line += ", ";
    line += postcode + (!postcode.isEmpty() && !town.isEmpty() ? " " : "") + town;
    if (const QString country = field(contact, "stat"); !line.isEmpty() && !country.isEmpty())
        line += ", " + country;
    const auto append = [&](const QString& label, const QString& item) {
        if (item.isEmpty())
            return;
        line += line.isEmpty() ? item : label + item;
    };
    if (isPublicTrue("lTiskKontakt")) {
        append(", Tel: ", field(contact, "telefon"));
        append(", Email: ", field(contact, "email"));
    }
    append(", ", field(contact, "poznamka"));
    return line;
}

bool PocDan(const QString& code, bool isAdvance)
{
    static const QStringList taxed{"D1", "D2", "D4", "DZ", "D7", "D9", "ZV", "PO", "ZR", "U3", "I1", "EU", "EQ"};
    static const QStringList taxedAdvance{"D1", "D2", "D4", "DZ", "D7", "D9", "ZV", "PO", "ZR", "U3"};
    const QString upper = code.trimmed().toUpper();
    return !upper.isEmpty() && (isAdvance ? taxedAdvance : taxed).contains(upper);
}

bool TiskBezRozpisu()
{
    const QString code = field(shown("fak"), "ex");
    return code == "ZR" || code == "ZP";
}

QString CarKod(const QString& text, int kind)
{
    const auto digits = [](const QString& data) {
        return std::ranges::all_of(data, [](QChar c) { return c.isDigit(); }) ? data : QString();
    };
    switch (kind) {
    case 1:
        return text;
    case 9:
        return text.size() >= 7 ? digits(text.left(7)) : QString();
    case 10:
        return text.size() >= 12 ? digits(text.left(12)) : QString();
    default:
        return {};
    }
}

QString dejEanPara(const QString& code, const QString& type)
{
    const QString trimmed = code.trimmed();
    const QString kind = type.trimmed().toUpper();
    const QString symbology = kind == "EAN13" || (kind.isEmpty() && trimmed.size() == 13)  ? "151"
                              : kind == "UPCA" || (kind.isEmpty() && trimmed.size() == 12) ? "161"
                              : kind == "CODE39"                                           ? "121"
                                                                                           : "110";
    return "cText=\"" + trimmed +
           "\", nImageHeight=70, nFactor=2, lAddCheckDigit=.f., lShowStartStopChars=.f., nFontSize=8"
           ", nBarcodeType=" +
           symbology;
}

Decimal dejKcRad(bool isExport, Decimal coefficient, Decimal rate, Decimal units, Decimal invoiceCrowns,
                 Decimal rowTotal, Decimal quantity, Decimal unitCrowns, Decimal unitForeign)
{
    const Decimal perUnit = rate / (units == 0 ? Decimal(1) : units);
    Decimal amount;
    if (coefficient != perUnit) {
        if (rowTotal >= invoiceCrowns - 1 && rowTotal <= invoiceCrowns + 1)
            amount = isExport ? unitCrowns : perUnit == 0 ? Decimal() : unitCrowns / perUnit;
        else
            amount = isExport ? unitForeign * perUnit : unitForeign;
    } else {
        amount = isExport ? unitCrowns : unitForeign;
    }
    amount = amount * quantity.abs();
    if (isExport && amount.truncated() != amount)
        amount = amount > 0 ? amount.truncated() + 1 : amount.truncated();
    return amount;
}

void registerDocumentFunctions()
{
    using Arguments = std::span<const Value>;
    addFunction("zalzakosv", 0, 0, [](Arguments) -> Value { return advanceSum("zakladosv"); });
    addFunction("zalzak0", 0, 0, [](Arguments) -> Value { return advanceSum("zaklad0"); });
    addFunction("zalzak1", 0, 0, [](Arguments) -> Value { return advanceSum("zaklad1"); });
    addFunction("zalzak2", 0, 0, [](Arguments) -> Value { return advanceSum("zaklad2"); });
    addFunction("zaldan1", 0, 0, [](Arguments) -> Value { return advanceSum("dan1"); });
    addFunction("zaldan2", 0, 0, [](Arguments) -> Value { return advanceSum("dan2"); });
    addFunction("poczal", 0, 0, [](Arguments) -> Value { return 0; });
    addFunction("ZobrazPrilohy", 1, 2, [](Arguments given) -> Value {
        return ZobrazPrilohy(toDisplay(given[0]), given.size() > 1 ? as<int>(given[1]) : 0);
    });
    addFunction("DejKontakt", 0, 0, [](Arguments) -> Value { return DejKontakt(); });
    addFunction("PocDan", 1, 2, [](Arguments given) -> Value {
        return PocDan(toDisplay(given[0]), given.size() > 1 && as<bool>(given[1]));
    });
    addFunction("TiskBezRozpisu", 0, 0, [](Arguments) -> Value { return TiskBezRozpisu(); });
    addFunction("CarKod", 2, 2,
                [](Arguments given) -> Value { return CarKod(toDisplay(given[0]), as<int>(given[1])); });
    addFunction("dejEanPara", 1, 2, [](Arguments given) -> Value {
        return dejEanPara(toDisplay(given[0]), given.size() > 1 ? toDisplay(given[1]) : QString());
    });
    addFunction("dejKcRad", 9, 9, [](Arguments given) -> Value {
        const auto n = [&](std::size_t i) { return as<Decimal>(given[i]); };
        return dejKcRad(as<bool>(given[0]), n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8));
    });
}

} // namespace zepir::sibling
