#pragma once

#include "platform/table/record.h"

#include <map>
#include <set>

namespace zepir {

class LockFile;

/// Who shares locks: a DataSession, or a lone cursor with its clones.
using LockOwner = quint64;
LockOwner newLockOwner();

/// The row locks that one connection holds in one table. Between connections each is a byte of the lock file; between
/// the windows that share a connection, this class refuses them itself.
class RowLocks {
public:
    /// Any address that stands for one reason to hold locks, which are released together.
    using Holder = const void*;
    /// The number under which the header is locked.
    static constexpr RecNo kHeader = 0;

    explicit RowLocks(const QString& tableName);
    /// Forgets all locks. Without a file there are no other connections.
    void attach(LockFile* file);

    bool tryLock(Holder holder, LockOwner owner, RecNo recno);
    /// The same, but never more than that row, however many are held: for locks kept while a user makes up his mind.
    bool tryLockExactly(Holder holder, LockOwner owner, RecNo recno);
    /// The same for the rows from `first` to `last`, by one lock of the file; all of them, or none.
    bool tryLockExactly(Holder holder, LockOwner owner, RecNo first, RecNo last);
    /// A written row stays locked until its transaction ends, but only against other connections: whoever uses this
    /// one meanwhile is part of the transaction.
    bool tryLockForWriting(LockOwner owner, RecNo recno);
    /// The same for all the rows at once, for a set statement: only while no other owner here holds one of them.
    bool tryLockAllForWriting(LockOwner owner);
    void unlock(Holder holder, RecNo recno);
    void unlockAll(Holder holder);
    void unlockWritten() { unlockAll(this); }

    bool holds(Holder holder, RecNo recno) const;
    bool isLockedByOther(LockOwner owner, RecNo recno) const;
    bool isAnyLockedByOther(LockOwner owner) const;

private:
    struct Held {
        LockOwner owner;
        std::set<RecNo> rows;
    };

    bool take(Holder holder, LockOwner heldAs, RecNo recno, bool mayTakeAll = true);
    bool isHeldHere(RecNo recno) const;
    bool isHeldByOtherOwner(LockOwner owner, RecNo recno) const;
    size_t heldCount() const;
    void releaseUnheldBytes();

    qint64 firstByte_;
    LockFile* file_ = nullptr;
    std::map<Holder, Held> held_;
    bool holdsAllRows_ = false;
    bool writesAllRows_ = false; // so that releasing other locks keeps them
};

} // namespace zepir
