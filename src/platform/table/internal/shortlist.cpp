#include "platform/table/internal/shortlist.h"

#include "platform/table/internal/cells.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_table.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr size_t kMostRows = 1000;
// Where one row in fifty passes, a walk fills its page soon enough.
constexpr size_t kSampleRows = 100;
constexpr size_t kCommonOneIn = 50;

bool readsTheClock(const Expr& node)
{
    const bool isNow = node.op() == Op::Call && node.operands().empty();
    return isNow || std::ranges::any_of(node.operands(), readsTheClock);
}

/// A row of a query that selects `fields`.
class QueryRow final : public ExprRow {
public:
    QueryRow(const Statement& query, const StoredTable& table, const std::vector<int>& fields)
        : query_(query), fields_(fields), scratch_(table.blank())
    {
    }

    Value valueAt(int field) const override
    {
        const int column = int(std::ranges::find(fields_, field) - fields_.begin());
        const FieldDef& definition = scratch_.definition().fields[field];
        if (Cells::holdsBytes(definition))
            return definition.isText() ? Value(query_.text(column)) : Value(query_.bytes(column).toByteArray());
        Cells::setNumber(scratch_, field, query_.number(column));
        return scratch_.value(field);
    }

private:
    const Statement& query_;
    const std::vector<int>& fields_;
    mutable Record scratch_;
};

} // namespace

std::shared_ptr<Shortlist> Shortlist::of(const Expr& condition, const Scope& table)
{
    std::vector<int> fields;
    for (const Expr& field : fieldsOf(condition))
        fields.push_back(table.columnOf(field.alias(), field.name()));
    std::ranges::sort(fields);
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    if (fields.empty() || fields.front() < 0 || readsTheClock(condition))
        return nullptr;
    return std::shared_ptr<Shortlist>(new Shortlist(Evaluator::bind(condition, table).orThrow(), fields));
}

const QByteArray* Shortlist::numbers(const StoredTable& table, bool worthAPass)
{
    if (givenUp_ || (!revision_ && !worthAPass))
        return nullptr;
    const qint64 dataVersion = table.sqlite().numberOf("PRAGMA data_version");
    if (revision_ == table.revision() && dataVersion_ == dataVersion)
        return &numbers_;

    if (!catchUp(table, dataVersion)) {
        revision_.reset();
        if (!worthAPass)
            return nullptr;
        // Should the pass fail, the walk meets the same error if it comes to that row.
        givenUp_ = !attempt([&]() -> Result<bool> { return collect(table); }).valueOr(false);
    }
    givenUp_ = givenUp_ || rows_.size() > kMostRows;
    if (givenUp_)
        return nullptr;

    revision_ = table.revision();
    dataVersion_ = dataVersion;
    QByteArrayList numbers;
    for (const RecNo row : rows_)
        numbers << QByteArray::number(row);
    numbers_ = '[' + numbers.join(',') + ']';
    return &numbers_;
}

/// The rows that this connection has written meanwhile simply join the list, since every walk tests its rows anyway.
bool Shortlist::catchUp(const StoredTable& table, qint64 dataVersion)
{
    const auto written = revision_ && dataVersion_ == dataVersion ? table.writtenSince(*revision_) : std::nullopt;
    if (written)
        rows_.insert(written->begin(), written->end());
    return written.has_value();
}

bool Shortlist::collect(const StoredTable& table)
{
    QByteArray columns;
    for (const int field : fields_)
        columns += quoted(table.definition().fields[field].name) + ',';
    Statement query(table.sqlite(), "SELECT " + columns + "_recno FROM " + table.sqlName() + " NOT INDEXED");
    const QueryRow row(query, table, fields_);
    rows_.clear();
    for (size_t read = 1; query.step(); ++read) {
        if (!test_.test(row))
            continue;
        rows_.insert(query.number(int(fields_.size())));
        if (rows_.size() > kMostRows || (rows_.size() >= kSampleRows && rows_.size() * kCommonOneIn > read))
            return false;
    }
    return true;
}

} // namespace zepir
