#include "framework/ui/search/recordset.h"

#include "platform/core/text.h"
#include "platform/expr/expr.h"

#include <QUuid>

#include <set>

namespace zepir {
namespace {

int idOf(const Record& row)
{
    return row.get<int>("id");
}

/// A full window of neighbouring keys also takes every row that ties with its outermost key.
void addTies(std::vector<Record>& rows, int count, const Rows& table, const QString& tag, const Record& edge,
             const QString& keyField)
{
    if (int(rows.size()) < count)
        return;
    std::set<int> taken;
    for (const Record& row : rows)
        taken.insert(idOf(row));
    for (const Record& row : table.withKey(tag, KeyValues(edge.value(keyField))).orderedBy(tag)) {
        if (!taken.contains(idOf(row)))
            rows.push_back(row);
    }
}

} // namespace

recordset::recordset(Database source) : source_(std::move(source))
{
    if (lccursorname.isEmpty())
        lccursorname = "rs" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

Cursor& recordset::result()
{
    if (!result_)
        throw Failure(0, "The window has not been fetched yet");
    return *result_;
}

std::vector<Record> recordset::get_sql_result(const Rows& query, int count) const
{
    return query.pageAfter(nullptr, count);
}

void recordset::prepareResult(const QString& keyField, const QString& indexName)
{
    const TableDef& source = source_.rows(lcaliasname).definition();
    if (result_ && result_->definition().name == lccursorname && resultKey_ == indexName + "/" + keyField) {
        result_->zap();
        return;
    }
    TableDef definition{.name = lccursorname};
    definition.fields << FieldDef{kOrderField, FieldType::Integer};
    for (const QString& name : lcfieldlist)
        definition.fields << source.field(name.trimmed());
    const bool czech = source.hasTag(indexName) && source.tag(indexName).collation == Collation::Czech;
    definition.tags << TagDef{.name = "id", .parts = {KeyPart{"id"}}}
                    << TagDef{.name = indexName,
                              .parts = {KeyPart{keyField}},
                              .collation =
                                  czech || source.field(keyField).isText() ? Collation::Czech : Collation::Machine};
    result_ = Cursor::temporary(definition);
    resultKey_ = indexName + "/" + keyField;
}

void recordset::get_recordset(const QString& keyField, const Value& start, int startId, const QString& indexName)
{
    const int n = lirecordscnt;
    const Value key = typeOf(start) == ValueType::Text ? Value(rtrim(as<QString>(start))) : start;
    prepareResult(keyField, indexName);
    const Rows table = source_.rows(lcaliasname);
    const Rows inKeyOrder = table.orderedBy(indexName);
    const Rows sameKey = table.withKey(indexName, KeyValues(key));
    const Expr id = Expr::field("id");

    // A and C: the rows of the start key on either side of the start id, nearest first.
    const std::vector<Record> before =
        get_sql_result(sameKey.where(id < startId).orderedBy("id", Direction::Descending), n);
    const std::vector<Record> from = get_sql_result(sameKey.where(id >= startId).orderedBy("id"), n);

    // B and D: the nearest lower and higher keys, found from the edges of the start key's rows in key order.
    const std::optional<Record> firstOfKey = sameKey.orderedBy(indexName).first();
    std::optional<Record> lastOfKey = sameKey.orderedBy(indexName).last();
    std::vector<Record> lower;
    std::vector<Record> higher;
    if (int(before.size()) < n) {
        std::optional<Record> above = firstOfKey;
        if (!above) {
            Cursor seeking = source_.cursor(lcaliasname);
            seeking.setOrder(indexName);
            if (seeking.seekNearest(key))
                above = seeking.record();
        }
        lower = inKeyOrder.pageBefore(above ? &*above : nullptr, n);
        if (!lower.empty())
            addTies(lower, n, table, indexName, Record(lower.front()), keyField);
    }
    if (int(from.size()) < n) {
        if (lastOfKey) {
            higher = inKeyOrder.pageAfter(&*lastOfKey, n);
        } else {
            Cursor seeking = source_.cursor(lcaliasname);
            seeking.setOrder(indexName);
            if (seeking.seekNearest(key)) {
                const Record nearest = seeking.record();
                higher.push_back(nearest);
                for (Record& row : inKeyOrder.pageAfter(&nearest, n - 1))
                    higher.push_back(std::move(row));
            }
        }
        if (!higher.empty())
            addTies(higher, n, table, indexName, Record(higher.back()), keyField);
    }

    Cursor& window = *result_;
    // Rows of equal keys are numbered in the order of their ids.
    std::vector<Record> rows;
    for (const std::vector<Record>* part :
         std::initializer_list<const std::vector<Record>*>{&lower, &before, &from, &higher})
        rows.insert(rows.end(), part->begin(), part->end());
    std::ranges::sort(rows, {}, idOf);
    const Record blank = window.blank();
    for (const Record& row : rows) {
        Record copy = blank;
        for (const QString& name : lcfieldlist)
            copy.set(name.trimmed(), row.value(name.trimmed()));
        window.append(copy);
    }

    window.setOrder(indexName);
    int number = 0;
    for (bool more = window.first(); more; more = window.next())
        window.set(kOrderField, ++number);
    limin = 1;
    limax = number;
    window.setOrder("id");
    const bool found = window.seek({startId});
    window.setOrder(indexName);
    if (found) {
        const RecNo at = window.recno();
        window.goTo(at);
    } else {
        window.goTo(0);
    }
}

} // namespace zepir
