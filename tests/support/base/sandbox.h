#pragma once

#include <QTemporaryDir>

#include <memory>

class QApplication;

namespace zepir {

/// What a test or benchmark process runs in: a private, empty home folder and an application without a display.
class Sandbox {
public:
    Sandbox(int& argc, char** argv);
    ~Sandbox();

private:
    QTemporaryDir root_;
    std::unique_ptr<QApplication> application_;
};

} // namespace zepir
