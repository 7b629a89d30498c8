#include "platform/table/internal/row_store.h"

#include "platform/table/errors.h"
#include "platform/table/internal/cells.h"
#include "platform/table/internal/connection.h"
#include "platform/table/internal/scan.h"
#include "platform/table/row_rule.h"

#include <QScopeGuard>

#include <thread>

namespace zepir {
namespace {

using namespace std::chrono_literals;

bool keepTrying(const std::function<bool()>& tryLock, std::chrono::milliseconds wait)
{
    // Most locks are free, and bulk work asks for thousands of them.
    if (tryLock())
        return true;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!tryLock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace

RowStore::RowStore(std::shared_ptr<Connection> connection, StoredTable& table)
    : alias(table.definition().name), connection_(std::move(connection)), table_(table)
{
}

RowStore::~RowStore()
{
    unlockAll();
}

RecNo RowStore::resolved(RecNo recno) const
{
    const auto found = recno < 0 ? savedAs_.find(recno) : savedAs_.end();
    return found == savedAs_.end() ? recno : found->second;
}

std::optional<Record> RowStore::read(RecNo recno) const
{
    recno = resolved(recno);
    if (const PendingRow* const pending = buffer_.find(recno))
        return pending->now;
    return recno > 0 ? table_.read(recno) : std::nullopt;
}

Record RowStore::readStored(RecNo recno) const
{
    if (auto row = recno > 0 ? table_.read(recno) : std::nullopt)
        return *std::move(row);
    throw Failure(TableError::kNoRow, QString("Záznam tabulky %1 neexistuje.").arg(alias));
}

bool RowStore::isPessimistic() const
{
    return buffering == Buffering::PessimisticRow || buffering == Buffering::PessimisticTable;
}

void RowStore::requireWritable() const
{
    if (readOnly || connection_->mode() == OpenMode::ReadOnly)
        throw Failure(TableError::kReadOnly, QString("Tabulka %1 je otevřena jen pro čtení.").arg(alias));
}

Record RowStore::append(Record row)
{
    requireWritable();
    Record added = table_.conformed(std::move(row));
    if (!isBuffered())
        return insert(std::move(added), true);
    const QBitArray changed = Cells::touched(added);
    Cells::clearTouched(added);
    Cells::setRecno(added, --lastNewRow_);
    buffer_.put({table_.blank(), added, changed});
    return added;
}

qint64 RowStore::appendAll(const Rows& rows)
{
    std::optional<Transaction> transaction;
    if (!isBuffered())
        transaction.emplace(connection_);
    qint64 count = 0;
    for (const Record& row : rows) {
        append(row);
        ++count;
    }
    if (transaction)
        transaction->commit().orThrow();
    return count;
}

void RowStore::appendAll(std::vector<Record> rows, const std::function<void(qint64)>& onRow)
{
    requireWritable();
    if (isBuffered()) {
        for (size_t i = 0; i < rows.size(); ++i) {
            append(rows[i]);
            if (onRow)
                onRow(qint64(i) + 1);
        }
        return;
    }
    // In blocks, so that the rows which the rule has stamped, and their keys, wait to be written only a short while.
    constexpr size_t kBlock = 16'384;
    Transaction transaction(connection_);
    for (size_t first = 0; first < rows.size(); first += kBlock) {
        const std::span<Record> block = std::span(rows).subspan(first, std::min(kBlock, rows.size() - first));
        for (Record& row : block) {
            row = table_.conformed(std::move(row));
            if (connection_->rowRulesEnabled)
                applyRowRule({row, true, false, true, connection_->stamp(), connection_->writeRun()});
        }
        table_.insertAll(block, [&](qint64 done) {
            if (onRow)
                onRow(qint64(first) + done);
        });
    }
    transaction.commit().orThrow();
}

void RowStore::appendAllInOrderOf(const Index& order, std::vector<Record> rows)
{
    requireWritable();
    for (Record& row : rows) {
        row = table_.conformed(std::move(row));
        if (connection_->rowRulesEnabled && !isBuffered())
            applyRowRule({row, true, false, true, connection_->stamp(), connection_->writeRun()});
    }
    if (isBuffered()) {
        std::vector<std::pair<Key, size_t>> keys;
        keys.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            keys.emplace_back(order.keyOf(rows[i]), i);
        std::ranges::sort(keys);
        for (const auto& [key, i] : keys)
            append(rows[i]);
        return;
    }
    // One block, as its rows are sorted together.
    Transaction transaction(connection_);
    table_.insertAll(rows, {}, &order);
    transaction.commit().orThrow();
}

void RowStore::rewriteNumbers(const std::vector<RecNo>& numbers, std::span<const int> fields, const NumberRow& values)
{
    requireWritable();
    const TableDef& table = table_.definition();
    if (isBuffered() || (connection_->rowRulesEnabled && !table.rowRule.isEmpty()) || !table.isPacked() ||
        !std::ranges::is_sorted(numbers)) {
        std::unordered_map<RecNo, size_t> order;
        for (size_t i = 0; i < numbers.size(); ++i)
            order.emplace(numbers[i], i);
        std::vector<qint64> row(fields.size());
        const Record blank = table_.blank();
        changeEach([&] { return numbers; },
                   [&](Record& each) {
                       values(qint64(order.at(each.recno())), row);
                       for (int field = 0; field < int(table.fields.size()); ++field)
                           each.set(field, blank.value(field));
                       for (size_t k = 0; k < fields.size(); ++k)
                           each.set(fields[k], int(row[k]));
                       each.setDeleted(false);
                   });
        return;
    }
    Transaction transaction(connection_);
    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    for (const RecNo recno : numbers)
        lockForWriting(recno);
    table_.rewriteNumbers(numbers, fields, values);
    transaction.commit().orThrow();
}

void RowStore::appendNumbers(std::span<const int> fields, qint64 count, const NumberRow& values)
{
    requireWritable();
    const TableDef& table = table_.definition();
    const bool ruled = connection_->rowRulesEnabled && !table.rowRule.isEmpty();
    const bool numbers =
        std::ranges::all_of(fields, [&](int field) { return table.fields[field].valueType() == ValueType::Integer; });
    if (isBuffered() || ruled || table_.hasKeyColumns() || !numbers) {
        std::vector<Record> rows;
        rows.reserve(size_t(count));
        std::vector<qint64> row(fields.size());
        for (qint64 i = 0; i < count; ++i) {
            values(i, row);
            Record& added = rows.emplace_back(table_.blank());
            for (size_t k = 0; k < fields.size(); ++k)
                added.set(fields[k], int(row[k]));
        }
        appendAll(std::move(rows), {});
        return;
    }
    Transaction transaction(connection_);
    table_.insertNumbers(fields, count, values);
    transaction.commit().orThrow();
}

qint64 RowStore::appendCopies(const RowStore& source, const Selection& selection,
                              const std::vector<std::pair<int, int>>& fields, const Record& rest)
{
    requireWritable();
    const TableDef& origin = source.table().definition();
    const TableDef& target = table_.definition();
    std::vector<int> from, into;
    for (const auto [sourceField, field] : fields) {
        from.push_back(sourceField);
        into.push_back(field);
    }
    const Record blankRest = table_.conformed(rest);
    const bool asStored = std::ranges::all_of(
        fields, [&](auto pair) { return Cells::holdsAsStored(target.fields[pair.second], origin.fields[pair.first]); });
    const bool ruled = connection_->rowRulesEnabled && !target.rowRule.isEmpty();
    if (isBuffered() || ruled || table_.hasKeyColumns() || !asStored || !isAnsweredBySql(source, selection)) {
        std::vector<Record> rows;
        scan(
            source, selection, {.whole = true},
            [&](Record&& row) {
                Record& copy = rows.emplace_back(blankRest);
                for (const auto [sourceField, field] : fields)
                    copy.setFrom(field, row, sourceField);
                return true;
            },
            from);
        const auto count = qint64(rows.size());
        appendAll(std::move(rows), {});
        return count;
    }
    // The values go from the statement that reads them to the one that writes them.
    Transaction transaction(connection_);
    StoredTable::Copies copies(table_, std::move(into), blankRest);
    qint64 count = 0;
    QByteArray columns;
    for (const int field : from)
        columns += quoted(origin.fields[field].name) + ',';
    queryStored(source.table(), selection, {.whole = true}, columns.isEmpty() ? "_recno" : columns.chopped(1),
                [&](const Statement& row) {
                    copies.add(row);
                    ++count;
                    return true;
                });
    copies.flush();
    transaction.commit().orThrow();
    return count;
}

void RowStore::change(const Record& row)
{
    requireWritable();
    Record changes = table_.conformed(row);
    Cells::setRecno(changes, resolved(row.recno()));
    const QBitArray changed = Cells::touched(changes);
    if (isBuffered()) {
        lockForEditing(changes.recno());
        return bufferChange(changes, changed);
    }
    // The row is waited for before the file is taken from everyone.
    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    lockForWriting(changes.recno());
    if (connection_->level() > 0)
        return update(changes, changed);
    Transaction transaction(connection_);
    update(changes, changed);
    transaction.commit().orThrow();
}

qint64 RowStore::changeEach(const std::function<std::vector<RecNo>()>& choose, const std::function<void(Record&)>& edit)
{
    requireWritable();
    if (!isBuffered()) {
        Transaction transaction(connection_);
        const std::vector<RecNo> numbers = choose();
        const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
        changeStored(numbers, edit);
        transaction.commit().orThrow();
        return qint64(numbers.size());
    }

    const std::vector<RecNo> numbers = choose();
    const auto unlockUnchanged = qScopeGuard([&] {
        for (const RecNo recno : numbers) {
            if (!buffer_.find(recno))
                table_.locks().unlock(editingLocks(), recno);
        }
    });
    std::vector<Record> edited;
    for (const RecNo recno : numbers) {
        lockForEditing(recno);
        const PendingRow* const pending = buffer_.find(recno);
        Record row = pending ? pending->now : readStored(recno);
        edit(row);
        if (Cells::touched(row).count(true) > 0)
            edited.push_back(std::move(row));
    }
    for (const Record& row : edited)
        change(row);
    return qint64(numbers.size());
}

qint64 RowStore::changeAll(const Rows& rows, const std::function<void(Record&)>& edit)
{
    // One statement lists the rows, so an index that narrows them is worth its sort; they are read in blocks after.
    return changeEach([&] { return rows.numbers(); }, edit);
}

/// No other station writes during the transaction, so the rows are read in blocks and written by one statement for
/// each set of equal assignments. An edit that writes to this table itself gets the row-by-row path from then on, as
/// the rows read before it may be out of date.
void RowStore::changeStored(const std::vector<RecNo>& numbers, const std::function<void(Record&)>& edit)
{
    constexpr size_t kBlock = 256;
    StoredTable::Updates updates(table_);
    bool isAlone = true;
    std::unordered_map<RecNo, Record> block;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const RecNo recno = numbers[i];
        if (isAlone && i % kBlock == 0) {
            block.clear();
            const std::vector<RecNo> next(numbers.begin() + qsizetype(i),
                                          numbers.begin() + qsizetype(std::min(numbers.size(), i + kBlock)));
            for (Record& row : table_.readAll(next))
                block.emplace(row.recno(), std::move(row));
        }
        const auto found = isAlone ? block.find(recno) : block.end();
        if (found != block.end()) {
            isAlone = changeRead(found->second, edit, updates);
            continue;
        }
        const Record stored = readStored(recno);
        Record row = stored;
        const quint64 revision = table_.revision();
        edit(row);
        if (const QBitArray changed = Cells::touched(row); changed.count(true) > 0) {
            lockForWriting(recno);
            // The row just read is still as stored unless the edit has written to the table.
            table_.revision() == revision ? update(stored, row, changed) : update(row, changed);
        }
    }
    updates.flush();
}

bool RowStore::changeRead(const Record& stored, const std::function<void(Record&)>& edit, StoredTable::Updates& updates)
{
    Record row = stored;
    const quint64 revision = table_.revision();
    edit(row);
    const QBitArray changed = Cells::touched(row);
    const bool isAlone = table_.revision() == revision;
    if (!isAlone)
        updates.flush();
    if (changed.count(true) == 0)
        return isAlone;
    lockForWriting(stored.recno());
    if (!isAlone) {
        update(row, changed);
        return false;
    }
    Record result = stored;
    Cells::copy(row, result, changed);
    ruled(result, changed, false);
    updates.add(stored, result);
    return true;
}

void RowStore::ruled(Record& row, const QBitArray& changed, bool isNew) const
{
    const bool isDeletionChanged = changed.testBit(changed.size() - 1);
    const bool isChanged = changed.count(true) > int(isDeletionChanged) || (isDeletionChanged && row.isDeleted());
    if (connection_->rowRulesEnabled)
        applyRowRule(
            {row, isNew, isBuffered(), isChanged || !isBuffered(), connection_->stamp(), connection_->writeRun()});
}

void RowStore::bufferChange(const Record& row, const QBitArray& changed)
{
    const PendingRow* const found = buffer_.find(row.recno());
    const Record stored = found ? Record() : readStored(row.recno());
    PendingRow pending = found ? *found : PendingRow{stored, stored, changed};
    Cells::copy(row, pending.now, changed);
    pending.changed |= changed;
    buffer_.put(std::move(pending));
}

void RowStore::zap()
{
    requireWritable();
    if (table_.locks().isAnyLockedByOther(owner))
        throw Failure(TableError::kRowLocked, QString("S tabulkou %1 právě pracuje jiný uživatel.").arg(alias));
    table_.eraseAll();
    for (const RecNo recno : buffer_.numbers())
        revert(recno);
    savedAs_.clear();
}

Record RowStore::insert(Record row, bool isChanged)
{
    if (connection_->rowRulesEnabled)
        applyRowRule({row, true, isBuffered(), isChanged, connection_->stamp(), connection_->writeRun()});
    Cells::setRecno(row, table_.insert(row));
    Cells::clearTouched(row);
    return row;
}

/// Starts from the stored row, so that what another station has changed in other fields stays.
void RowStore::update(const Record& row, const QBitArray& changed)
{
    update(readStored(row.recno()), row, changed);
}

void RowStore::update(const Record& stored, const Record& row, const QBitArray& changed)
{
    Record result = stored;
    Cells::copy(row, result, changed);
    ruled(result, changed, false);
    table_.update(stored, result);
}

/// Returns the row's stored number; 0 for a row that was added and deleted again, and so is never stored.
RecNo RowStore::write(const PendingRow& row)
{
    if (row.isNew())
        return row.now.isDeleted() ? 0 : insert(row.now, row.isAnyFieldChanged()).recno();
    update(row.now, row.changed);
    return row.now.recno();
}

void RowStore::save(const std::vector<RecNo>& numbers)
{
    std::vector<SavedRow> rows;
    for (const RecNo recno : numbers) {
        if (const PendingRow* const pending = buffer_.find(resolved(recno)))
            rows.push_back({*pending, 0});
    }
    if (rows.empty())
        return;

    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    for (const SavedRow& row : rows)
        lockForWriting(row.pending.now.recno());
    Transaction transaction(connection_);
    for (SavedRow& row : rows)
        row.storedAs = write(row.pending);
    transaction.commit().orThrow();

    for (const SavedRow& row : rows) {
        revert(row.pending.now.recno());
        if (row.pending.isNew())
            savedAs_[row.pending.now.recno()] = row.storedAs;
    }
    connection_->onRollBack([self = weak_from_this(), rows = std::move(rows)] {
        if (const auto store = self.lock())
            store->restore(rows);
    });
}

/// Makes rolled-back rows pending again, under whatever has been changed in them since they were saved.
void RowStore::restore(const std::vector<SavedRow>& rows)
{
    for (const SavedRow& row : rows) {
        PendingRow pending = row.pending;
        const RecNo recno = pending.now.recno();
        if (const PendingRow* const later = buffer_.find(row.storedAs)) {
            Cells::copy(later->now, pending.now, later->changed);
            pending.changed |= later->changed;
            revert(row.storedAs);
        }
        savedAs_.erase(recno);
        buffer_.put(std::move(pending));
        // The transaction still holds the row against other stations, so this needs nothing from the system.
        if (recno > 0 && isPessimistic())
            table_.locks().tryLock(editingLocks(), owner, recno);
    }
}

void RowStore::revert(RecNo recno)
{
    recno = resolved(recno);
    buffer_.erase(recno);
    table_.locks().unlock(editingLocks(), recno);
}

void RowStore::insistOnLock(RecNo recno, const std::function<bool()>& tryLock) const
{
    while (recno > 0 && !keepTrying(tryLock, lockWait)) {
        const Error error{TableError::kRowLocked, QString("Záznam tabulky %1 používá jiný uživatel.").arg(alias)};
        if (connection_->level() > 0 || !wantsRetry(error))
            throw Failure(error);
    }
}

void RowStore::lockForEditing(RecNo recno)
{
    if (isPessimistic())
        insistOnLock(recno, [&] { return table_.locks().tryLock(editingLocks(), owner, recno); });
}

void RowStore::lockForWriting(RecNo recno)
{
    insistOnLock(recno, [&] { return table_.locks().tryLockForWriting(owner, recno); });
}

bool RowStore::lock(RecNo recno, std::chrono::milliseconds wait)
{
    table_.sqlite(); // a closed table has no locks to give
    return recno < 0 || keepTrying([&] { return table_.locks().tryLockExactly(askedLocks(), owner, recno); }, wait);
}

RecNo RowStore::lockEach(const std::vector<RecNo>& numbers, std::chrono::milliseconds wait)
{
    table_.sqlite();
    for (size_t first = 0; first < numbers.size();) {
        size_t end = first + 1;
        while (end < numbers.size() && numbers[end] > 0 && numbers[end] == numbers[end - 1] + 1)
            ++end;
        // A run that some row of it keeps from one lock is taken row by row, to find that row.
        if (end - first == 1 || numbers[first] <= 0 ||
            !table_.locks().tryLockExactly(askedLocks(), owner, numbers[first], numbers[end - 1])) {
            for (size_t i = first; i < end; ++i) {
                if (!lock(numbers[i], wait))
                    return numbers[i];
            }
        }
        first = end;
    }
    return 0;
}

bool RowStore::holdsLock(RecNo recno) const
{
    return table_.locks().holds(askedLocks(), recno) || table_.locks().holds(editingLocks(), recno);
}

void RowStore::unlock(RecNo recno)
{
    table_.locks().unlock(askedLocks(), recno);
    table_.locks().unlock(editingLocks(), recno);
}

void RowStore::unlockAll()
{
    table_.locks().unlockAll(askedLocks());
    table_.locks().unlockAll(editingLocks());
}

} // namespace zepir
