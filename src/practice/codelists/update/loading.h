#pragma once

#include "practice/codelists/update/published_list.h"

namespace zepir {

/// Reads the whole file into rows of the list's table, and changes nothing.
Result<std::vector<Record>> readList(const Database& db, const ListLoader& loader, const QString& path);

/// Puts the rows, with new ids, in the place of the old ones: all of them or none. Needs exclusive access.
/// `onRow` is told how many have been written.
Status replaceList(Database db, const ListLoader& loader, std::vector<Record> rows,
                   const std::function<void(qint64 done, qint64 total)>& onRow = {});

} // namespace zepir
