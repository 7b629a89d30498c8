#pragma once

#include "platform/table/database.h"

#include <map>

namespace zepir {

inline const QString kFullTextWords = "SYS_FT";
inline const QString kFullTextOccurrences = "SYS_FTR";

/// What a search may make of the stored index.
enum class FullTextState {
    Complete,   ///< as its last rebuild, or its upkeep since, left it; also never built, and then empty
    Unfinished, ///< a rebuild was cut off, or a table of the index is missing: it must be built again
    Building,   ///< a rebuild is writing it now
};
FullTextState fullTextState(const Database& database);

/// Makes a missing table of the index anew, empty, as the product declares it.
void ensureFullTextTables(const Database& database);

/// Held by the rebuild while it writes; it dies with the process, so that a station cut off leaves the index
/// unfinished and not building.
class FullTextBuildLock {
public:
    /// Throws when another station holds it.
    explicit FullTextBuildLock(const Database& database);

    /// The words, through the cursor that holds the lock, which is the only one that may empty them.
    Cursor& words() { return words_; }

private:
    Cursor words_;
};

/// The unfinished mark: a word row numbered 0, which no look-up reads as a word.
void markFullTextUnfinished(const Database& database);
void markFullTextFinished(const Database& database);

/// Keeps the index of the rows that a save writes as they are stored: made before the save writes, from the
/// cursors that it writes, and written after them in the same transaction. An unfinished or building index is left
/// alone, as the next rebuild reads the rows anyway.
class FullTextUpkeep {
public:
    FullTextUpkeep(const Database& database, const std::vector<Cursor*>& cursors);
    void write();

private:
    struct Table {
        TableDef definition;
        std::vector<int> fields;
        QList<Value> ids;
        std::map<std::pair<int, QString>, std::vector<QString>> before; ///< by id and field, the words stored
    };
    std::map<std::pair<int, QString>, std::vector<QString>> storedWords(const Table& table) const;

    Database database_;
    std::vector<Table> tables_;
};

/// What is wrong with the stored index: its mark, a missing table, or occurrences that the rows do not hold or that
/// it lacks, found against a build in memory.
QStringList fullTextFaults(const Database& database);

} // namespace zepir
