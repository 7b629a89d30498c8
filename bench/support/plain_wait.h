#pragma once

struct sqlite3;

namespace zepir {

/// Has a plain side's connection wait for another station as the project's connections do: by short, uneven pauses,
/// for as long as a minute, where SQLite's own busy timeout lets its pauses grow to a tenth of a second.
void waitAsTheProjectDoes(sqlite3* database);

} // namespace zepir
