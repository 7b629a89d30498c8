#include "framework/selection/fulltext_portions.h"

#include "framework/selection/fulltext_index.h"

#include <QVarLengthArray>

#include <chrono>
#include <thread>

namespace zepir {
namespace {

// While the new index is written, a transaction writes rows until its time is up, checked every 16 thousand rows,
// which a few statements of many rows add (at most some 60 ms of words, whose keys the table layer makes on as many
// threads as a step has thousands of rows): on a busy machine a count of rows alone would keep the file from the other
// stations for seconds, or, on an idle one, make the pauses between transactions a good part of the rebuild. Between
// transactions a pause lets a waiting station in: it tries again within a few milliseconds (at most 3.5), so a little
// more than that is enough, and a longer pause only makes the rebuild slower. The old rows are read a page at a time.
constexpr int kRowsPerPage = 8000;
constexpr int kRowsBetweenChecks = 16384;
constexpr auto kLongestTransaction = std::chrono::milliseconds(250);
constexpr auto kGiveWay = std::chrono::milliseconds(5);

} // namespace

PortionWriter::PortionWriter(const Database& database, const QString& table, int rowsPerPortion,
                             std::optional<RecNo> skipped, Fill fill, Holds holds)
    : database_(database), rows_(database.cursor(table)), stored_(rows_.allRows().withDeleted()),
      rowsPerPortion_(rowsPerPortion), skipped_(skipped), fill_(std::move(fill)), holds_(std::move(holds))
{
}

PortionWriter::PortionWriter(const Database& database, const QString& table, int rowsPerPortion, Numbers numbers)
    : PortionWriter(database, table, rowsPerPortion, std::nullopt, fillOf(numbers), holdsOf(numbers))
{
    Q_ASSERT(numbers.fields.size() <= kMostNumbers);
    numbers_ = std::move(numbers);
}

bool PortionWriter::writeUpTo(qint64 known, bool last, const std::function<bool()>& between)
{
    for (;;) {
        placeOldRows(known, last);
        // A portion that finds nothing to change writes nothing, but is a portion all the same.
        bool wrote = false;
        if (!changes_.empty() || (next_ >= 0 && next_ < known))
            database_.transactWhole([&] { wrote = writePortion(known); }).orThrow();
        const bool goOn = between();
        if (wrote)
            std::this_thread::sleep_for(kGiveWay);
        if (!goOn)
            return false;
        // Done when every old row has its place and every new row is written, or when the old rows left wait
        // for new rows that are not known yet.
        if (changes_.empty() && (next_ >= 0 ? next_ >= known : !allPlaced()))
            return true;
    }
}

void PortionWriter::placeOldRows(qint64 known, bool last)
{
    const int pageSize = std::min(kRowsPerPage, rowsPerPortion_);
    for (qint64 considered = 0; considered < rowsPerPortion_ && qint64(changes_.size()) < rowsPerPortion_;) {
        if (allPlaced()) {
            if (oldDone_)
                break;
            qint64 read = 0;
            try {
                read = readOldPage(pageSize);
            } catch (const Failure& failure) {
                if (!isFullTextDamage(failure.error()))
                    throw;
                writeAnew();
                break;
            }
            oldDone_ = read < pageSize;
            considered += read;
        }
        for (; !allPlaced() && (last || oldRows_ < known); ++firstUnplaced_) {
            const OldRow& row = unplaced_[firstUnplaced_];
            const qint64 position = oldRows_++;
            if (position < known && (row.deleted || !holdsNew(row, position)))
                changes_.push_back({row.recno, position});
            else if (position >= known && !row.deleted)
                changes_.push_back({row.recno, -1});
        }
        if (!allPlaced())
            break;
    }
    if (oldDone_ && allPlaced() && next_ < 0)
        next_ = std::min(oldRows_, known);
}

qint64 PortionWriter::readOldPage(int pageSize)
{
    unplaced_.clear();
    firstUnplaced_ = 0;
    oldRecords_.clear();
    if (numbers_) {
        // Millions of occurrences: their numbers alone, without a record for each.
        const std::vector<qint64> page = stored_.numbersAfter(lastNumber_, pageSize, numbers_->fields);
        const size_t width = numbers_->fields.size() + 2;
        for (size_t at = 0; at < page.size(); at += width) {
            lastNumber_ = page[at];
            if (lastNumber_ == skipped_)
                continue;
            OldRow& row = unplaced_.emplace_back(OldRow{lastNumber_, page[at + 1] != 0, -1, {}});
            std::copy(page.begin() + qsizetype(at + 2), page.begin() + qsizetype(at + width), row.values.begin());
        }
        return qint64(page.size() / width);
    }
    oldRecords_ = stored_.pageAfter(lastRead_ ? &*lastRead_ : nullptr, pageSize);
    if (!oldRecords_.empty())
        lastRead_ = oldRecords_.back();
    for (size_t at = 0; at < oldRecords_.size(); ++at) {
        const Record& row = oldRecords_[at];
        if (row.recno() != skipped_)
            unplaced_.push_back({row.recno(), row.isDeleted(), int(at), {}});
    }
    return qint64(oldRecords_.size());
}

bool PortionWriter::holdsNew(const OldRow& old, qint64 position) const
{
    if (old.record >= 0)
        return holds_(oldRecords_[size_t(old.record)], position);
    std::array<qint64, kMostNumbers> values{};
    const std::span<qint64> filled(values.data(), numbers_->fields.size());
    numbers_->values(position, filled);
    return std::ranges::equal(filled, std::span(old.values.data(), filled.size()));
}

void PortionWriter::writeAnew()
{
    // The old rows cannot all be read, so none is reused: each new row is appended after none.
    database_.transact([&] { rows_.zap(); }).orThrow();
    unplaced_.clear();
    firstUnplaced_ = 0;
    oldRecords_.clear();
    changes_.clear();
    lastRead_.reset();
    lastNumber_ = 0;
    oldDone_ = true;
    oldRows_ = 0;
    next_ = 0;
}

bool PortionWriter::writePortion(qint64 known)
{
    const auto until = std::chrono::steady_clock::now() + kLongestTransaction;
    int written = 0;
    while (written < rowsPerPortion_ && std::chrono::steady_clock::now() < until) {
        const int step = std::min(kRowsBetweenChecks, rowsPerPortion_ - written);
        std::vector<RecNo> reused;
        QHash<RecNo, qint64> position;
        std::vector<RecNo> surplus;
        for (; !changes_.empty() && step > int(reused.size() + surplus.size()); changes_.pop_front()) {
            const Change& change = changes_.front();
            if (change.position >= 0) {
                reused.push_back(change.recno);
                position.insert(change.recno, change.position);
            } else {
                surplus.push_back(change.recno);
            }
        }
        if (!reused.empty() && numbers_ && rows_.definition().isPacked()) {
            // Packed, the rows are rewritten a chunk at a time: one row at a time, each would store its chunk again.
            rows_.rewriteNumbers(reused, numbers_->fields, [&](qint64 row, std::span<qint64> values) {
                numbers_->values(position.value(reused[size_t(row)]), values);
            });
        } else if (!reused.empty()) {
            rows_.update(reused, [&](Record& row) {
                fill_(row, position.value(row.recno()));
                row.setDeleted(false);
            });
        }
        if (!surplus.empty())
            rows_.update(surplus, [](Record& row) { row.setDeleted(true); });
        qint64 fresh = 0;
        if (changes_.empty() && next_ >= 0) {
            const qint64 from = next_;
            next_ = std::max(next_, std::min(known, next_ + step - qint64(reused.size())));
            fresh = next_ - from;
            if (fresh > 0)
                append(from, fresh);
        }
        const int done = int(reused.size() + surplus.size() + size_t(fresh));
        written += done;
        // The rest of the old rows must be read before anything more can be written.
        if (done == 0 || (changes_.empty() && (next_ < 0 || next_ >= known)))
            break;
    }
    return written > 0;
}

void PortionWriter::append(qint64 from, qint64 count)
{
    if (numbers_) {
        rows_.appendNumbers(numbers_->fields, count,
                            [&](qint64 row, std::span<qint64> values) { numbers_->values(from + row, values); });
        return;
    }
    std::vector<Record> fresh;
    fresh.reserve(size_t(count));
    for (qint64 position = from; position < from + count; ++position)
        fill_(fresh.emplace_back(rows_.blank()), position);
    rows_.appendAll(std::move(fresh));
}

PortionWriter::Fill PortionWriter::fillOf(Numbers numbers)
{
    return [numbers = std::move(numbers)](Record& row, qint64 position) {
        QVarLengthArray<qint64, 4> values(qsizetype(numbers.fields.size()));
        numbers.values(position, values);
        for (qsizetype k = 0; k < values.size(); ++k)
            row.set(numbers.fields[size_t(k)], int(values[k]));
    };
}

PortionWriter::Holds PortionWriter::holdsOf(Numbers numbers)
{
    return [numbers = std::move(numbers)](const Record& row, qint64 position) {
        QVarLengthArray<qint64, 4> values(qsizetype(numbers.fields.size()));
        numbers.values(position, values);
        for (qsizetype k = 0; k < values.size(); ++k) {
            if (row.get<int>(numbers.fields[size_t(k)]) != values[k])
                return false;
        }
        return true;
    };
}

} // namespace zepir
