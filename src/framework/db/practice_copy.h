#pragma once

#include "framework/db/practice.h"

namespace zepir {

/// Copies a practice into a folder that holds none, as a newly generated database under another name, logo, variant
/// and note; the year stays the source's. The source is only read. Of a damaged one, all rows that can be read are
/// saved, and the user is told what was repaired and what was lost.
///
/// The repair of table files that such a copy once began with (freeing the tables of their container and index,
/// trimming a file to whole records, mending the header's counts) has nothing to work on here: a practice is one
/// SQLite file, without a container, index files or record headers of its own. Reading what a damaged file still
/// holds, which is what that repair served, is the salvage of the copy.
bool zkopiruj_firmu(const QString& source, const QString& target, const PracticeIdentity& identity);

/// Copies a practice's files and standard subfolders as they are, over any of the same names; all of them or none.
bool prenes_firmu(const QString& source, const QString& target);

} // namespace zepir
