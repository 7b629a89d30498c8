#include "practice/billing/file_calls.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <sys/types.h>

extern "C" ssize_t readlink(const char* path, char* buffer, size_t size);

namespace zepir::file_calls {
namespace {

bool under(const std::string& path, const std::string& folder)
{
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

NameTrap nameTrap;
CallTrap callTrap;

bool NameTrap::fails(const char* path)
{
    const std::string name(path);
    const std::string journal = ".~davka.run";
    const bool isJournal = name.size() >= journal.size() && name.ends_with(journal);
    if (!armed || !(under(name, folder) || isJournal))
        return false;
    return failing.contains(++seen);
}

void CallTrap::onPath(const char* path)
{
    if (!armed || path == nullptr)
        return;
    const std::string name(path);
    if (!under(name, folder) && !under(name, database))
        return;
    if (++seen == at && vanish) {
        // What the folder's removal calls counts for nothing.
        armed = false;
        vanish();
        armed = true;
    }
}

void CallTrap::onDescriptor(int descriptor)
{
    if (!armed)
        return;
    std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char target[4096] = {};
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length > 0)
        onPath(target);
}

} // namespace zepir::file_calls

using namespace zepir::file_calls;

// Declared under names of their own: the system's headers may give these their 64-bit names.
extern "C" int trapped_open(const char* path, int flags, ...) __asm__("open");
extern "C" int trapped_open64(const char* path, int flags, ...) __asm__("open64");
extern "C" int trapped_openat(int folder, const char* path, int flags, ...) __asm__("openat");
extern "C" int trapped_openat64(int folder, const char* path, int flags, ...) __asm__("openat64");
extern "C" int trapped_mkdir(const char* path, mode_t mode) __asm__("mkdir");
extern "C" int trapped_rename(const char* from, const char* to) __asm__("rename");
extern "C" int trapped_unlink(const char* path) __asm__("unlink");
extern "C" ssize_t trapped_write(int descriptor, const void* bytes, size_t count) __asm__("write");
extern "C" ssize_t trapped_pwrite64(int descriptor, const void* bytes, size_t count, off_t at) __asm__("pwrite64");
extern "C" int trapped_fsync(int descriptor) __asm__("fsync");
extern "C" int trapped_fdatasync(int descriptor) __asm__("fdatasync");

namespace {

mode_t modeOf(int flags, va_list& rest)
{
    // O_CREAT and O_TMPFILE on Linux.
    return (flags & 0100) || (flags & 020000000) ? mode_t(va_arg(rest, int)) : 0;
}

} // namespace

int trapped_open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    callTrap.onPath(path);
    static const auto call = real<int (*)(const char*, int, ...)>("open");
    return call(path, flags, mode);
}

int trapped_open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    callTrap.onPath(path);
    static const auto call = real<int (*)(const char*, int, ...)>("open64");
    return call(path, flags, mode);
}

int trapped_openat(int folder, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    callTrap.onPath(path);
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat");
    return call(folder, path, flags, mode);
}

int trapped_openat64(int folder, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    callTrap.onPath(path);
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat64");
    return call(folder, path, flags, mode);
}

int trapped_mkdir(const char* path, mode_t mode)
{
    callTrap.onPath(path);
    static const auto call = real<int (*)(const char*, mode_t)>("mkdir");
    return call(path, mode);
}

int trapped_rename(const char* from, const char* to)
{
    static const auto call = real<int (*)(const char*, const char*)>("rename");
    callTrap.onPath(to);
    // Both names of one rename count once.
    const std::string target(to);
    if (nameTrap.fails(target.ends_with(".~davka.run") ? to : from)) {
        errno = EIO;
        return -1;
    }
    return call(from, to);
}

int trapped_unlink(const char* path)
{
    static const auto call = real<int (*)(const char*)>("unlink");
    callTrap.onPath(path);
    if (nameTrap.fails(path)) {
        errno = EIO;
        return -1;
    }
    return call(path);
}

ssize_t trapped_write(int descriptor, const void* bytes, size_t count)
{
    callTrap.onDescriptor(descriptor);
    static const auto call = real<ssize_t (*)(int, const void*, size_t)>("write");
    return call(descriptor, bytes, count);
}

ssize_t trapped_pwrite64(int descriptor, const void* bytes, size_t count, off_t at)
{
    callTrap.onDescriptor(descriptor);
    static const auto call = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return call(descriptor, bytes, count, at);
}

int trapped_fsync(int descriptor)
{
    callTrap.onDescriptor(descriptor);
    static const auto call = real<int (*)(int)>("fsync");
    return call(descriptor);
}

int trapped_fdatasync(int descriptor)
{
    callTrap.onDescriptor(descriptor);
    static const auto call = real<int (*)(int)>("fdatasync");
    return call(descriptor);
}
