#include "platform/os/lock_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zepir {
namespace {

constexpr int kErrorCannotLock = 503;

struct flock rangeOf(short type, qint64 offset, qint64 length)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = length;
    return range;
}

} // namespace

Result<LockFile> LockFile::open(const QString& path)
{
    // A program that we start must not inherit the locks.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Error{kErrorCannotLock, QString("Nelze zapisovat do souboru zámků %1.").arg(path)};
    return LockFile(descriptor, path);
}

LockFile::LockFile(int descriptor, QString path) : descriptor_(descriptor), path_(std::move(path)) {}

LockFile::LockFile(LockFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_))
{
}

LockFile::~LockFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool LockFile::tryLock(qint64 offset, qint64 length, Kind kind)
{
    auto range = rangeOf(kind == Kind::Shared ? F_RDLCK : F_WRLCK, offset, length);
    if (::fcntl(descriptor_, F_OFD_SETLK, &range) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        fail();
    return false;
}

void LockFile::unlock(qint64 offset, qint64 length) noexcept
{
    auto range = rangeOf(F_UNLCK, offset, length);
    ::fcntl(descriptor_, F_OFD_SETLK, &range);
}

bool LockFile::isLockedByOther(qint64 offset, qint64 length) const
{
    auto range = rangeOf(F_WRLCK, offset, length);
    if (::fcntl(descriptor_, F_OFD_GETLK, &range) != 0)
        fail();
    return range.l_type != F_UNLCK;
}

void LockFile::fail() const
{
    throw Failure(kErrorCannotLock, QString("Soubor %1 leží na disku, který neumožňuje zamykání.").arg(path_));
}

} // namespace zepir
