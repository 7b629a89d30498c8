#include "framework/db/id_repair.h"

#include "framework/config/zumpa.h"

#include <map>
#include <unordered_set>

namespace zepir {
namespace {

Rows withZeroId(const Rows& rows)
{
    return rows.withDeleted().where([](const Record& row) { return row.get<int>("id") == 0; });
}

struct IdCensus {
    std::unordered_set<int> repeated;
    int highest = 0;
};

IdCensus censusOf(const Rows& rows)
{
    IdCensus census;
    const int field = rows.definition().indexOf("id");
    if (field < 0)
        return census;
    std::unordered_set<int> seen;
    for (const Record& row : rows.inStoredOrder()) {
        const int id = row.get<int>(field);
        census.highest = std::max(census.highest, id);
        if (!seen.insert(id).second)
            census.repeated.insert(id);
    }
    return census;
}

} // namespace

int test_duplid(const Rows& rows)
{
    return int(censusOf(rows).repeated.size());
}

int is_empty_id(const Rows& rows)
{
    return rows.definition().hasField("id") ? int(withZeroId(rows).count()) : 0;
}

bool vymaz_prazdne(const Rows& rows)
{
    return rows.definition().hasField("id") && withZeroId(rows).remove() > 0;
}

bool vymaz_duplid(const Rows& rows, int lastIssued)
{
    IdCensus census = censusOf(rows);
    census.repeated.erase(0);
    if (census.repeated.empty())
        return false;
    Decimal lastId = std::max(census.highest, lastIssued);
    std::map<int, Record> firstOfId;
    const auto isRepeated = [&](const Record& row) { return census.repeated.contains(row.get<int>("id")); };
    rows.inStoredOrder().where(isRepeated).update([&](Record& row) {
        const auto [first, isFirst] = firstOfId.try_emplace(row.get<int>("id"), row);
        if (isFirst)
            return;
        if (row.hasValuesOf(first->second))
            row.setDeleted(true);
        else
            row.set("id", lastId += 1);
    });
    return true;
}

int highestId(const Rows& rows)
{
    const auto last = rows.definition().hasTag("id") ? rows.withDeleted().orderedBy("id").last() : std::nullopt;
    return last ? last->get<int>("id") : 0;
}

void raiseIdCounters(const PracticeFiles& practice, const std::function<void(const QString&)>& beforeTable)
{
    practice.store->atomically([&] {
        for (const QString& table : practice.database.tableNames()) {
            if (beforeTable)
                beforeTable(table);
            if (const int highest = highestId(practice.database.rows(table));
                highest > practice.store->dejlastid(table))
                practice.store->ulozuniq(table, highest).orThrow();
        }
    });
}

} // namespace zepir
