#include "sibling/core/job_views.h"

#include "framework/context/aplikace.h"
#include "framework/sys/text.h"
#include "platform/table/database.h"
#include "tables/mzd6.h"
#include "tables/mzd6r.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"
#include "tables/pokladc.h"
#include "tables/pokladrc.h"
#include "tables/sklkarta.h"
#include "tables/uct5.h"
#include "tables/uct5r.h"
#include "tables/zav1.h"
#include "tables/zav1r.h"

#include <QFileInfo>

#include <functional>

namespace zepir::sibling {
namespace {

inline constexpr Public<bool> kOldToo{"lZak3Old"};
inline constexpr Public<QDate> kYearStart{"dHrOd"};

/// What a result row is made of: the header, its line (none for a header without lines) and the line's stock card.
struct Sources {
    const Record& header;
    const Record* line;
    const Record* card;
};

struct Column {
    FieldDef definition;
    std::function<Value(const Sources&)> value;
};

FieldDef renamed(FieldDef definition, const QString& name)
{
    if (!name.isEmpty())
        definition.name = name;
    return definition;
}

FieldDef numeric(const QString& name, int width, int decimals)
{
    return {.name = name, .type = FieldType::Numeric, .width = width, .decimals = decimals};
}

/// The columns of a view of one header table and its lines.
class Columns {
public:
    Columns(const TableDef& headers, const TableDef& lines) : headers_(headers), lines_(lines) {}

    /// A header's field.
    Columns& head(const QString& field, const QString& as = {})
    {
        columns_.push_back(
            {renamed(headers_.field(field), as), [field](const Sources& from) { return from.header.value(field); }});
        return *this;
    }
    /// A line's field; empty for a header without lines.
    Columns& line(const QString& field, const QString& as = {})
    {
        const FieldDef definition = renamed(lines_.field(field), as);
        const Value empty = emptyValue(definition.valueType());
        columns_.push_back(
            {definition, [field, empty](const Sources& from) { return from.line ? from.line->value(field) : empty; }});
        return *this;
    }
    /// A line's field, or else the header's `fallback`.
    Columns& lineOr(const QString& field, const QString& fallback, const QString& as = {})
    {
        columns_.push_back({renamed(lines_.field(field), as), [field, fallback](const Sources& from) {
                                return from.line ? from.line->value(field) : from.header.value(fallback);
                            }});
        return *this;
    }
    Columns& computed(FieldDef definition, std::function<Value(const Sources&)> value)
    {
        columns_.push_back({std::move(definition), std::move(value)});
        return *this;
    }
    /// A field of the line's stock card, empty without one.
    Columns& card(const TableDef& cards, const QString& field)
    {
        const FieldDef definition = cards.field(field);
        const Value empty = emptyValue(definition.valueType());
        columns_.push_back(
            {definition, [field, empty](const Sources& from) { return from.card ? from.card->value(field) : empty; }});
        return *this;
    }

    const std::vector<Column>& all() const { return columns_; }

private:
    const TableDef& headers_;
    const TableDef& lines_;
    std::vector<Column> columns_;
};

/// What a view reads and which of its rows it keeps.
struct View {
    QStringList books; ///< header tables; the lines of each are in the table of its name with "R" after the book's
    QStringList lineTables;
    QString dateField;
    std::function<bool(const Record& line)> keepsLine = [](const Record&) { return true; };
    bool withCards = false;
};

Decimal sumOfBases(const Record& header)
{
    Decimal sum;
    for (const char* base : {"zakladosv", "zaklad0", "zaklad5", "zaklad22", "zaklad3"})
        sum += as<Decimal>(header.value(base));
    return sum;
}

Value withVat(const Sources& from, const char* amount)
{
    if (!from.line)
        return as<Decimal>(from.header.value("kcs")) + as<Decimal>(from.header.value("zalohakcs"));
    const Decimal rate = dph2val(as<QString>(from.line->value("dan")));
    return as<Decimal>(from.line->value(amount)) * (100 + rate) / 100;
}

bool typeIsKept(const Record& line)
{
    const int type = as<Decimal>(line.value("typ")).toInt();
    return type == 0 || type == 1 || type == 2 || type == 5 || type == 6;
}

bool isUnpairedWithoutReceipt(const Record& line)
{
    const bool unpaired = !as<bool>(line.value("sparovano")) || isEmpty(line.value("sparevid"));
    return unpaired && (!line.definition().hasField("prijemka") || isEmpty(line.value("prijemka")));
}

bool isUnpaired(const Record& line)
{
    return !as<bool>(line.value("sparovano")) || isEmpty(line.value("sparevid"));
}

Cursor run(const Database& firm, const QString& name, const View& view, const Columns& columns, const JobFilter& filter)
{
    TableDef result{.name = name};
    for (const Column& column : columns.all())
        result.fields << column.definition;
    Cursor target = Cursor::temporary(result);
    for (qsizetype book = 0; book < view.books.size(); ++book) {
        for (const Record& header : firm.rows(view.books[book]).inStoredOrder()) {
            if (!filter.lZak3Old &&
                (as<bool>(header.value("stara")) || as<QDate>(header.value(view.dateField)) < filter.dHrOd))
                continue;
            std::vector<Record> lines =
                firm.rows(view.lineTables[book]).matching("id_hlava", header.value("id")).inStoredOrder().toList();
            const auto emit = [&](const Record* line) {
                if (as<QString>((line ? *line : header).value("zakazka")).trimmed().isEmpty())
                    return;
                std::optional<Record> card;
                if (view.withCards && line && as<int>(line->value("idkarta")) != 0)
                    card = firm.rows("SKLKARTA").matching("id", line->value("idkarta")).first();
                const Sources from{header, line, card ? &*card : nullptr};
                Record row = target.blank();
                for (const Column& column : columns.all())
                    row.set(column.definition.name, column.value(from));
                target.append(row);
            };
            if (lines.empty())
                emit(nullptr);
            for (const Record& line : lines) {
                if (view.keepsLine(line))
                    emit(&line);
            }
        }
    }
    target.first();
    return target;
}

} // namespace

JobFilter JobFilter::fromPublicValues()
{
    const std::optional<Value> old = oApp.oPub.find(kOldToo.name);
    if (!old || typeOf(*old) != ValueType::Logical)
        oApp.oPub.set(kOldToo, false);
    return {.lZak3Old = oApp.oPub.get(kOldToo), .dHrOd = oApp.oPub.get(kYearStart)};
}

Cursor DejZav1View(const Database& firm, const QString& name, const JobFilter& filter)
{
    Columns columns(ZAV1::definition(), ZAV1R::definition());
    columns.head("id", "ID_Hlava").head("doklad").head("pripad", "Datum");
    for (const char* field :
         {"icodod", "nazdod", "predmet", "radky", "stara", "zaplaceno", "dobropis", "ex", "dph", "variabil"})
        columns.head(field);
    columns.line("oznaceni").line("nazev").line("pocetnj").line("dan").line("typ").line("id", "ID");
    columns.lineOr("prijemka", "prijemka").lineOr("objednavka", "cisobjed");
    columns.computed(numeric("kcrad", 14, 2), [](const Sources& from) {
        return from.line ? from.line->value("kcrad") : Value(sumOfBases(from.header));
    });
    columns.computed(numeric("kcraddph", 18, 4), [](const Sources& from) { return withVat(from, "kcrad"); });
    columns.lineOr("zakazka", "zakazka").lineOr("oscislo", "oscislo").line("idkarta");
    columns.card(SKLKARTA::definition(), "dphz");
    return run(firm, name, {{"ZAV1"}, {"ZAV1R"}, "pripad", typeIsKept, true}, columns, filter);
}

Cursor DejPoh1View(const Database& firm, const QString& name, const JobFilter& filter)
{
    Columns columns(POH1::definition(), POH1R::definition());
    columns.head("id").head("doklad").head("pripad", "Datum");
    for (const char* field :
         {"icoodb", "nazodb", "predmet", "typfa", "stara", "zaplaceno", "pobocka", "dobropis", "lsdph"})
        columns.head(field);
    columns.computed(POH1::definition().field("ex"), [](const Sources& from) {
        const Value own = from.line ? from.line->value("ex") : Value(QString());
        return isEmpty(own) ? from.header.value("ex") : own;
    });
    columns.line("material").line("nazev").line("pocet").line("dan").line("typ").lineOr("vydejka", "dodlist");
    columns.computed(numeric("kcraduct", 14, 2), [](const Sources& from) {
        return from.line ? from.line->value("kcraduct") : Value(sumOfBases(from.header));
    });
    columns.computed(numeric("kcraddph", 18, 4), [](const Sources& from) { return withVat(from, "kcraduct"); });
    columns.lineOr("zakazka", "zakazka").line("idkarta");
    columns.card(SKLKARTA::definition(), "dphz").card(SKLKARTA::definition(), "cenapj0");
    return run(firm, name, {{"POH1"}, {"POH1R"}, "pripad", typeIsKept, true}, columns, filter);
}

Cursor DejPokladView(const Database& firm, const QString& name, const JobFilter& filter)
{
    Columns columns(POKLADC::definition(), POKLADRC::definition());
    columns.head("id", "id_hlava_a");
    for (const char* field : {"uct", "doklad", "zaplaceno", "kdo", "stara", "ex", "dph", "pv", "obsah"})
        columns.head(field);
    columns.line("id_hlava", "id_hlava_b");
    for (const char* field : {"kcs", "dan5", "dan22", "dan3", "variabil", "sparovano", "sparevid", "prijemka",
                              "zakladosv", "zaklad0", "zaklad5", "zaklad22", "zaklad3"})
        columns.line(field);
    columns.computed({.name = "poznamka2", .type = FieldType::Character, .width = 50}, [](const Sources& from) {
        return from.line ? Value(as<QString>(from.line->value("poznamka2")).left(50)) : Value(QString());
    });
    columns.line("id", "ID").lineOr("zakazka", "zakazka");
    return run(firm, name, {{"POKLAD", "POKLADC"}, {"POKLADR", "POKLADRC"}, "zaplaceno", isUnpairedWithoutReceipt},
               columns, filter);
}

Cursor DejVUDView(const Database& firm, const QString& name, const JobFilter& filter)
{
    Columns columns(UCT5::definition(), UCT5R::definition());
    columns.head("id", "id_hlava_a");
    for (const char* field : {"pv", "doklad", "uskut", "kdo", "stara", "ex", "obsah"})
        columns.head(field);
    columns.line("id_hlava", "id_hlava_b");
    for (const char* field : {"kcs", "dan5", "dan22", "dan3", "variabil", "sparovano", "sparevid", "zakladosv",
                              "zaklad0", "zaklad5", "zaklad22", "zaklad3"})
        columns.line(field);
    columns.line("id", "ID").lineOr("zakazka", "zakazka");
    return run(firm, name, {{"UCT5", "UCT5C"}, {"UCT5R", "UCT5RC"}, "uskut", isUnpaired}, columns, filter);
}

Cursor DejMzdyView(const Database& firm, const QString& name, const JobFilter& filter)
{
    Columns columns(MZD6::definition(), MZD6R::definition());
    columns.head("id", "ID_Hlava").head("datum").head("doklad").head("datzaver").head("mesic").head("rok");
    columns.line("kcs").head("variabil").lineOr("zakazka", "zakazka").head("obsah").head("stara").line("id", "ID");
    return run(firm, name, {{"MZD6"}, {"MZD6R"}, "datum"}, columns, filter);
}

Status intoTable(const Cursor& cursor, const QString& path)
{
    TableDef definition = cursor.definition();
    definition.name = QFileInfo(path).completeBaseName().toUpper();
    Result<Database> table = Database::create(path, {definition});
    if (!table)
        return table.error();
    return table->transact([&] {
        for (const Record& row : cursor.rows()) {
            Record copy(definition);
            copy.assign(row);
            table->append(copy);
        }
    });
}

} // namespace zepir::sibling
