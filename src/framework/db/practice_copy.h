#pragma once

#include "framework/db/practice.h"

namespace zepir {

/// Copies a practice into a folder that holds none, as a newly generated database under another name, logo, variant
/// and note; the year stays the source's. The source is only read. Of a damaged one, all rows that can be read are
/// saved, and the user is told what was repaired and what was lost.
bool zkopiruj_firmu(const QString& source, const QString& target, const PracticeIdentity& identity);

/// Copies a practice's files and standard subfolders as they are, over any of the same names; all of them or none.
bool prenes_firmu(const QString& source, const QString& target);

} // namespace zepir
