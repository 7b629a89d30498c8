#include "platform/table/internal/scan.h"

#include "platform/table/internal/cells.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/sqlite.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr size_t kLargestPage = 2048;
constexpr qsizetype kPageBytes = 1 << 20;

using Places = std::set<Place>;

std::pair<Places::const_iterator, Places::const_iterator> within(const Places& places, const KeyRange& range)
{
    if (range.isEmpty())
        return {places.end(), places.end()};
    return {range.low ? places.lower_bound({*range.low, 0}) : places.begin(),
            range.high ? places.lower_bound({*range.high, 0}) : places.end()};
}

/// The buffered rows that a walk may meet, in its order.
class PendingQueue {
public:
    PendingQueue(const RowBuffer& buffer, const Selection& selection, Course course)
        : buffer_(buffer), downwards_(selection.descending != course.reversed)
    {
        const Places& places = buffer.isEmpty() ? narrowed_ : candidates(selection);
        std::tie(begin_, end_) = within(places, selection.orderRange());
        if (!course.after || isEmpty())
            return;
        const Place& after = *course.after;
        if (downwards_ ? after <= *begin_ : after >= *std::prev(end_))
            begin_ = end_;
        else if (downwards_ && after <= *std::prev(end_))
            end_ = places.lower_bound(after);
        else if (!downwards_ && after >= *begin_)
            begin_ = places.upper_bound(after);
    }

    bool isEmpty() const { return begin_ == end_; }
    bool hasRowBefore(const Place& place) const
    {
        return !isEmpty() && (downwards_ ? *std::prev(end_) > place : *begin_ < place);
    }
    const Record& take() { return buffer_.at(downwards_ ? *--end_ : *begin_++); }

private:
    /// Asking for one key must not cost a pass over a buffer that a long operation has filled.
    const Places& candidates(const Selection& selection)
    {
        const auto single = std::ranges::find_if(selection.bounds,
                                                 [](const Bound& bound) { return bound.index->isSingle(bound.range); });
        if (single == selection.bounds.end() || single->index == selection.order)
            return buffer_.sortedBy(selection.order);
        const auto [from, to] = within(buffer_.sortedBy(single->index), single->range);
        for (auto place = from; place != to; ++place)
            narrowed_.insert(Place::of(selection.order.get(), buffer_.at(*place)));
        return narrowed_;
    }

    const RowBuffer& buffer_;
    bool downwards_;
    Places narrowed_;
    Places::const_iterator begin_;
    Places::const_iterator end_;
};

bool isFirstOfKey(const RowStore& store, const Selection& selection, const Record& row)
{
    Selection sameKey{.showDeleted = selection.showDeleted};
    sameKey.restrict(selection.order, selection.order->only(selection.order->keyOf(row)));
    const auto first = firstRow(store, sameKey);
    return first && first->recno() == row.recno();
}

/// A row that SQLite returned, `sifted`, has passed the tests that its sifts answer.
bool passesTests(const RowStore& store, const Selection& selection, const Record& row, bool sifted = false)
{
    const auto passes = [&](const auto& test) { return test(row); };
    return std::ranges::all_of(selection.tests, passes) &&
           (sifted || std::ranges::all_of(selection.siftedTests, passes)) &&
           (!selection.showsOnlyFirstOfKey() || isFirstOfKey(store, selection, row));
}

} // namespace

bool isAnsweredBySql(const RowStore& store, const Selection& selection)
{
    return selection.tests.empty() && !selection.showsOnlyFirstOfKey() && store.buffer().isEmpty();
}

bool scan(const RowStore& store, const Selection& selection, Course course, const std::function<bool(Record&&)>& visit,
          const std::vector<int>& fields)
{
    const StoredTable& table = store.table();
    const std::vector<int> read = fields.empty() ? fields : selection.fieldsToRead(fields);
    const std::optional<StoredTable::Reading> some = read.empty() ? std::nullopt : std::optional(table.readingOf(read));
    const StoredTable::Reading& reading = some ? *some : table.wholeReading();
    PendingQueue pending(store.buffer(), selection, course);
    const auto visitPending = [&] {
        const Record& row = pending.take();
        return !isSelected(store, selection, row) || visit(Record(row));
    };
    const auto visitStored = [&](Record&& row) {
        if (store.buffer().find(row.recno()) || !passesTests(store, selection, row, true))
            return true;
        if (!pending.isEmpty()) {
            for (const Place place = Place::of(selection.order.get(), row); pending.hasRowBefore(place);) {
                if (!visitPending())
                    return false;
            }
        }
        return visit(std::move(row));
    };

    if (!queryStoredRows(table, selection, course, reading, std::ref(visitStored)))
        return false;
    while (!pending.isEmpty()) {
        if (!visitPending())
            return false;
    }
    return true;
}

void scanNumbers(const RowStore& store, const Selection& selection, Course course,
                 const std::function<bool(RecNo)>& visit)
{
    if (isAnsweredBySql(store, selection))
        queryStored(store.table(), selection, course, "_recno",
                    [&](const Statement& row) { return visit(row.number(0)); });
    else
        scan(store, selection, course, [&](Record&& row) { return visit(row.recno()); });
}

void scanIntegers(const RowStore& store, const Selection& selection, Course course, int field,
                  const std::function<bool(qint64)>& visit)
{
    const FieldDef& definition = store.table().definition().fields[field];
    if (isAnsweredBySql(store, selection) && !Cells::holdsBytes(definition))
        queryStored(store.table(), selection, course, quoted(definition.name),
                    [&](const Statement& row) { return visit(row.number(0)); });
    else
        scan(store, selection, course, [&](Record&& row) { return visit(row.get<int>(field)); }, {field});
}

std::optional<Record> firstRow(const RowStore& store, const Selection& selection, Course course)
{
    std::optional<Record> first;
    scan(store, selection, course, [&](Record&& row) {
        first = std::move(row);
        return false;
    });
    return first;
}

qint64 countRows(const RowStore& store, const Selection& selection)
{
    if (isAnsweredBySql(store, selection))
        return countStored(store.table(), selection);
    Selection unordered = selection;
    if (!selection.showsOnlyFirstOfKey())
        unordered.order = nullptr;
    qint64 count = 0;
    scan(store, unordered, {.whole = true}, [&](Record&&) { return ++count > 0; });
    return count;
}

/// A numeric field's column holds whole numbers of its last place, so SQLite adds them up exactly.
std::vector<Decimal> sumRows(const RowStore& store, const Selection& selection, const std::vector<int>& fields)
{
    const QList<FieldDef>& definitions = store.table().definition().fields;
    const auto isWhole = [&](int field) {
        return isNumeric(definitions[field].valueType()) && !Cells::holdsBytes(definitions[field]);
    };
    std::vector<Decimal> totals(fields.size());
    if (isAnsweredBySql(store, selection) && std::ranges::all_of(fields, isWhole)) {
        QByteArrayList sums;
        for (const int field : fields)
            sums << "sum(" + quoted(definitions[field].name) + ')';
        const std::vector<qint64> scaled = aggregateStored(store.table(), selection, sums);
        for (size_t i = 0; i < fields.size(); ++i)
            totals[i] = Decimal::fromScaled(scaled[i], definitions[fields[i]].decimals);
        return totals;
    }
    scan(store, selection, {.whole = true}, [&](Record&& row) {
        for (size_t i = 0; i < fields.size(); ++i)
            totals[i] += row.get<Decimal>(fields[i]);
        return true;
    });
    return totals;
}

bool isSelected(const RowStore& store, const Selection& selection, const Record& row)
{
    return selection.isWithinBounds(row) && passesTests(store, selection, row);
}

Place placeOf(const RowStore& store, const Selection& selection, const Record& row)
{
    Place place = Place::of(selection.order.get(), row);
    if (const RecNo saved = store.resolved(row.recno()); saved > 0)
        place.rank = saved;
    return place;
}

Walker::Walker(std::shared_ptr<const RowStore> store, std::shared_ptr<const Selection> selection, bool reversed,
               const Record* after, size_t firstPageSize, std::vector<int> fields)
    : store_(std::move(store)), selection_(std::move(selection)), reversed_(reversed), pageSize_(firstPageSize),
      revision_(store_->revision()), fields_(std::move(fields))
{
    // The next page starts from the key of the last row given.
    if (!fields_.empty() && selection_->order) {
        for (int position = 0; position < int(store_->table().definition().fields.size()); ++position) {
            if (selection_->order->reads(position) && std::ranges::find(fields_, position) == fields_.end())
                fields_.push_back(position);
        }
    }
    if (after) {
        page_.push_back(*after);
        given_ = 1;
    }
}

const Record* Walker::next()
{
    if (revision_ != store_->revision()) {
        // A loop that writes is likely to write again, so reading ahead would be wasted.
        pageSize_ = 1;
        readPage();
    } else if (given_ == page_.size() && !isLastPage_) {
        readPage();
    }
    return given_ < page_.size() ? &page_[given_++] : nullptr;
}

/// The new page begins with the last row given, which is where the next one will start from.
void Walker::readPage()
{
    std::optional<Place> after;
    if (given_ > 0) {
        after = placeOf(*store_, *selection_, page_[given_ - 1]);
        std::swap(page_.front(), page_[given_ - 1]);
        given_ = 1;
    }
    page_.resize(given_);
    qsizetype bytes = 0;
    isLastPage_ = scan(
        *store_, *selection_, {after ? &*after : nullptr, reversed_},
        [&](Record&& row) {
            bytes += Cells::sizeOf(row);
            page_.push_back(std::move(row));
            return page_.size() - given_ < pageSize_ && bytes < kPageBytes;
        },
        fields_);
    pageSize_ = std::min(pageSize_ * 4, kLargestPage);
    revision_ = store_->revision();
}

} // namespace zepir
