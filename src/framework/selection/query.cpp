#include "framework/selection/query.h"

#include "framework/ui/grid/personal_data.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"
#include "platform/expr/printer.h"
#include "platform/table/data_session.h"
#include "platform/table/database.h"

#include <QHash>
#include <QRegularExpression>

namespace zepir {
namespace {

// Few rows of the lines are looked up in the main table one by one; many are matched against all of it at once.
constexpr qint64 kLookUpEach = 2000;

Error failed(const QString& reason)
{
    return {0, "Výběr se nepodařilo provést.\n" + reason};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The rows of a main record and of one of its lines, as one row for an expression over both tables.
class JoinedScope : public Scope {
public:
    JoinedScope(const QString& main, const TableDef& mainTable, const QString& lines, const TableDef& linesTable)
        : main_(main), mainTable_(mainTable), lines_(lines), linesTable_(linesTable)
    {
    }
    int columnOf(const QString& alias, const QString& name) const override
    {
        if (sameName(alias, main_))
            return mainTable_.indexOf(name);
        if (const int index = linesTable_.indexOf(name); sameName(alias, lines_) && index >= 0)
            return int(mainTable_.fields.size()) + index;
        return -1;
    }

private:
    QString main_;
    const TableDef& mainTable_;
    QString lines_;
    const TableDef& linesTable_;
};

class JoinedRow : public ExprRow {
public:
    JoinedRow(const Record& main, const Record& line) : main_(main), line_(line) {}
    Value valueAt(int column) const override
    {
        const int width = int(main_.definition().fields.size());
        return column < width ? main_.value(column) : line_.value(column - width);
    }

private:
    const Record& main_;
    const Record& line_;
};

/// Which tables a condition reads: 1 the main one, 2 the lines, 3 both.
int tablesOf(const Expr& condition, const QString& main)
{
    int used = 0;
    for (const Expr& field : fieldsOf(condition))
        used |= sameName(field.alias(), main) ? 1 : 2;
    return used;
}

Expr allOf(const std::vector<Expr>& conditions)
{
    Expr all;
    for (const Expr& each : conditions)
        all = all && each;
    return all;
}

/// The condition with the table's own fields named without their table, as a filter of that table reads them.
Expr unqualified(const Expr& condition)
{
    return renamedFields(condition, [](const Expr& field) { return Expr::field(field.name()); });
}

} // namespace

Expr renamedFields(const Expr& expression, const std::function<Expr(const Expr&)>& rename)
{
    switch (expression.op()) {
    case Op::Constant:
        return expression;
    case Op::Field:
        return rename(expression);
    default:
        break;
    }
    std::vector<Expr> operands;
    for (const Expr& operand : expression.operands())
        operands.push_back(renamedFields(operand, rename));
    if (expression.op() == Op::Call)
        return Expr::call(expression.function(), operands);
    if (operands.size() == 1)
        return Expr::unary(expression.op(), operands.front());
    Expr joined = operands.front();
    for (size_t index = 1; index < operands.size(); ++index)
        joined = Expr::binary(expression.op(), joined, operands[index]);
    return joined;
}

Expr qualifiedBy(const Expr& expression, const QString& alias)
{
    return renamedFields(expression, [&](const Expr& field) {
        return field.alias().isEmpty() ? Expr::field(alias, field.name()) : field;
    });
}

std::vector<Record> rowsMeeting(const Cursor& table, const Expr& condition, const QList<AnyField>& fields)
{
    // The table layer sifts a text test inside its statement, so that only the passing rows are read whole.
    return table.allRows().where(condition).toList(fields);
}

QString SelectionQuery::text() const
{
    QStringList list;
    for (const QueryColumn& column : columns)
        list << (column.table.isEmpty() ? ".T." : column.table + '.' + column.field) + " AS " + column.name;
    QString text = "SELECT " + list.join(", ") + " FROM " + from;
    if (!join.isEmpty())
        text += " JOIN " + join + " ON " + from + '.' + key + " = " + join + '.' + link;
    if (!where.isAlwaysTrue())
        text += " WHERE " + toText(where);
    return text + " INTO CURSOR vysledek READWRITE";
}

bool SelectionQuery::operator==(const SelectionQuery& other) const
{
    return from == other.from && join == other.join && key == other.key && link == other.link &&
           columns == other.columns && toText(where) == toText(other.where);
}

Result<SelectionQuery> parseQuery(const QString& text)
{
    static const QRegularExpression shape(
        R"(\A\s*SELECT\s+(.+?)\s+FROM\s+(\w+)(?:\s+JOIN\s+(\w+)\s+ON\s+(\w+)\.(\w+)\s*=\s*(\w+)\.(\w+))?)"
        R"((?:\s+WHERE\s+(.+))?\s+INTO\s+CURSOR\s+vysledek(?:\s+READWRITE)?\s*\z)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression mark(R"(\A\s*\.T\.\s+AS\s+(\w+)\s*\z)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression field(R"(\A\s*(\w+)\.(\w+)\s+AS\s+(\w+)\s*\z)",
                                          QRegularExpression::CaseInsensitiveOption);
    const Error refused{0, kOnlyOneSelect};
    const QRegularExpressionMatch whole = shape.match(text);
    if (!whole.hasMatch())
        return refused;

    SelectionQuery query{.from = whole.captured(2).toUpper(), .join = whole.captured(3).toUpper()};
    if (!query.join.isEmpty()) {
        // Either side of the equation may name the main table.
        const bool mainFirst = sameName(whole.captured(4), query.from);
        const QString keyTable = whole.captured(mainFirst ? 4 : 6);
        const QString linkTable = whole.captured(mainFirst ? 6 : 4);
        if (!sameName(keyTable, query.from) || !sameName(linkTable, query.join))
            return refused;
        query.key = whole.captured(mainFirst ? 5 : 7).toUpper();
        query.link = whole.captured(mainFirst ? 7 : 5).toUpper();
    }
    for (const QString& each : whole.captured(1).split(',')) {
        if (const QRegularExpressionMatch column = field.match(each); column.hasMatch())
            query.columns.push_back(
                {column.captured(1).toUpper(), column.captured(2).toUpper(), column.captured(3).toUpper()});
        else if (const QRegularExpressionMatch flag = mark.match(each); flag.hasMatch())
            query.columns.push_back({{}, {}, flag.captured(1).toUpper()});
        else
            return refused;
    }
    if (const QString condition = whole.captured(8); !condition.isEmpty()) {
        Result<Expr> parsed = parseExpr(condition);
        if (!parsed)
            return refused;
        query.where = *parsed;
    }
    return query;
}

Result<QueryResult> runQuery(const SelectionQuery& query, const DataSession& agenda, const QStringList& offered,
                             const QStringList& withheld)
{
    const auto isOffered = [&](const QString& table) {
        return !table.isEmpty() && offered.contains(table, Qt::CaseInsensitive);
    };
    if (!isOffered(query.from) || (!query.join.isEmpty() && !isOffered(query.join)))
        return failed("Dotaz smí číst jen tabulky tohoto výběru.");
    Cursor* main = agenda.find(query.from);
    Cursor* lines = query.join.isEmpty() ? nullptr : agenda.find(query.join);
    if (!main || (!query.join.isEmpty() && !lines))
        return failed("Evidence nemá tabulku otevřenou.");

    const auto tableOf = [&](const QString& alias) -> const TableDef* {
        if (sameName(alias, query.from))
            return &main->definition();
        if (lines && sameName(alias, query.join))
            return &lines->definition();
        return nullptr;
    };
    const auto check = [&](const QString& alias, const QString& name) -> std::optional<Error> {
        const TableDef* table = tableOf(alias);
        if (!table || !table->hasField(name))
            return failed("Neznámá položka " + qualifiedName(alias, name) + '.');
        if (withheld.contains(alias + '.' + name, Qt::CaseInsensitive) ||
            withheldFieldsOf(*table).contains(name, Qt::CaseInsensitive))
            return failed("Položka " + qualifiedName(alias, name) + " není k výběru nabízena.");
        return std::nullopt;
    };
    if (lines) {
        if (const auto wrong = check(query.from, query.key))
            return *wrong;
        if (const auto wrong = check(query.join, query.link))
            return *wrong;
    }

    TableDef result{"vysledek"};
    QStringList names;
    std::vector<std::pair<int, int>> sources; // table (0 mark, 1 main, 2 lines), field
    for (const QueryColumn& column : query.columns) {
        const QString name = column.name.toUpper();
        if (names.contains(name))
            return failed("Sloupec " + name + " se opakuje.");
        names << name;
        const QString stored = name.startsWith('_') ? name.mid(1) + "_" : name;
        if (column.table.isEmpty()) {
            result.fields.push_back({stored.toLower(), FieldType::Logical});
            sources.emplace_back(0, 0);
            continue;
        }
        if (const auto wrong = check(column.table, column.field))
            return *wrong;
        const TableDef& table = *tableOf(column.table);
        FieldDef field = table.field(column.field);
        field.name = stored.toLower();
        result.fields.push_back(field);
        sources.emplace_back(&table == &main->definition() ? 1 : 2, table.indexOf(column.field));
    }
    for (const Expr& field : fieldsOf(query.where)) {
        if (const auto wrong = check(field.alias(), field.name()))
            return *wrong;
    }
    if (result.fields.isEmpty() || !result.validate())
        return failed("Výsledek nemá platné sloupce.");

    return attempt([&]() -> Result<QueryResult> {
        const Transaction reading(main->database(), Transaction::Read);
        QueryResult found{Cursor::temporary(result), names};
        Transaction writing(found.rows.database());
        // The result's rows are written together, by one statement prepared once.
        std::vector<Record> added;
        // One description for all the rows, which would each copy their own.
        const auto shape = std::make_shared<const TableDef>(result);
        const auto add = [&](const Record& head, const Record* line) {
            Record row(shape);
            for (int index = 0; index < int(sources.size()); ++index) {
                // A field is copied as it is stored, which spares decoding its text and encoding it again.
                const auto [table, field] = sources[size_t(index)];
                if (table == 0)
                    row.set(index, true);
                else
                    row.setFrom(index, table == 1 ? head : *line, field);
            }
            added.push_back(std::move(row));
        };

        if (!lines) {
            // The fields found go into the result as they are stored, with no row between; the marks are in each.
            std::vector<std::pair<AnyField, AnyField>> copied;
            Record marked = found.rows.blank();
            for (int index = 0; index < int(sources.size()); ++index) {
                if (const auto [table, field] = sources[size_t(index)]; table == 1)
                    copied.emplace_back(field, index);
                else
                    marked.set(index, true);
            }
            found.rows.appendCopies(main->allRows().where(unqualified(query.where)), copied, marked);
            writing.commit().orThrow();
            found.rows.first();
            return found;
        }

        std::vector<Expr> onMain, onLines, onBoth;
        for (const Expr& each : conjuncts(query.where))
            (tablesOf(each, query.from) == 1   ? onMain
             : tablesOf(each, query.from) == 2 ? onLines
                                               : onBoth)
                .push_back(each);
        const Rows heads = main->allRows().where(unqualified(allOf(onMain)));
        const std::vector<Record> found_lines = rowsMeeting(*lines, unqualified(allOf(onLines)));
        const JoinedScope scope(query.from, main->definition(), query.join, lines->definition());
        const Evaluator both = Evaluator::bind(allOf(onBoth), scope).orThrow();
        const auto keep = [&](const Record& head, const Record& line) {
            if (both.test(JoinedRow(head, line)))
                add(head, &line);
        };

        if (qint64(found_lines.size()) <= kLookUpEach) {
            QHash<QString, std::optional<Record>> known;
            for (const Record& line : found_lines) {
                const Value link = line.value(query.link);
                const QString id = toDisplay(link);
                if (!known.contains(id))
                    known.insert(id, heads.matching(query.key, link).first());
                if (const std::optional<Record>& head = known[id])
                    keep(*head, line);
            }
        } else {
            QHash<QString, Record> byKey;
            for (const Record& head : heads)
                byKey.insert(toDisplay(head.value(query.key)), head);
            for (const Record& line : found_lines) {
                if (const auto head = byKey.constFind(toDisplay(line.value(query.link))); head != byKey.constEnd())
                    keep(*head, line);
            }
        }
        found.rows.appendAll(std::move(added));
        writing.commit().orThrow();
        found.rows.first();
        return found;
    });
}

} // namespace zepir
