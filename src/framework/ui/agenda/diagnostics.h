#pragma once

namespace zepir {

class frmapp;

// What a tester can ask of an agenda when something looks wrong.

/// Traces the pending changes of the form's tables.
void logupdates(frmapp& form);
/// Traces the state of the focused control.
void logactivecontrol(const frmapp& form);
/// Writes two new files into the work folder: the form's tables, and the settings that are not secret.
void logdispstat(frmapp& form);
/// Switches the trace of input events into NEXO-EVENTS.LOG on or off.
void logevents();

} // namespace zepir
