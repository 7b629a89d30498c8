#pragma once

#include <QString>

namespace zepir {

/// What a Windows program's version resource says; empty for a file that has none.
struct ProgramVersion {
    QString productName;
    QString fileVersion;
};

/// The file is only read, never run.
ProgramVersion versionOfProgram(const QString& path);

} // namespace zepir
