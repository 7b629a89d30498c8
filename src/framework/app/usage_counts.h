#pragma once

namespace zepir {

// How often each form was asked for, kept for all stations in the data source's common folder. The counts are never
// worth an error: when the file cannot be used they are lost.

/// Adds the counts of the session that is ending.
void stats_write();
/// Sends the counts to the usage telemetry and starts them afresh, once in `iZibDayStats` days.
void stats_push();
/// Sends the row counts of the practice's tables when they are due; at the stop of a practice.
void stats_tables();

} // namespace zepir
