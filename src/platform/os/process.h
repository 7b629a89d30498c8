#pragma once

#include "platform/core/error.h"

#include <QString>
#include <QStringList>

namespace zepir {

/// Whether the file is a program or a script. Its mode alone does not tell: network folders mark every file executable.
bool isProgram(const QString& path);

/// Starts a program in `folder`, or else in its own, and leaves it running. No shell sees the arguments.
Status startProgram(const QString& program, const QStringList& arguments = {}, const QString& folder = {});

/// The number of the error of a program that did not start, as against one that started and then failed.
inline constexpr int kProgramNotStarted = 1;

/// Runs a program to its end and gives its exit code. Windows are repainted meanwhile, but take no input.
Result<int> runProgram(const QString& program, const QStringList& arguments = {});

/// The full paths of the running programs that this user may inspect, each once, sorted.
QStringList runningPrograms();

} // namespace zepir
