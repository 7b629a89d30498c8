#pragma once

#include "platform/table/database.h"

namespace zepir {

/// The declaration of ZIB_DATA.DBF, ZIB_APPL.DBF, ZIB_USER.DBF or ZURNAL.DBF.
TableDef freeTableOf(const QString& fileName);

/// Makes one of those four, empty, unless the folder has it: a table that exists is never replaced, as it may hold a
/// practice's users and settings or its journal.
Status zaloz_freetab(const QString& folder, const QString& fileName);

/// Runs `work` while nobody else has the free table open. This station's own settings tables do not stand in the way.
Status withFreeTableAlone(const QString& path, const std::function<void(Database&)>& work);

/// Rebuilds a free table's tags and removes its rows with the id 0. False, without a message, when the table is
/// missing, damaged or in use.
bool index_freetab(const QString& path);

/// Copies any file of a practice; a database is copied consistently, even while it is in use.
Status copyPracticeFile(const QString& source, const QString& target);

/// Carry over the free tables and the archive tables of the sibling products, those that the folder has.
Status copy_freetab(const QString& source, const QString& target);
Status copy_archiv(const QString& source, const QString& target);

enum class Cleaning {
    SOFT, ///< removes the rows that former versions are known to have multiplied
    HARD, ///< keeps one of every group of identical rows
};

/// Cleans ZIB_APPL.DBF or a ZIB_USER.DBF. A table that another station uses is silently left as it is.
void vymaz_duplicit(const QString& path, Cleaning cleaning = Cleaning::SOFT);

} // namespace zepir
