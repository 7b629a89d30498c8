#pragma once

#include "platform/core/error.h"

#include <QString>

namespace zepir {

// The data source holds patients' records, its users' password hashes and the key of its secrets. What the program
// makes there, and anywhere else, is for its owner and the practice's group only: several stations share a data
// source through one group, and no other account reads it. The process's mask decides this for every creator that
// takes the usual modes; a library that gives its files a mode of its own has it corrected by `restrictFile`.

/// Sets the mask under which the process makes files (0660) and folders (0770). Called first thing at start.
void restrictNewFiles();

/// Gives a file that this process has just made the mode that its own files get. A file that another account owns is
/// left as it is.
Status restrictFile(const QString& path);

} // namespace zepir
