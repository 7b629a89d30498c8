#pragma once

#include "platform/table/definition.h"

#include <QStringList>

#include <optional>

// A table carries its whole declaration as a comment in its CREATE statement, so a file describes itself without any
// table of ours, and a database of an older version can be read without the declarations that made it.

namespace zepir {

class Sqlite;

/// The header's application_id: "ZEPR".
constexpr quint32 kApplicationId = 0x5a455052;

/// Readies a new, empty database.
void markAsOurs(Sqlite& sqlite);
bool hasOurHeader(const Sqlite& sqlite);

QStringList storedTableNames(Sqlite& sqlite);
/// Whether a table of this name, in any case, is stored; without reading every name.
bool hasStoredTable(Sqlite& sqlite, const QString& name);
std::optional<TableDef> storedDefinitionOf(Sqlite& sqlite, const QString& name);

/// Without its tags, which are quicker to build once the rows are in.
void createStoredTable(Sqlite& sqlite, const TableDef& table);
void createStoredTags(Sqlite& sqlite, const TableDef& table);
bool hasStoredTags(Sqlite& sqlite, const TableDef& table);
void dropStoredTags(Sqlite& sqlite, const TableDef& table);

} // namespace zepir
