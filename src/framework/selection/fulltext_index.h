#pragma once

#include "platform/table/database.h"

#include <functional>
#include <map>
#include <set>

namespace zepir {

inline const QString kFullTextWords = "SYS_FT";
inline const QString kFullTextOccurrences = "SYS_FTR";

/// The index's own tables beside those that the product declares: a check of each word's occurrences, so that a
/// damaged one is known, and the rows whose words were written past the index, by the key of their field.
inline const QString kFullTextChecks = "_SYS_FTK";
inline const QString kFullTextChanged = "_SYS_FTZ";

/// A word's key, of its table, field and text; with an empty text, the key of the field.
quint32 wordKeyOf(const QString& table, const QString& field, const QString& word);
/// What an occurrence of the word with that key in that row adds to the word's check.
quint32 checkOf(quint32 wordKey, int row);

/// The trigger that marks the rows of a table whose indexed fields are written past the index: by another program,
/// by a job that writes rows in bulk, or by a save while a rebuild runs.
QString changeTriggerOf(const QString& table);
/// The trigger that marks the new rows of a table, whoever appends them: a save while a rebuild runs, the import, a
/// bulk append.
QString insertTriggerOf(const QString& table);
/// The key by which a new row is marked: that of its table, with no field.
quint32 rowKeyOf(const QString& table);
/// Whether both triggers of the table mark what is written past the index.
bool watchesChanges(const Database& database, const QString& table);
/// Makes the triggers of every table with indexed fields anew, and the one that watches the words themselves.
void keepChangeTriggers(const Database& database);
/// Whether a word of the index has been renamed or removed past the program since the index was built. No check can
/// tell it, as the check of a word that is no longer found is never read; an index built before it was watched says
/// no.
bool wordsChangedPastIndex(const Database& database);

/// What a search may make of the stored index.
enum class FullTextState {
    Complete,   ///< as its last rebuild, or its upkeep since, left it; also never built, and then empty
    Unfinished, ///< a rebuild was cut off, or a table of the index is missing: it must be built again
    Building,   ///< a rebuild is writing it now
};
FullTextState fullTextState(const Database& database);
/// Whether the index stands as an earlier version of the program left it: its words without the index's own tables,
/// which an upgrade of the data, made from the declarations, does not carry over. It is unfinished, and built anew.
bool isFullTextOfEarlierVersion(const Database& database);

/// Makes a missing table of the index anew, empty, as the product declares it, or as the index keeps its own; while
/// one of its own was missing, the index knew no checks, so it is marked unfinished.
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

/// Visits the marks of changed rows, deleted ones too, that follow `last`, or all of them without it, a page at a time.
void forMarksAfter(const Database& database, const std::optional<Record>& last,
                   const std::function<void(const Record&)>& visit);

/// The unfinished mark: a word row numbered 0, which no look-up reads as a word.
void markFullTextUnfinished(const Database& database);
void markFullTextFinished(const Database& database);

/// Whether a failure is the index's own damage, a chunk of its occurrences that does not decode: the index is made
/// from the tables, so a save or a search goes on without it and the rebuild makes it anew.
bool isFullTextDamage(const Error& error);
/// Marks the index that was found damaged for the rebuild, where the database can be written; a search goes on by
/// the rows all the same.
void markFullTextDamaged(const Database& database);

/// Keeps the index of the rows that a save writes as they are stored: made before the save writes, from the
/// cursors that it writes, and written after them in the same transaction. An unfinished or building index is left
/// alone, as the next rebuild reads the rows anyway. However many rows and words a save writes, the index is read by
/// a few statements for the save, and each table's rows by one before and one after it.
class FullTextUpkeep {
public:
    /// By a row's id and a field's name in capitals, its words.
    using RowWords = std::map<std::pair<int, QString>, std::vector<QString>>;
    /// Rows of one table, and the words that the index holds of them.
    struct Written {
        TableDef definition;
        std::vector<int> ids;
        RowWords before;
    };

    FullTextUpkeep(const Database& database, const std::vector<Cursor*>& cursors);
    /// For the rows that other stations wrote while a rebuild ran, whose marks follow `lastMark`: their words in the
    /// new index are `before`, and the rebuild writes them as the rows are now, in its last transaction.
    FullTextUpkeep(const Database& database, std::vector<Written> rows, std::optional<Record> lastMark);
    void write();

private:
    struct Table {
        TableDef definition;
        std::vector<int> fields;
        std::vector<int> ids;
        RowWords before; ///< by id and field, the words stored
    };
    void writeChanges();
    /// The marks of changed rows that the save's own writes made.
    std::vector<RecNo> marksOfSave() const;
    /// Adds to the checks of these words, by word.
    void addToChecks(Cursor& checks, const std::map<int, quint32>& change) const;
    /// Each table's rows by one statement for some hundreds of them.
    RowWords storedWords(const Table& table) const;

    Database database_;
    std::vector<Table> tables_;
    std::optional<Record> lastMark_; ///< before the save
};

/// What is wrong with the stored index: its mark, a missing table, a chunk of occurrences that does not decode, or
/// occurrences that the rows do not hold or that it lacks, found against a build in memory.
QStringList fullTextFaults(const Database& database);

} // namespace zepir
