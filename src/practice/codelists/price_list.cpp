#include "practice/codelists/price_list.h"

#include "framework/context/uniq.h"
#include "platform/office/sheet_writer.h"
#include "platform/office/xls_reader.h"
#include "tables/cenikvyk.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr int kCodeWidth = 5;

struct Variant {
    Field<CENIKVYK, Decimal> price;
    Field<CENIKVYK, Decimal> material;
};

constexpr std::array<Variant, 3> kVariants = {
    {{CENIKVYK::mfc, CENIKVYK::pma1}, {CENIKVYK::mfc2, CENIKVYK::pma2}, {CENIKVYK::mfc3, CENIKVYK::pma3}}};

QString textIn(const std::vector<Value>& row, size_t column)
{
    return column < row.size() ? toDisplay(row[column]).trimmed() : QString();
}

// Only a code of digits is padded. Turning any other short code, or an empty cell, into "00000" would merge
// codes such as "A1" and "B2" into one row and overwrite its price; a row with no code is skipped, and a
// procedure code that is empty stays empty, so that no row links to a procedure "00000".
QString codeIn(const std::vector<Value>& row, size_t column)
{
    const QString code = textIn(row, column).left(kCodeWidth);
    const bool allDigits = !code.isEmpty() && std::ranges::all_of(code, [](QChar c) { return c.isDigit(); });
    return allDigits ? code.rightJustified(kCodeWidth, '0') : code;
}

std::optional<Decimal> priceIn(const std::vector<Value>& row, size_t column)
{
    const QString text = textIn(row, column).remove(' ');
    return text.isEmpty() ? Decimal() : Decimal::parse(text);
}

} // namespace

Decimal priceByTime(Decimal ratePerMinute, Decimal minutes, Decimal material, PriceRounding rounding)
{
    return (ratePerMinute * minutes + material).rounded(int(rounding) - 2);
}

void reprice(const Cursor& priceList, Decimal ratePerMinute, PriceRounding rounding)
{
    priceList.rows().update([&](Record& row) {
        for (const Variant& variant : kVariants)
            row.set(variant.price, priceByTime(ratePerMinute, row[CENIKVYK::ctn], row[variant.material], rounding));
    });
}

Result<std::vector<SheetPrice>> readPrices(const QString& path)
{
    const auto sheet = readXls(path);
    ZEPIR_TRY(sheet);
    std::vector<SheetPrice> prices;
    for (size_t line = 1; line < sheet->size(); ++line) {
        const std::vector<Value>& row = (*sheet)[line];
        if (codeIn(row, 0).isEmpty())
            continue;
        const std::optional<Decimal> price = priceIn(row, 3);
        if (!price)
            return Error{0,
                         QString("Cena \"%1\" na řádku %2 není číslo.").arg(textIn(row, 3), QString::number(line + 1))};
        prices.push_back({codeIn(row, 0), codeIn(row, 1), textIn(row, 2), *price});
    }
    return prices;
}

void importPrices(Cursor& priceList, const std::vector<SheetPrice>& prices, int variant)
{
    const auto field = kVariants.at(variant - 1).price;
    Cursor writer = priceList.clone();
    for (const SheetPrice& price : prices) {
        if (std::optional<Record> row = writer.allRows().matching(CENIKVYK::kod, price.kod).first()) {
            writer.update(row->set(field, price.cena));
            continue;
        }
        writer.append(RecordOf<CENIKVYK>()
                          .set(CENIKVYK::id, nove_id("CENIKVYK"))
                          .set(CENIKVYK::kod, price.kod)
                          .set(CENIKVYK::kodvyk, price.kodvyk)
                          .set(CENIKVYK::naz, price.naz)
                          .set(field, price.cena));
    }
}

Status exportPrices(const Cursor& priceList, int variant, SheetFormat format, const QString& path)
{
    std::vector<Record> rows = priceList.rows().inStoredOrder().toList();
    // By the whole field: the tag of descriptions holds only their beginning.
    if (const TagDef* order = priceList.order(); order && priceList.definition().hasField(order->name)) {
        std::ranges::stable_sort(rows, [field = order->name](const Record& a, const Record& b) {
            return compare(a.value(field), b.value(field)) < 0;
        });
    }
    const auto field = kVariants.at(variant - 1).price;
    const auto sheet = SheetWriter::create(format, "Ceník", {{"Kód", 8}, {"Výkon", 8}, {"Popis", 60}, {"Cena", 12}});
    for (const Record& row : rows)
        sheet->addRow({{row[CENIKVYK::kod]}, {row[CENIKVYK::kodvyk]}, {row[CENIKVYK::naz]}, {row[field], 2}});
    return sheet->save(path);
}

} // namespace zepir
