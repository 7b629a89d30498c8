#include "sibling/core/tax_records.h"

#include "platform/core/clock.h"
#include "platform/table/database.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uctosn1.h"

#include <algorithm>
#include <map>

namespace zepir::sibling {
namespace {

/// One amount column of the documents.
struct AmountColumn {
    QString name;
    QString caption;
    QString code;
    /// The document's amount in the column, from its sums by code.
    std::function<Decimal(const Record& document, const std::map<QString, Decimal>& byCode)> amount;
};

Decimal sumOf(const std::map<QString, Decimal>& byCode, const QString& code)
{
    const auto found = byCode.find(code);
    return found == byCode.end() ? Decimal() : found->second;
}

QString columnName(int group, int number)
{
    return QString("S%1%2").arg(group).arg(number, 2, 10, QChar('0'));
}

/// S101 to S108: the document's own amount by its source book and direction.
std::vector<AmountColumn> moneyColumns()
{
    struct Money {
        const char* name;
        const char* code;
        const char* caption;
        QStringList books;
        const char* direction;
    };
    const QStringList cash{"Pokladní deník", "Valutový pokladní deník"};
    const Money money[] = {
        {"S101", "1.01.", "Pokladna - příjmy", cash, "P"},
        {"S102", "1.02.", "Pokladna - výdaje", cash, "V"},
        {"S103", "1.03.", "Banka - příjmy", {"Bankovní výpisy"}, "P"},
        {"S104", "1.04.", "Banka - výdaje", {"Bankovní výpisy"}, "V"},
        {"S107", "1.07.", "Zápočty - příjmy", {"Provedené zápočty"}, "P"},
        {"S108", "1.08.", "Zápočty - výdaje", {"Provedené zápočty"}, "V"},
    };
    std::vector<AmountColumn> columns;
    for (const Money& one : money) {
        columns.push_back({one.name, one.caption, one.code,
                           [books = one.books, direction = QString(one.direction)](const Record& document,
                                                                                   const std::map<QString, Decimal>&) {
                               const bool matches = books.contains(document[UCT8::zdroj].trimmed()) &&
                                                    document[UCT8::pv].trimmed() == direction;
                               return matches ? document[UCT8::kcs] : Decimal();
                           }});
    }
    return columns;
}

std::vector<AmountColumn> groupColumns(const Database& firm, int group)
{
    std::vector<AmountColumn> columns;
    int number = group == 1 ? 4 : 0;
    const auto codeColumn = [&](const QString& caption, const QString& code, auto amount) {
        columns.push_back({columnName(group, ++number), caption, code, amount});
    };
    for (int n = 1; n <= 10; ++n) {
        const QString code = QString("%1.%2.").arg(group).arg(n, 2, 10, QChar('0'));
        if (const auto listed = firm.find(UCTOSN1::ucet, code))
            codeColumn((*listed)[UCTOSN1::nazev], code,
                       [code](const Record&, const std::map<QString, Decimal>& byCode) { return sumOf(byCode, code); });
        if (group == 6 && n == 2)
            codeColumn("Příjem - §8 Celkem", "6.§8.", [](const Record&, const std::map<QString, Decimal>& byCode) {
                return sumOf(byCode, "6.01.") + sumOf(byCode, "6.02.");
            });
    }
    ++number;
    if (group >= 2 && group <= 5) {
        const QString caption =
            QString(group <= 3 ? "Zdanitelné " : "Nezdanitelné ") + (group % 2 == 0 ? "příjmy " : "výdaje ") + "celkem";
        const QString digit = QString::number(group);
        columns.push_back({columnName(group, number), caption, digit + ".xx.",
                           [digit](const Record&, const std::map<QString, Decimal>& byCode) {
                               Decimal sum;
                               for (const auto& [code, amount] : byCode) {
                                   if (code.startsWith(digit))
                                       sum += amount;
                               }
                               return sum;
                           }});
    }
    return columns;
}

FieldDef money(const QString& name)
{
    return {.name = name, .type = FieldType::Numeric, .width = 14, .decimals = 2};
}

FieldDef text(const QString& name, int width)
{
    return {.name = name, .type = FieldType::Character, .width = width};
}

FieldDef of(AnyField field)
{
    return UCT8::definition().field(field);
}

} // namespace

TaxRecordColumns NaplnUct8p2(const Database& firm, const Expr& filter, int group, bool columnSum, bool totalRow)
{
    std::vector<AmountColumn> columns;
    if (group < 1 || group > 6 || group == 1)
        columns = moneyColumns();
    for (int g = 1; g <= 6; ++g) {
        if (group < 1 || group > 6 || group == g) {
            for (AmountColumn& column : groupColumns(firm, g))
                columns.push_back(std::move(column));
        }
    }

    TableDef documents{.name = "uct8p"};
    documents.fields << of(UCT8::datpripad) << of(UCT8::druh) << of(UCT8::doklad) << of(UCT8::variabil);
    TableDef captions{.name = "uct8h"};
    TableDef codes{.name = "uct8h2"};
    for (const AmountColumn& column : columns) {
        documents.fields << money(column.name);
        captions.fields << text(column.name, 40);
        codes.fields << text(column.name, 6);
    }
    if (columnSum)
        documents.fields << money("Suma");
    documents.fields << FieldDef{.name = "id_hlava", .type = FieldType::Integer} << of(UCT8::id) << of(UCT8::zdroj)
                     << of(UCT8::pv) << of(UCT8::sparevid) << of(UCT8::id_evid)
                     << FieldDef{.name = "tmp", .type = FieldType::Logical};
    captions.fields << money("suma");
    codes.fields << money("suma");

    TaxRecordColumns result{Cursor::temporary(documents), Cursor::temporary(captions), Cursor::temporary(codes)};
    Record caption = result.uct8h.blank();
    Record code = result.uct8h2.blank();
    for (const AmountColumn& column : columns) {
        caption.set(column.name, column.caption);
        code.set(column.name, column.code);
    }
    result.uct8h.append(caption);
    result.uct8h2.append(code);

    std::map<int, std::map<QString, Decimal>> sums;
    for (const auto& line : firm.rows<UCT8R>().inStoredOrder())
        sums[line[UCT8R::id_hlava]][line[UCT8R::sloupec].trimmed()] += line[UCT8R::kcs];
    std::map<QString, Decimal> totals;
    Decimal totalSum;
    for (const Record& row : firm.rows<UCT8>().where(filter).inStoredOrder()) {
        const RecordOf<UCT8> document(row);
        const auto found = sums.find(document[UCT8::id]);
        if (found == sums.end())
            continue;
        Record out = result.uct8p.blank();
        for (const char* field :
             {"datpripad", "druh", "doklad", "variabil", "zdroj", "pv", "sparevid", "id_evid", "id"})
            out.set(field, document.value(field));
        out.set("id_hlava", document[UCT8::id]).set("tmp", true);
        for (const AmountColumn& column : columns) {
            const Decimal amount = column.amount(document, found->second);
            out.set(column.name, amount);
            totals[column.name] += amount;
        }
        if (columnSum) {
            Decimal sum;
            for (const auto& [_, amount] : found->second)
                sum += amount;
            out.set("Suma", sum);
            totalSum += sum;
        }
        result.uct8p.append(out);
    }
    if (totalRow && result.uct8p.rows().exists()) {
        Record total = result.uct8p.blank();
        total.set("datpripad", Clock::today()).set("doklad", "Celkem").set("tmp", true);
        for (const auto& [name, amount] : totals)
            total.set(name, amount);
        if (columnSum)
            total.set("Suma", totalSum);
        result.uct8p.append(total);
    }
    for (Cursor* cursor : {&result.uct8p, &result.uct8h, &result.uct8h2})
        cursor->first();
    return result;
}

QString columnSide(const Database& firm, const QString& column)
{
    if (column.trimmed().isEmpty())
        return {};
    const std::optional<Record> found = firm.rows("UCTOSN").matching("ucet", column.trimmed()).first();
    const QString side = found ? found->get<QString>("pv").trimmed().toUpper() : QString();
    return side == "P" || side == "V" ? side : QString();
}

bool postsExpectedEntries(const QString& alias)
{
    const QString name = alias.trimmed().toUpper();
    return std::ranges::any_of(
        std::initializer_list<const char*>{"POH1", "POH3", "ZAV1", "ZAV3", "POH2", "ZAV2", "ZAV_JCD"},
        [&](const char* evidence) { return name.startsWith(evidence); });
}

} // namespace zepir::sibling
