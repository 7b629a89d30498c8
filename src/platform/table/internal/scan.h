#pragma once

#include "platform/table/internal/stored_query.h"

namespace zepir {

// These read a selection with the buffered rows in their places. `visit` returns false to stop. A statement is open
// while it runs, so it must not write or wait for the user: that is what Walker is for.

/// Returns whether the rows ran out. Given `fields`, the stored rows may hold only those and what the tests read, with
/// the others empty.
bool scan(const RowStore& store, const Selection& selection, Course course, const std::function<bool(Record&&)>& visit,
          const std::vector<int>& fields = {});
/// Whether the statements of queryStored give exactly the selection's rows, with no test or buffered row.
bool isAnsweredBySql(const RowStore& store, const Selection& selection);
void scanNumbers(const RowStore& store, const Selection& selection, Course course,
                 const std::function<bool(RecNo)>& visit);
/// The values of an integer field, read from its column without a record for each row where SQLite answers it.
void scanIntegers(const RowStore& store, const Selection& selection, Course course, int field,
                  const std::function<bool(qint64)>& visit);

std::optional<Record> firstRow(const RowStore& store, const Selection& selection, Course course = {});
qint64 countRows(const RowStore& store, const Selection& selection);
std::vector<Decimal> sumRows(const RowStore& store, const Selection& selection, const std::vector<int>& fields);
bool isSelected(const RowStore& store, const Selection& selection, const Record& row);

/// Where the row stands, or would stand, in the selection's order.
Place placeOf(const RowStore& store, const Selection& selection, const Record& row);

/// Steps through a selection by pages, with no statement open in between. After any write it reads on afresh from the
/// last row that it gave.
class Walker {
public:
    /// Given `fields`, the rows may hold only those, what the tests read and what the order reads.
    Walker(std::shared_ptr<const RowStore> store, std::shared_ptr<const Selection> selection, bool reversed,
           const Record* after, size_t firstPageSize, std::vector<int> fields = {});

    /// Null after the last row. The row holds until the next call.
    const Record* next();

private:
    void readPage();

    std::shared_ptr<const RowStore> store_;
    std::shared_ptr<const Selection> selection_;
    bool reversed_;
    size_t pageSize_;
    std::vector<Record> page_;
    size_t given_ = 0;
    bool isLastPage_ = false;
    quint64 revision_;
    std::vector<int> fields_;
};

} // namespace zepir
