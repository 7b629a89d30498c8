#pragma once

namespace zepir {

// What is done for a practice's data between the login and the work.

enum class DataHealth {
    Sound,    ///< also when no test was due
    Untested, ///< another station stood in the way of the full test
    Damaged,  ///< the user has been warned, and may work on
    ToRepair, ///< a tester has chosen to repair the database
    Unusable, ///< it does not even open, as the user has been told
};

/// The validity test of the chosen practice: in full once a day, and fast at every other start. It leaves the database
/// closed.
DataHealth sys_va_firmu();

/// The day's backup and journal copy, each with its rotation, and the pruning of the operation log. Backups of damaged
/// data never push older ones out. It leaves the database closed.
void sys_bk_firmu(DataHealth health);

/// The day's index-and-pack, where it is switched on. False when another station stands in its way.
bool indexOnceADay();

} // namespace zepir
