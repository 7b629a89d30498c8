#pragma once

#include <QString>

// Making a data source, and its common database. `commonDatabase()` of dbcontrol.h opens that one for work.

namespace zepir {

/// Makes whatever a data source lacks, unless the folder has both tables that mark one. No table that exists is ever
/// replaced. A folder that cannot be made gives false without a message.
bool zaloz_dbzdroj(const QString& folder);

/// Makes the running version's folder of side print templates, with its empty database.
bool zaloz_tisky(const QString& dataSource = {});

/// Makes the common database, or the tables that it lacks, with their shipped rows.
bool zaloz_spolecne(const QString& dataSource);

/// Brings the open data source's common database and dictionary to the running version. Throws `Failure` while another
/// station has them open.
void upgrade_spolecne();

/// Replaces the rows of a common table by the shipped ones; false for an unknown table. Throws `Failure` as above.
bool napln_spol(const QString& table);

/// Empties a free table of the common folder, such as "_DESIGN", unless another station has it open.
void vymaz_spolecne(const QString& table);

} // namespace zepir
