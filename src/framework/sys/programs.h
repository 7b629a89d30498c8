#pragma once

#include <QString>
#include <QStringList>

namespace zepir {

/// Starts a program, or opens a document, a folder or a web address. It shows nothing when that fails.
/// For an address that came from outside use `sys_goweb`, which cannot start a program.
bool sys_runexe(const QString& name, const QStringList& arguments = {});

/// Runs a program to its end. False, after a warning, when it could not be run.
bool sys_runexe_and_wait(const QString& program, const QStringList& arguments = {});

/// Whether a program of this file name or full path runs.
bool sys_isexerunning(const QString& program);

/// Shows a folder, by default the temporary one, in the file manager.
bool sys_open_folder(const QString& folder = {});

/// Starts the remote-support client that lies in the program folder.
void sys_gozibremot();

} // namespace zepir
