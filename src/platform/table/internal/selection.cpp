#include "platform/table/internal/selection.h"

#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/expr/evaluator.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/shortlist.h"
#include "platform/table/internal/sqlite.h"

namespace zepir {
namespace {

class TableScope : public Scope {
public:
    TableScope(const RowStore& store, const Scope* outer) : store_(store), outer_(outer) {}

    int columnOf(const QString& alias, const QString& name) const override
    {
        const TableDef& table = store_.table().definition();
        const bool isOurs = alias.isEmpty() || equalsNoCase(alias, store_.alias) || equalsNoCase(alias, table.name);
        return isOurs ? table.indexOf(name) : -1;
    }

    Reader readerOf(const QString& alias, const QString& name) const override
    {
        return outer_ ? outer_->readerOf(alias, name) : Reader();
    }

    /// The field that a node reads, or -1.
    int fieldOf(const Expr& node) const { return node.op() == Op::Field ? columnOf(node.alias(), node.name()) : -1; }

private:
    const RowStore& store_;
    const Scope* outer_;
};

struct RecordRow final : ExprRow {
    explicit RecordRow(const Record& row) : record(row) {}
    Value valueAt(int column) const override { return record.value(column); }

    const Record& record;
};

Op mirrored(Op op)
{
    switch (op) {
    case Op::Less:
        return Op::Greater;
    case Op::LessEqual:
        return Op::GreaterEqual;
    case Op::Greater:
        return Op::Less;
    case Op::GreaterEqual:
        return Op::LessEqual;
    default:
        return op;
    }
}

/// Numbers compare with numbers of any kind, and dates with times.
ValueType kindOf(ValueType type)
{
    return isNumeric(type) ? ValueType::Number : type == ValueType::Date ? ValueType::DateTime : type;
}

/// Whether an index on the field can answer its comparison with a value.
bool isIndexable(const FieldDef& field)
{
    return field.type != FieldType::Memo && field.type != FieldType::General;
}

/// The keys of the rows whose field may equal `value`, and maybe some more.
KeyRange equalRange(const Index& index, const Value& value)
{
    return index.isText() ? index.aroundField(std::get<QString>(value)) : index.equalTo({value});
}

/// Finds the bounds that the parts of a condition imply. A bound may let too many rows through, never too few.
class BoundFinder {
public:
    BoundFinder(Selection& selection, StoredTable& table, const TableScope& scope)
        : selection_(selection), table_(table), scope_(scope)
    {
    }

    void add(const Expr& part)
    {
        const std::vector<Expr>& operands = part.operands();
        if (part.op() == Op::Field) {
            compare(part, Op::Equal, Expr::constant(true));
        } else if (part.op() == Op::Not) {
            compare(operands[0], Op::Equal, Expr::constant(false));
        } else if (part.op() == Op::Call && part.function() == Fn::Between) {
            compare(operands[0], Op::GreaterEqual, operands[1]);
            compare(operands[0], Op::LessEqual, operands[2]);
        } else if (part.op() == Op::Call && part.function() == Fn::StartsWith) {
            startsWith(operands[0], operands[1]);
        } else if (part.op() == Op::Equal || mirrored(part.op()) != part.op()) {
            compare(operands[0], part.op(), operands[1]);
            compare(operands[1], mirrored(part.op()), operands[0]);
        }
    }

private:
    /// The field, if it is compared with a constant of its own kind.
    int comparedField(const Expr& subject, const Expr& other) const
    {
        const int field = scope_.fieldOf(subject);
        if (field < 0 || other.op() != Op::Constant)
            return -1;
        const FieldDef& definition = table_.definition().fields[field];
        return isIndexable(definition) && kindOf(definition.valueType()) == kindOf(typeOf(other.value())) ? field : -1;
    }

    /// A field that equals a value from outside the table, such as another cursor's field: the rows are bounded by
    /// that value when they are read.
    void link(const Expr& subject, const Expr& other)
    {
        const int field = scope_.fieldOf(subject);
        if (field < 0 || other.op() != Op::Field || scope_.fieldOf(other) >= 0)
            return;
        const FieldDef& definition = table_.definition().fields[field];
        if (!isIndexable(definition))
            return;
        if (Scope::Reader value = scope_.readerOf(other.alias(), other.name()))
            selection_.links.push_back({table_.indexFor(field), definition.valueType(), std::move(value)});
    }

    void compare(const Expr& subject, Op op, const Expr& other)
    {
        if (op == Op::Equal)
            link(subject, other);
        const int field = comparedField(subject, other);
        if (field < 0)
            return;
        const IndexPtr& index = table_.indexFor(field);
        if (op == Op::Equal && index->isText())
            return selection_.restrict(index, equalRange(*index, other.value()));
        if (index->isText() && (!index->isWholeField() || index->collation() != Collation::Czech))
            return;
        const KeyRange equal = index->equalTo({other.value()});
        selection_.restrict(index, op == Op::Equal       ? equal
                                   : op == Op::Less      ? KeyRange{{}, equal.low}
                                   : op == Op::LessEqual ? KeyRange{{}, equal.high}
                                   : op == Op::Greater   ? KeyRange{equal.high}
                                                         : KeyRange{equal.low});
    }

    void startsWith(const Expr& subject, const Expr& prefix)
    {
        const int field = comparedField(subject, prefix);
        const IndexPtr index = field < 0 ? nullptr : table_.leadingTag(field);
        if (index && index->isText() && index->collation() == Collation::Czech)
            selection_.restrict(index, index->aroundFieldPrefix(std::get<QString>(prefix.value())));
    }

    Selection& selection_;
    StoredTable& table_;
    const TableScope& scope_;
};

} // namespace

void Selection::orderBy(IndexPtr index, bool reversed)
{
    descending = reversed != (index && index->tag()->descending);
    order = std::move(index);
}

void Selection::restrict(const IndexPtr& index, const KeyRange& range)
{
    if (const auto same = std::ranges::find(bounds, index, &Bound::index); same != bounds.end())
        same->range = same->range.intersected(range);
    else
        bounds.push_back({index, range});
}

void Selection::restrictToEqual(StoredTable& table, int field, const Value& value)
{
    const FieldType type = table.definition().fields[field].type;
    if (type == FieldType::General) {
        tested.push_back(field);
        tests.push_back(
            [field, bytes = as<QByteArray>(value)](const Record& row) { return row.get<QByteArray>(field) == bytes; });
    } else if (type == FieldType::Memo) {
        tested.push_back(field);
        tests.push_back([field, text = rtrim(as<QString>(value))](const Record& row) {
            return rtrim(row.get<QString>(field)) == text;
        });
    } else if (const IndexPtr& index = table.indexFor(field); index->isWholeField()) {
        restrict(index, index->equalTo({value}));
    } else {
        const Collation collation = index->collation();
        restrict(index, index->aroundField(as<QString>(value)));
        tested.push_back(field);
        tests.push_back([field, collation, key = sortKey(as<QString>(value), collation)](const Record& row) {
            return sortKey(row.get<QString>(field), collation) == key;
        });
    }
}

void Selection::restrictToBetween(StoredTable& table, int field, const Value& low, const Value& high)
{
    const IndexPtr& index = table.indexFor(field);
    if (index->isWholeField() && (!index->isText() || index->tag()))
        return restrict(index, {index->equalTo({low}).low, index->equalTo({high}).high});
    tested.push_back(field);
    tests.push_back([field, low, high](const Record& row) {
        const Value value = row.value(field);
        return compare(low, value) <= 0 && compare(value, high) <= 0;
    });
}

void Selection::restrictTo(const RowStore& store, const Expr& condition, const Scope* outer)
{
    if (condition.isAlwaysTrue())
        return;
    const TableScope scope(store, outer);
    for (const Expr& field : fieldsOf(condition)) {
        if (const int column = scope.fieldOf(field); column >= 0)
            tested.push_back(column);
    }
    const QList<FieldDef>& fields = store.table().definition().fields;
    const std::vector<Shortlist::Likeness> likeness = Shortlist::likenessOf(condition, scope);
    const auto parts = conjuncts(condition);
    const bool sifted = likeness.size() == size_t(parts.size()) && std::ranges::all_of(likeness, [&](const auto& like) {
                            return like.exact && fields[like.field].isText();
                        });
    (sifted ? siftedTests : tests)
        .push_back([evaluator = Evaluator::bind(condition, scope).orThrow()](const Record& row) {
            return evaluator.test(RecordRow(row));
        });
    BoundFinder finder(*this, store.table(), scope);
    for (const Expr& part : parts)
        finder.add(part);
    for (const Shortlist::Likeness& like : likeness) {
        if (fields[like.field].isText())
            sifts.push_back({quoted(fields[like.field].name), like.pattern.toUtf8()});
    }
}

void Selection::filterBy(const RowStore& store, const Expr& condition, const Scope* outer)
{
    restrictTo(store, condition, outer);
    shortlist = Shortlist::of(condition, TableScope(store, nullptr));
}

void Selection::addTest(Test test)
{
    tests.push_back(std::move(test));
    testsAnyField = true;
}

std::vector<int> Selection::fieldsToRead(std::vector<int> fields) const
{
    // A buffered row or a key of the order would be placed by fields that the caller did not name.
    if (testsAnyField || order)
        return {};
    fields.insert(fields.end(), tested.begin(), tested.end());
    std::ranges::sort(fields);
    fields.erase(std::ranges::unique(fields).begin(), fields.end());
    return fields;
}

std::vector<Value> Selection::linkValues() const
{
    std::vector<Value> values;
    values.reserve(links.size());
    for (const Link& link : links)
        values.push_back(link.value());
    return values;
}

void Selection::bindLinks(const std::vector<Value>& values)
{
    for (size_t i = 0; i < links.size(); ++i) {
        // A value of another kind is left to the tests, which compare it as they would anyway.
        const Link& link = links[i];
        if (kindOf(link.type) == kindOf(typeOf(values[i])))
            restrict(link.index, equalRange(*link.index, values[i]));
    }
    links.clear();
}

KeyRange Selection::orderRange() const
{
    const auto found = std::ranges::find(bounds, order, &Bound::index);
    return found == bounds.end() ? KeyRange() : found->range;
}

bool Selection::isWithinBounds(const Record& row) const
{
    return (showDeleted || !row.isDeleted()) && std::ranges::all_of(bounds, [&](const Bound& bound) {
               return bound.range.contains(bound.index->keyOf(row));
           });
}

} // namespace zepir
