#pragma once

#include "platform/table/database.h"

#include <QSet>

namespace zepir {

/// Empties what the practice holds of its patients beyond the tables in `loaded`, which the import's loaders fill
/// (upper case): every table whose rows name a patient, its headers and lines, and the rows of a table such as the
/// attachments that belong to a record of an emptied table or of one in `replaced`. Otherwise the former practice's
/// patients would live on in lists of the new one.
void emptyOtherPatientTables(const Database& db, const QSet<QString>& loaded, QSet<QString> replaced);

} // namespace zepir
