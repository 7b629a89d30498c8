#pragma once

#include "platform/core/error.h"

#include <QString>

namespace zepir {

/// Byte-range locks in a file that serves nothing else. They belong to this object: two objects refuse each other even
/// in one process, and the locks end with the object or the process. No call waits.
class LockFile {
public:
    enum class Kind { Shared, Exclusive };

    /// Creates a missing file.
    static Result<LockFile> open(const QString& path);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&&) = delete;
    ~LockFile();

    /// False if another holds any of the bytes. Locking one's own bytes again changes their kind without a gap.
    /// Throws Failure where the file system cannot lock at all.
    bool tryLock(qint64 offset, qint64 length = 1, Kind kind = Kind::Exclusive);
    void unlock(qint64 offset, qint64 length = 1) noexcept;
    bool isLockedByOther(qint64 offset, qint64 length = 1) const;

private:
    LockFile(int descriptor, QString path);
    [[noreturn]] void fail() const;

    int descriptor_;
    QString path_;
};

} // namespace zepir
