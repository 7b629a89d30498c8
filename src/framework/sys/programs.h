#pragma once

#include <QString>
#include <QStringList>

// The rest of the old process and window calls has no caller here: `sys_kill_process` and
// `sys_waitforapptermination` find a program by its window's caption, which no desktop here tells another program;
// `winapi_findwindow`, `winapi_getwinrect` and `sys_get_windows_taskbar_pos` give Windows handles and rectangles;
// `sys_buf2word`, `sys_str2long`, `sys_long2str`, `sys_dword2int`, `sys_asc2beint` and `sys_dej_binary` pack the
// structures of Windows calls; `sys_isobject`, `sys_isproperty` and `sys_ismethod` ask by name what the compiler checks
// here; `sys_wait`, `sys_waittime`, `sys_waittimeuser` and `sys_suspend` were developers' aids. Pauses come from the
// `Clock`, the modifier keys from Qt and the lock keys from `lockKeys()`.

namespace zepir {

/// Starts a program, or opens a document, a folder or a web address. It shows nothing when that fails.
/// For an address that came from outside use `sys_goweb`, which cannot start a program.
bool sys_runexe(const QString& name, const QStringList& arguments = {});

/// Runs a program to its end, whatever its exit. False, after a warning, when it could not be started.
bool sys_runexe_and_wait(const QString& program, const QStringList& arguments = {});

/// Whether a program of this file name or full path runs.
bool sys_isexerunning(const QString& program);

/// Shows a folder, by default the temporary one, in the file manager.
bool sys_open_folder(const QString& folder = {});

/// Starts the remote-support client that lies in the program folder.
void sys_gozibremot();

} // namespace zepir
