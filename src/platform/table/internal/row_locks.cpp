#include "platform/table/internal/row_locks.h"

#include "platform/os/lock_file.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <atomic>

namespace zepir {
namespace {

constexpr LockOwner kEveryOwner = 0;
constexpr qint64 kBytesPerTable = qint64(1) << 32;
/// The system keeps a file's locks in a list, so bulk work takes the whole table instead, when nobody else is in it.
constexpr size_t kManyRows = 512;

/// Every station must find the same place for a table; the bytes below the first such place lock the file itself.
qint64 firstByteOf(const QString& tableName)
{
    const QByteArray hash = QCryptographicHash::hash(tableName.toUpper().toUtf8(), QCryptographicHash::Sha256);
    return ((qFromBigEndian<quint32>(hash.constData()) >> 2) + 1) * kBytesPerTable;
}

} // namespace

LockOwner newLockOwner()
{
    // A thread that reads on a connection of its own makes owners too.
    static std::atomic<LockOwner> last = kEveryOwner;
    return ++last;
}

RowLocks::RowLocks(const QString& tableName) : firstByte_(firstByteOf(tableName)) {}

void RowLocks::attach(LockFile* file)
{
    file_ = file;
    held_.clear();
    holdsAllRows_ = false;
    writesAllRows_ = false;
}

bool RowLocks::tryLock(Holder holder, LockOwner owner, RecNo recno)
{
    return !isHeldByOtherOwner(owner, recno) && take(holder, owner, recno);
}

bool RowLocks::tryLockExactly(Holder holder, LockOwner owner, RecNo recno)
{
    return !isHeldByOtherOwner(owner, recno) && take(holder, owner, recno, false);
}

bool RowLocks::tryLockExactly(Holder holder, LockOwner owner, RecNo first, RecNo last)
{
    for (RecNo recno = first; recno <= last; ++recno) {
        if (isHeldByOtherOwner(owner, recno))
            return false;
    }
    // A byte held here already is locked again, which the file counts once.
    if (file_ && !(holdsAllRows_ && first != kHeader) && !file_->tryLock(firstByte_ + first, last - first + 1))
        return false;
    std::set<RecNo>& rows = held_.try_emplace(holder, Held{owner, {}}).first->second.rows;
    for (RecNo recno = first; recno <= last; ++recno)
        rows.insert(rows.end(), recno);
    return true;
}

bool RowLocks::tryLockForWriting(LockOwner owner, RecNo recno)
{
    return !isHeldByOtherOwner(owner, recno) && take(this, kEveryOwner, recno);
}

bool RowLocks::tryLockAllForWriting(LockOwner owner)
{
    const bool isAnyOthers = std::ranges::any_of(held_, [&](const auto& each) {
        const Held& held = each.second;
        return held.owner != owner && held.owner != kEveryOwner &&
               std::ranges::any_of(held.rows, [](RecNo recno) { return recno != kHeader; });
    });
    if (isAnyOthers)
        return false;
    if (file_ && !holdsAllRows_) {
        if (!file_->tryLock(firstByte_ + 1, kBytesPerTable - 1))
            return false;
        holdsAllRows_ = true;
    }
    // Held for the transaction, as the written rows are, and given back with them.
    held_.try_emplace(this, Held{kEveryOwner, {}});
    writesAllRows_ = file_ != nullptr;
    return true;
}

bool RowLocks::take(Holder holder, LockOwner heldAs, RecNo recno, bool mayTakeAll)
{
    const bool covered = !file_ || (holdsAllRows_ && recno != kHeader) || isHeldHere(recno);
    if (!covered && !file_->tryLock(firstByte_ + recno))
        return false;
    held_.try_emplace(holder, Held{heldAs, {}}).first->second.rows.insert(recno);
    if (mayTakeAll && !covered && !holdsAllRows_ && heldCount() % kManyRows == 0)
        holdsAllRows_ = file_->tryLock(firstByte_ + 1, kBytesPerTable - 1);
    return true;
}

void RowLocks::unlock(Holder holder, RecNo recno)
{
    const auto found = held_.find(holder);
    if (found == held_.end() || found->second.rows.erase(recno) == 0)
        return;
    if (found->second.rows.empty())
        held_.erase(found);
    if (holdsAllRows_ && recno != kHeader) {
        if (heldCount() < kManyRows)
            releaseUnheldBytes();
    } else if (file_ && !isHeldHere(recno)) {
        file_->unlock(firstByte_ + recno);
    }
}

void RowLocks::unlockAll(Holder holder)
{
    if (holder == this)
        writesAllRows_ = false;
    if (held_.erase(holder) == 0 || !file_)
        return;
    if (!holdsAllRows_ || heldCount() < kManyRows)
        releaseUnheldBytes();
    else if (!isHeldHere(kHeader))
        file_->unlock(firstByte_ + kHeader);
}

void RowLocks::releaseUnheldBytes()
{
    std::set<RecNo> kept{kBytesPerTable};
    for (const auto& [holder, held] : held_)
        kept.insert(held.rows.begin(), held.rows.end());
    RecNo gap = 0;
    for (const RecNo recno : kept) {
        if (recno > gap)
            file_->unlock(firstByte_ + gap, recno - gap);
        gap = recno + 1;
    }
    holdsAllRows_ = false;
}

bool RowLocks::holds(Holder holder, RecNo recno) const
{
    const auto found = held_.find(holder);
    return found != held_.end() && found->second.rows.contains(recno);
}

bool RowLocks::isLockedByOther(LockOwner owner, RecNo recno) const
{
    return isHeldByOtherOwner(owner, recno) || (file_ && file_->isLockedByOther(firstByte_ + recno));
}

bool RowLocks::isAnyLockedByOther(LockOwner owner) const
{
    const auto isOthers = [&](const auto& each) { return each.second.owner != owner && each.first != this; };
    return std::ranges::any_of(held_, isOthers) || (file_ && file_->isLockedByOther(firstByte_, kBytesPerTable));
}

bool RowLocks::isHeldHere(RecNo recno) const
{
    return std::ranges::any_of(held_, [&](const auto& each) { return each.second.rows.contains(recno); });
}

bool RowLocks::isHeldByOtherOwner(LockOwner owner, RecNo recno) const
{
    return std::ranges::any_of(held_, [&](const auto& each) {
        const Held& held = each.second;
        return held.owner != owner && held.owner != kEveryOwner && held.rows.contains(recno);
    });
}

size_t RowLocks::heldCount() const
{
    if (writesAllRows_)
        return kManyRows;
    size_t count = 0;
    for (const auto& [holder, held] : held_)
        count += held.rows.size();
    return count;
}

} // namespace zepir
