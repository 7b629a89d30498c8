#pragma once

#include <QtGlobal>

#include <functional>

namespace zepir {

/// Runs work in a second process, which ends at the latest with this object. It inherits our open files and their
/// locks, so start it before opening a database.
class ChildProcess {
public:
    /// `work` may call `signal` to release one `waitForSignal`. It fails by throwing.
    explicit ChildProcess(const std::function<void(const std::function<void()>& signal)>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// False if the process ended instead.
    bool waitForSignal();
    /// Whether it came to its end without failing.
    bool waitForEnd();
    /// False if it had ended by itself.
    bool kill();

    /// For the child: stays alive, with all that it holds, until it is killed.
    [[noreturn]] static void hang();
    /// For the child: ends as in a crash, without any clean-up.
    [[noreturn]] static void crash();

private:
    int exitStatus();

    int pid_ = 0;
    int signals_ = -1;
};

/// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(qint64 largestFile);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    quint64 previous_;
};

/// Writes the test's own files, such as the pictures of its windows, as if no disk were full.
void withRoomOnDisk(const std::function<void()>& write);

} // namespace zepir
