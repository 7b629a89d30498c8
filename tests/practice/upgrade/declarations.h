#pragma once

#include "platform/table/definition.h"

#include <QStringList>

// The stored tables of each released data version, kept as text in the declarations' own format, one file for each
// kind of database: so a changed declaration shows against them, and a test can make a database of any version.

namespace zepir {

/// The kinds of database whose tables are declared, each with the tables that today's program declares for it.
struct DatabaseKind {
    const char* name; ///< of its files: "<name>-<data version>.tables"
    QList<TableDef> (*tables)();
};
const QList<DatabaseKind>& databaseKinds();

/// The data version of this build.
QString builtDataVersion();
/// Every data version that has kept declarations, oldest first.
QStringList declaredVersions();

/// The tables of one kind of database as the version declared them; nothing when the version has no file.
std::optional<QList<TableDef>> declarationsOf(const QString& kind, const QString& version);
/// Writes them in the format that `declarationsOf` reads.
QString printDeclarations(const QList<TableDef>& tables);
/// Reads that format.
QList<TableDef> parseDeclarations(const QString& text);
QString declarationsPath(const QString& kind, const QString& version);

/// The names of the tables that differ between the two lists, in structure, storage, presence or order.
QStringList differingTables(const QList<TableDef>& stored, const QList<TableDef>& declared);

} // namespace zepir
