#include "platform/table/internal/stored_query.h"

#include "platform/table/internal/recent_answers.h"
#include "platform/table/internal/shortlist.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_table.h"

#include <QVarLengthArray>

#include <algorithm>
#include <string>
#include <string_view>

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

    /// Rows whose key is one of `count` keys, which the caller binds after these conditions' own values.
    void addKeysAmong(const Index& index, qsizetype count)
    {
        next().append(index.column()).append(" IN (?").append(QByteArray(",?").repeated(count - 1)).append(')');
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

    /// The statement with its values, which tells two questions apart.
    RecentAnswers::Question question() const
    {
        size_t hash = qHashMulti(0, sql_, among_);
        for (const auto& [index, value] : values_)
            hash = qHashMulti(hash, value.number, value.bytes.isNull(), value.bytes);
        return {hash, [this] { return key(); }};
    }

private:
    QByteArray key() const
    {
        QByteArray key = sql_;
        for (const auto& [index, value] : values_) {
            const qint64 size = value.bytes.isNull() ? -1 : value.bytes.size();
            key.append('\0').append(reinterpret_cast<const char*>(&value.number), sizeof value.number);
            key.append(reinterpret_cast<const char*>(&size), sizeof size).append(value.bytes);
        }
        return key.append('\0').append(among_);
    }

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
    // An index of some rows only is left to SQLite, which takes it where the rows asked for are all in it.
    // A packed table has no SQLite index: its plans choose the chunks.
    if (index && !index->isDeletionMark() && !table.definition().isPacked())
        sql.append(" INDEXED BY ").append(index->sqlName());
    else if (!index)
        sql.append(" NOT INDEXED");
    return sql;
}

qint64 countUpTo(const StoredTable& table, const Bound& bound, qint64 limit)
{
    QByteArray sql = "SELECT count(*) FROM (" + selectFrom(table, bound.index.get(), "1");
    Conditions where(sql);
    where.add(*bound.index, bound.range);
    sql += " LIMIT " + QByteArray::number(limit) + ')';
    Statement query(table.sqlite(), sql);
    where.bind(query).step();
    return query.number(0);
}

/// For rows read by one statement in stored order: the bound that keeps the fewest, when they are so few that
/// seeking and sorting them beats a pass over the table.
const Index* narrowestForWhole(const StoredTable& table, const Selection& selection)
{
    Statement size(table.sqlite(), "SELECT _recno FROM " + table.sqlName() + " ORDER BY _recno DESC LIMIT 1");
    size.step();
    const qint64 limit = std::max<qint64>(kFewRows, size.number(0) / 4);
    const Index* best = nullptr;
    qint64 fewest = limit;
    for (const Bound& bound : selection.bounds) {
        if (!bound.index->tag())
            continue;
        if (const qint64 count = countUpTo(table, bound, limit); count < fewest) {
            fewest = count;
            best = bound.index.get();
        }
    }
    return best;
}

/// SQLite has no statistics here, and a wrong guess would sort half the table for every page; so we choose the index.
const Index* chooseIndex(const StoredTable& table, const Selection& selection, const Index* order, bool whole = false)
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
    if (whole && !order && !anySingle)
        return narrowestForWhole(table, selection);

    const Index* best = inOrder;
    qint64 fewest = kFewRows;
    for (const Bound* bound : indexed) {
        if (anySingle && !isSingle(bound))
            continue;
        if (const qint64 count = countUpTo(table, *bound, kFewRows); count < fewest) {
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

/// Builds the statements of a walk and hands each, bound, to `run`, while `run` returns true.
bool runStored(const StoredTable& table, const Selection& selection, Course course, const QByteArray& columns,
               const std::function<bool(Statement&, const Conditions&)>& run)
{
    if (hasEmptyBound(selection))
        return true;
    const Index* const order = selection.order.get();
    const bool downwards = selection.descending != course.reversed;
    const std::optional<QByteArray> shortlist = shortlistOf(table, selection);
    const Index* const index = shortlist ? nullptr : chooseIndex(table, selection, order, course.whole);
    const QByteArray select = selectFrom(table, index, columns);

    const auto runRange = [&](const KeyRange& range, const Place* past) {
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
        Statement query(table.sqlite(), sql);
        where.bind(query.bindInPlace());
        return run(query, where);
    };

    const KeyRange range = selection.orderRange();
    if (!course.after || !order)
        return runRange(range, course.after);
    // In two steps, because SQLite cannot enter an index in the middle of a run of equal keys by one condition.
    const Key& key = course.after->key;
    if (range.contains(key) && !runRange(order->only(key), course.after))
        return false;
    const KeyRange rest = range.intersected(downwards ? KeyRange{{}, key} : KeyRange{order->after(key)});
    return rest.isEmpty() || runRange(rest, nullptr);
}

} // namespace

bool queryStored(const StoredTable& table, const Selection& selection, Course course, const QByteArray& columns,
                 const std::function<bool(const Statement&)>& visit)
{
    return runStored(table, selection, course, columns, [&](Statement& query, const Conditions&) {
        while (query.step()) {
            if (!visit(query))
                return false;
        }
        return true;
    });
}

bool queryStoredRows(const StoredTable& table, const Selection& selection, Course course,
                     const StoredTable::Reading& reading, const std::function<bool(Record&&)>& visit)
{
    const auto decode = [&](const Statement& query) { return table.decode(query, reading); };
    return runStored(table, selection, course, reading.columns, [&](Statement& query, const Conditions& where) {
        return table.answers().answer(table, query, where.question(), decode, visit);
    });
}

qint64 countStored(const StoredTable& table, const Selection& selection)
{
    return aggregateStored(table, selection, {"count(*)"}).front();
}

std::vector<RecNo> numbersAmong(const StoredTable& table, const Selection& selection, const Index& index,
                                const std::vector<Key>& keys)
{
    constexpr size_t kKeysPerStatement = 500;
    std::vector<RecNo> numbers;
    if (hasEmptyBound(selection))
        return numbers;
    for (size_t from = 0; from < keys.size(); from += kKeysPerStatement) {
        const size_t count = std::min(keys.size() - from, kKeysPerStatement);
        QByteArray sql = selectFrom(table, &index, "_recno");
        Conditions where(sql);
        where.addAllBut(selection, nullptr);
        where.addKeysAmong(index, qsizetype(count));
        Statement query(table.sqlite(), sql);
        where.bind(query);
        for (size_t i = from; i < from + count; ++i)
            index.bind(query, keys[i]);
        while (query.step())
            numbers.push_back(query.number(0));
    }
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    return numbers;
}

std::vector<RecNo> unmatchedStored(const StoredTable& table, const Selection& selection, const Index& index,
                                   const StoredTable& other, const Selection& otherSelection, const Index& otherIndex)
{
    std::vector<RecNo> numbers;
    if (hasEmptyBound(selection))
        return numbers;
    // The other keys, sorted in one block of memory, answer each run of equal keys by a binary search, where SQLite
    // would search a tree of them for each row.
    std::string keys;
    std::vector<std::pair<size_t, size_t>> places;
    if (!hasEmptyBound(otherSelection)) {
        QByteArray sql = "SELECT " + otherIndex.column() + " FROM " + other.sqlName();
        Conditions where(sql);
        where.addAllBut(otherSelection, nullptr);
        Statement query(other.sqlite(), sql);
        where.bind(query);
        while (query.step()) {
            const QByteArrayView key = query.bytes(0);
            places.emplace_back(keys.size(), size_t(key.size()));
            keys.append(key.data(), size_t(key.size()));
        }
    }
    std::vector<std::string_view> held;
    held.reserve(places.size());
    for (const auto& [from, size] : places)
        held.emplace_back(keys.data() + from, size);
    std::ranges::sort(held);
    QByteArray sql = selectFrom(table, nullptr, "_recno," + index.column());
    Conditions where(sql);
    where.addAllBut(selection, nullptr);
    sql += " ORDER BY _recno";
    Statement query(table.sqlite(), sql);
    where.bind(query);
    // Rows that stand together often share their key, as the lines of one account do.
    std::string previous;
    bool isFirst = true;
    bool isHeld = true;
    while (query.step()) {
        const QByteArrayView bytes = query.bytes(1);
        const std::string_view key(bytes.data(), size_t(bytes.size()));
        if (isFirst || key != previous) {
            previous.assign(key);
            isFirst = false;
            isHeld = std::ranges::binary_search(held, key);
        }
        if (!isHeld)
            numbers.push_back(query.number(0));
    }
    return numbers;
}

std::vector<qint64> aggregateStored(const StoredTable& table, const Selection& selection,
                                    const QByteArrayList& aggregates)
{
    std::vector<qint64> results(aggregates.size());
    if (hasEmptyBound(selection))
        return results;
    QByteArray sql = selection.bounds.empty()
                         ? "SELECT " + aggregates.join(',') + " FROM " + table.sqlName()
                         : selectFrom(table, chooseIndex(table, selection, nullptr, true), aggregates.join(','));
    Conditions where(sql);
    where.addAllBut(selection, nullptr);
    Statement query(table.sqlite(), sql);
    where.bind(query).step();
    for (int i = 0; i < int(results.size()); ++i)
        results[i] = query.number(i);
    return results;
}

} // namespace zepir
