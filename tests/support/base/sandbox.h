#pragma once

#include <memory>

class QApplication;
class QTemporaryDir;

namespace zepir {

/// What a test or benchmark process runs in: a private, empty home folder and an application without a display.
class Sandbox {
public:
    Sandbox(int& argc, char** argv);
    ~Sandbox();

    /// Makes the home folder and points the environment at it, once a process. It must come before any thread that
    /// reads the environment, which changing it under them would crash: a benchmark calls it among its first static
    /// objects, before it starts reading the fonts there as the program does.
    static void prepare();

    /// Gives the next test the process as the sandbox made it: the home, temporary and runtime folders empty, and the
    /// environment, the working folder and the largest file as they were. Whatever a test left there (a firm's folder,
    /// the installation file, the registry, a full disk) must not reach the next one.
    static void putBack();

private:
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<QApplication> application_;
};

} // namespace zepir
