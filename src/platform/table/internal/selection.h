#pragma once

#include "platform/expr/scope.h"
#include "platform/table/internal/index.h"

#include <functional>

namespace zepir {

class Expr;
class RowStore;
class Scope;
class Shortlist;
class StoredTable;

/// Keeps the rows whose key in `index` lies in `range`. SQLite answers it.
struct Bound {
    IndexPtr index;
    KeyRange range;
};

/// Keeps the stored rows whose text column is LIKE `pattern` (escaped by a backslash). It lets through at least the
/// rows that pass a test, which still decides; SQLite answers it without our decoding the rows that fail.
struct Sift {
    QByteArray column; ///< quoted
    QByteArray pattern;
};

/// Keeps the rows whose field equals a value from outside the table, such as another cursor's field. The value is read
/// anew whenever the rows are, so the bound is made then: until `bindLinks`, the tests alone answer it.
struct Link {
    IndexPtr index;
    ValueType type; ///< the field's
    Scope::Reader value;
};

/// Which rows, and in which order.
struct Selection {
    using Test = std::function<bool(const Record&)>;

    IndexPtr order = {}; ///< null is stored order
    bool descending = false;
    bool showDeleted = false;
    std::vector<Bound> bounds = {}; ///< at most one for each index
    std::vector<Test> tests = {};   ///< what SQLite cannot answer
    std::vector<Sift> sifts = {};   ///< of the stored rows, before the tests
    /// What the sifts answer exactly: a row that SQLite returns has passed them, and any other row takes them.
    std::vector<Test> siftedTests = {};
    std::shared_ptr<Shortlist> shortlist = {};
    std::vector<Link> links = {};
    std::vector<int> tested = {}; ///< the fields that the tests read, unless `testsAnyField`
    bool testsAnyField = false;

    void orderBy(IndexPtr index, bool reversed);
    void restrict(const IndexPtr& index, const KeyRange& range);
    void restrictToEqual(StoredTable& table, int field, const Value& value);
    void restrictToBetween(StoredTable& table, int field, const Value& low, const Value& high);
    /// Tests every row for the whole condition, and bounds the rows by those of its parts that SQLite can answer.
    void restrictTo(const RowStore& store, const Expr& condition, const Scope* outer);
    /// The same for a cursor's filter, which will be asked for page after page.
    void filterBy(const RowStore& store, const Expr& condition, const Scope* outer);

    /// What the links read now.
    std::vector<Value> linkValues() const;
    /// Bounds the rows by the links' `values`, as `linkValues` read them, and drops the links.
    void bindLinks(const std::vector<Value>& values);

    /// A test that may read any field.
    void addTest(Test test);
    /// The fields that a walk in stored order must read for the tests to see these `fields`; empty for all.
    std::vector<int> fieldsToRead(std::vector<int> fields) const;

    /// Of the keys of the order.
    KeyRange orderRange() const;
    bool showsOnlyFirstOfKey() const { return order && order->tag()->kind == TagKind::Unique; }
    /// Whether a row passes the deletion mark and the bounds, as a stored row that SQLite returns has.
    bool isWithinBounds(const Record& row) const;
};

} // namespace zepir
