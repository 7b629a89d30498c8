#pragma once

#include "platform/table/database.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zepir {

/// Writes the new rows of one of the index's tables in the places of the old ones, a portion per transaction, as they
/// become known: erasing millions of rows at once would keep every other station from saving for as long. An old row
/// that already holds its new one is left as it is, so that a rebuild of an index that has not changed writes next
/// to nothing.
class PortionWriter {
public:
    using Fill = std::function<void(Record&, qint64)>;
    using Holds = std::function<bool(const Record&, qint64)>;
    /// A table of numbers only: the fields that its rows fill, and the numbers of the new row at each position.
    struct Numbers {
        std::vector<int> fields;
        NumberRow values;
    };

    /// `skipped`, the unfinished mark, is no old row.
    PortionWriter(const Database& database, const QString& table, int rowsPerPortion, std::optional<RecNo> skipped,
                  Fill fill, Holds holds);

    /// Its new rows are appended as numbers, without a record for each: the occurrences are millions.
    PortionWriter(const Database& database, const QString& table, int rowsPerPortion, Numbers numbers);

    /// Writes the new rows before `known`; with `last` there are no more, and the old rows past them go. `between`
    /// runs after each portion, and false from it leaves the rest unwritten.
    bool writeUpTo(qint64 known, bool last, const std::function<bool()>& between);

private:
    /// The most fields that a table of numbers fills.
    static constexpr size_t kMostNumbers = 4;
    /// An old row as it was read: of a table of numbers, its values; of another, where the row itself stands in the
    /// page read. Small and in one vector: the occurrences are millions.
    struct OldRow {
        RecNo recno;
        bool deleted;
        int record;
        std::array<qint64, kMostNumbers> values;
    };
    struct Change {
        RecNo recno;
        qint64 position; ///< of the new row that it takes; -1 for an old row left over
    };

    /// The old rows are read a page at a time, so that no statement stays open between portions, and a portion's
    /// worth of them ahead. An old row takes the new row of its place, which must be known; a new row is appended
    /// only after every old one has its place, as it must not take a number that an old one still holds.
    void placeOldRows(qint64 known, bool last);

    /// Empties the table whose old rows do not all read, damaged, and so writes every new row anew.
    void writeAnew();

    /// Writes rows until the transaction's time is up; true when it wrote any.
    bool writePortion(qint64 known);

    void append(qint64 from, qint64 count);
    static Fill fillOf(Numbers numbers);
    static Holds holdsOf(Numbers numbers);

    Database database_;
    Cursor rows_;
    Rows stored_; ///< deleted rows too, as they keep their numbers, which a new row in a place after them would repeat
    int rowsPerPortion_;
    std::optional<RecNo> skipped_;
    std::optional<Numbers> numbers_;
    Fill fill_;
    Holds holds_;
    /// Reads the next page of old rows into `unplaced_`, and returns how many rows it read.
    qint64 readOldPage(int pageSize);
    /// Whether the old row holds the new row of its place already.
    bool holdsNew(const OldRow& old, qint64 position) const;

    /// The old rows of the page read, from `firstUnplaced_` on those whose places' new rows are not known yet.
    std::vector<OldRow> unplaced_;
    size_t firstUnplaced_ = 0;
    std::vector<Record> oldRecords_; ///< of the page read, of a table of records
    bool allPlaced() const { return firstUnplaced_ == unplaced_.size(); }
    std::deque<Change> changes_; ///< found, and not written yet
    std::optional<Record> lastRead_;
    RecNo lastNumber_ = 0; ///< of the old rows read as numbers
    bool oldDone_ = false;
    qint64 oldRows_ = 0; ///< placed so far
    qint64 next_ = -1;   ///< the new row to be appended next, once every old one has its place
};

} // namespace zepir
