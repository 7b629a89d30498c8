#include "platform/table/cursor.h"
#include "platform/table/errors.h"
#include "platform/table/internal/cursor_state.h"

#include <algorithm>

namespace zepir {
namespace {

FieldState stateOf(const PendingRow* row, qsizetype bit)
{
    if (!row)
        return FieldState::Unchanged;
    if (row->isNew())
        return row->changed.testBit(bit) ? FieldState::AppendedChanged : FieldState::Appended;
    return row->changed.testBit(bit) ? FieldState::Changed : FieldState::Unchanged;
}

} // namespace

Status Cursor::trySet(AnyField field, const AnyValue& value)
{
    return statusOf([&] { state_->change([&](Record& row) { row.set(field, value); }); });
}

void Cursor::update(const Record& row)
{
    state_->leaveFor(row.recno());
    state_->store->change(row);
    state_->noteChange(row.recno());
}

qint64 Cursor::update(const std::vector<RecNo>& numbers, const std::function<void(Record&)>& change)
{
    return state_->store->changeEach([&] { return numbers; }, change);
}

qint64 Cursor::assign(const std::vector<RecNo>& numbers, const Record& values)
{
    return state_->store->assignEach(numbers, values);
}

RecNo Cursor::append(Record row)
{
    state_->leaveFor(0);
    state_->moveTo(state_->store->append(std::move(row)));
    state_->noteChange(state_->anchor);
    return state_->anchor;
}

qint64 Cursor::appendAll(const Rows& rows)
{
    // Rows of this very table are listed first, or the walk would go on into those that it adds.
    if (&rows.store_->table() == &state_->table())
        return appendAll(temporary(rows).allRows().withDeleted());
    return state_->store->appendAll(rows);
}

void Cursor::appendAll(std::vector<Record> rows, const std::function<void(qint64)>& onRow)
{
    state_->store->appendAll(std::move(rows), onRow);
}

void Cursor::appendAllInOrderOf(AnyTag tag, std::vector<Record> rows)
{
    state_->store->appendAllInOrderOf(*state_->table().tag(tag), std::move(rows));
}

void Cursor::appendNumbers(std::span<const int> fields, qint64 count, const NumberRow& values)
{
    state_->store->appendNumbers(fields, count, values);
}

qint64 Cursor::appendCopies(const Rows& rows, const std::vector<std::pair<AnyField, AnyField>>& fields,
                            const Record& rest)
{
    if (&rows.store_->table() == &state_->table())
        return appendCopies(temporary(rows).allRows().withDeleted(), fields, rest);
    std::vector<std::pair<int, int>> positions;
    for (const auto& [from, into] : fields)
        positions.emplace_back(rows.definition().positionOf(from), definition().positionOf(into));
    return state_->store->appendCopies(*rows.store_, *rows.selection_, positions, rest);
}

void Cursor::rewriteNumbers(const std::vector<RecNo>& numbers, std::span<const int> fields, const NumberRow& values)
{
    state_->store->rewriteNumbers(numbers, fields, values);
}

Record Cursor::blank() const
{
    return state_->table().blank();
}

void Cursor::remove()
{
    state_->change([](Record& row) { row.setDeleted(true); });
}

void Cursor::recall()
{
    state_->change([](Record& row) { row.setDeleted(false); });
}

void Cursor::zap()
{
    state_->store->zap();
    state_->moveTo({});
    state_->isPlaced = false;
}

Buffering Cursor::buffering() const
{
    return state_->store->buffering;
}

void Cursor::setBuffering(Buffering buffering)
{
    if (buffering != state_->store->buffering && hasChanges())
        throw Failure(TableError::kUnsavedChanges, QString("Tabulka %1 obsahuje neuložené změny.").arg(alias()));
    state_->store->buffering = buffering;
}

bool Cursor::hasChanges() const
{
    return !state_->store->buffer().isEmpty();
}

std::vector<RecNo> Cursor::pendingRows() const
{
    return state_->store->buffer().numbers();
}

bool Cursor::isModified() const
{
    return state_->store->buffer().find(recno()) != nullptr;
}

FieldState Cursor::fieldState(AnyField field) const
{
    return stateOf(state_->store->buffer().find(recno()), definition().positionOf(field));
}

FieldState Cursor::deletionState() const
{
    return stateOf(state_->store->buffer().find(recno()), definition().fields.size());
}

Value Cursor::oldValue(AnyField field) const
{
    const PendingRow* const pending = state_->store->buffer().find(recno());
    return (pending ? pending->before : record()).value(field);
}

Status Cursor::save()
{
    return statusOf([&] { state_->store->save(pendingRows()); });
}

Status Cursor::saveRow(RecNo recno)
{
    return statusOf([&] { state_->store->save({recno}); });
}

void Cursor::revert()
{
    for (const RecNo recno : pendingRows())
        revertRow(recno);
}

void Cursor::revertRow(RecNo recno)
{
    state_->store->revert(recno);
}

bool Cursor::lock(std::chrono::milliseconds wait)
{
    return lockRow(recno(), wait);
}

bool Cursor::lockRow(RecNo recno, std::chrono::milliseconds wait)
{
    recno = state_->store->resolved(recno);
    if (recno == 0 || !state_->store->lock(recno, wait))
        return false;
    // A cursor not placed yet reads its row when it is first used, which is after the lock anyway.
    if (state_->isPlaced && recno == record().recno())
        refresh();
    return true;
}

RecNo Cursor::lockRows(const std::vector<RecNo>& numbers, std::chrono::milliseconds wait)
{
    std::vector<RecNo> resolved;
    resolved.reserve(numbers.size());
    for (const RecNo recno : numbers)
        resolved.push_back(state_->store->resolved(recno));
    const RecNo refused = state_->store->lockEach(resolved, wait);
    if (state_->isPlaced && std::ranges::find(resolved, record().recno()) != resolved.end())
        refresh();
    return refused;
}

bool Cursor::lockHeader(std::chrono::milliseconds wait)
{
    return state_->store->lock(RowLocks::kHeader, wait);
}

bool Cursor::holdsLock(RecNo recno) const
{
    return state_->store->holdsLock(state_->store->resolved(recno));
}

bool Cursor::isLockedByOther(RecNo recno) const
{
    recno = state_->store->resolved(recno);
    return recno > 0 && state_->table().locks().isLockedByOther(state_->store->owner, recno);
}

void Cursor::unlockRow(RecNo recno)
{
    state_->store->unlock(state_->store->resolved(recno));
}

void Cursor::unlockAll()
{
    state_->store->unlockAll();
}

void Cursor::setLockWait(std::chrono::milliseconds wait)
{
    state_->store->lockWait = wait;
}

} // namespace zepir
