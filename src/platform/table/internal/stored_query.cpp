#include "platform/table/internal/stored_query.h"

#include "platform/table/internal/shortlist.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_table.h"

#include <QVarLengthArray>

namespace zepir {
namespace {

/// Up to this many rows are cheaper to find by a bound and sort than to pick out while walking the order.
constexpr int kFewRows = 1000;

/// A WHERE clause with its values, written on after the start of a statement.
class Conditions {
public:
    explicit Conditions(QByteArray& sql) : sql_(sql) {}

    void add(const Index& index, const KeyRange& range)
    {
        if (index.isSingle(range))
            return add(index, "=?", *range.low);
        if (range.low)
            add(index, ">=?", *range.low);
        if (range.high)
            add(index, "<?", *range.high);
    }

    void addAllBut(const Selection& selection, const Index* except)
    {
        for (const Bound& bound : selection.bounds) {
            if (bound.index.get() != except)
                add(*bound.index, bound.range);
        }
        if (!selection.showDeleted)
            next() += "_deleted=0";
        for (const Sift& sift : selection.sifts) {
            next().append(sift.column).append(" LIKE ? ESCAPE '\\'");
            values_.append({nullptr, {.bytes = sift.pattern}});
        }
    }

    void addRowsPast(qint64 rank, bool downwards)
    {
        next() += downwards ? "_recno<?" : "_recno>?";
        values_.append({nullptr, {rank}});
    }

    /// Must come last.
    void addRowsAmong(const QByteArray& jsonArray)
    {
        next() += "_recno IN (SELECT value FROM json_each(?))";
        among_ = jsonArray;
    }

    Statement& bind(Statement& statement) const
    {
        // A key with bytes but no index is a pattern.
        for (const auto& [index, key] : values_)
            index                ? index->bind(statement, key)
            : key.bytes.isNull() ? void(statement.bind(key.number))
                                 : void(statement.bindText(key.bytes));
        return among_.isEmpty() ? statement : statement.bindText(among_);
    }

private:
    QByteArray& next() { return sql_ += std::exchange(isFirst_, false) ? " WHERE " : " AND "; }

    void add(const Index& index, const char* comparison, const Key& key)
    {
        next().append(index.column()).append(comparison);
        values_.append({&index, key});
    }

    QByteArray& sql_;
    bool isFirst_ = true;
    QByteArray among_;
    QVarLengthArray<std::pair<const Index*, Key>, 4> values_;
};

/// `SELECT what FROM` the table, through the index or through none.
QByteArray selectFrom(const StoredTable& table, const Index* index, QByteArrayView what)
{
    // A seek builds this for every row that it finds, so it is written into one block.
    QByteArray sql;
    sql.reserve(what.size() + 256);
    sql.append("SELECT ").append(what).append(" FROM ").append(table.sqlName());
    if (index)
        sql.append(" INDEXED BY ").append(index->sqlName());
    else
        sql.append(" NOT INDEXED");
    return sql;
}

qint64 countUpToFew(const StoredTable& table, const Bound& bound)
{
    QByteArray sql = "SELECT count(*) FROM (" + selectFrom(table, bound.index.get(), "1");
    Conditions where(sql);
    where.add(*bound.index, bound.range);
    sql += " LIMIT " + QByteArray::number(kFewRows) + ')';
    Statement query(table.sqlite(), sql);
    where.bind(query).step();
    return query.number(0);
}

/// SQLite has no statistics here, and a wrong guess would sort half the table for every page; so we choose the index.
const Index* chooseIndex(const StoredTable& table, const Selection& selection, const Index* order)
{
    QVarLengthArray<const Bound*, 4> indexed;
    const Index* inOrder = order;
    for (const Bound& bound : selection.bounds) {
        if (!bound.index->tag())
            continue;
        indexed.append(&bound);
        // The rows of one key stand in stored order.
        if (!inOrder && bound.index->isSingle(bound.range))
            inOrder = bound.index.get();
    }
    if (indexed.size() == 1 && indexed.front()->index.get() == inOrder)
        return inOrder;
    // A single key is narrow enough: counting the rows of a range beside it would cost more than it saves.
    const auto isSingle = [](const Bound* bound) { return bound->index->isSingle(bound->range); };
    const auto singles = std::ranges::count_if(indexed, isSingle);
    const bool anySingle = singles > 0;
    if (singles == 1 && !order)
        return inOrder;

    const Index* best = inOrder;
    qint64 fewest = kFewRows;
    for (const Bound* bound : indexed) {
        if (anySingle && !isSingle(bound))
            continue;
        if (const qint64 count = countUpToFew(table, *bound); count < fewest) {
            fewest = count;
            best = bound->index.get();
        }
    }
    return best;
}

std::optional<QByteArray> shortlistOf(const StoredTable& table, const Selection& selection)
{
    if (!selection.shortlist)
        return std::nullopt;
    const bool isIndexed = std::ranges::any_of(selection.bounds, [](const Bound& bound) { return bound.index->tag(); });
    const QByteArray* numbers = selection.shortlist->numbers(table, !isIndexed);
    return numbers ? std::optional(*numbers) : std::nullopt;
}

bool hasEmptyBound(const Selection& selection)
{
    return std::ranges::any_of(selection.bounds, [](const Bound& bound) { return bound.range.isEmpty(); });
}

} // namespace

bool queryStored(const StoredTable& table, const Selection& selection, Course course, const QByteArray& columns,
                 const std::function<bool(const Statement&)>& visit)
{
    if (hasEmptyBound(selection))
        return true;
    const Index* const order = selection.order.get();
    const bool downwards = selection.descending != course.reversed;
    const std::optional<QByteArray> shortlist = shortlistOf(table, selection);
    const Index* const index = shortlist ? nullptr : chooseIndex(table, selection, order);
    const QByteArray select = selectFrom(table, index, columns);

    const auto run = [&](const KeyRange& range, const Place* past) {
        QByteArray sql = select;
        Conditions where(sql);
        if (order)
            where.add(*order, range);
        if (past)
            where.addRowsPast(past->rank, downwards);
        where.addAllBut(selection, order);
        if (shortlist)
            where.addRowsAmong(*shortlist);
        sql += " ORDER BY ";
        if (order)
            sql.append(order->column()).append(downwards ? " DESC," : ",");
        sql += downwards ? "_recno DESC" : "_recno";
        // The values stay in `where` until the statement is done with them.
        Statement query(table.sqlite(), std::move(sql));
        where.bind(query.bindInPlace());
        while (query.step()) {
            if (!visit(query))
                return false;
        }
        return true;
    };

    const KeyRange range = selection.orderRange();
    if (!course.after || !order)
        return run(range, course.after);
    // In two steps, because SQLite cannot enter an index in the middle of a run of equal keys by one condition.
    const Key& key = course.after->key;
    if (range.contains(key) && !run(order->only(key), course.after))
        return false;
    const KeyRange rest = range.intersected(downwards ? KeyRange{{}, key} : KeyRange{order->after(key)});
    return rest.isEmpty() || run(rest, nullptr);
}

qint64 countStored(const StoredTable& table, const Selection& selection)
{
    return aggregateStored(table, selection, {"count(*)"}).front();
}

std::vector<qint64> aggregateStored(const StoredTable& table, const Selection& selection,
                                    const QByteArrayList& aggregates)
{
    std::vector<qint64> results(aggregates.size());
    if (hasEmptyBound(selection))
        return results;
    QByteArray sql = selection.bounds.empty()
                         ? "SELECT " + aggregates.join(',') + " FROM " + table.sqlName()
                         : selectFrom(table, chooseIndex(table, selection, nullptr), aggregates.join(','));
    Conditions where(sql);
    where.addAllBut(selection, nullptr);
    Statement query(table.sqlite(), sql);
    where.bind(query).step();
    for (int i = 0; i < int(results.size()); ++i)
        results[i] = query.number(i);
    return results;
}

} // namespace zepir
