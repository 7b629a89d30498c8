#pragma once

#include "framework/selection/criteria.h"
#include "framework/selection/fulltext_runs.h"
#include "framework/selection/word_places.h"
#include "platform/table/database.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace zepir {

/// The most characters of a word that the index keeps: a longer word is found by them.
inline constexpr int kKeptWordWidth = 32;

/// The text with each separator character turned into a blank; its length stays.
QString uvolni_slova(const QString& text);
/// The words that the index keeps of a normalised text: those of at least 3 characters between blanks, and once more
/// the parts of each word between separators.
QStringList wordsOf(const QString& normalised);
/// The words of a field's value as the index keeps them: normalised and cut to the width of `SYS_FT.slovo`.
QStringList keptWordsOf(const QString& value);
/// The same, in place of what `words` held, so that a walk over millions of values reuses one list.
void keptWordsOf(const QString& value, QStringList& words);

/// Which fields the index leaves out: those of another kind than text, and the memos marked "<NOCPTRANS>", whose
/// bytes are not text.
bool isIndexed(const FieldDef& field);
/// False for a field of fewer characters than a word has.
bool holdsWords(const FieldDef& field);
/// The positions of a table's indexed fields; none for a table that the index leaves out or that has no `id`.
std::vector<int> indexedFieldsOf(const TableDef& table);

/// Whether a stored word agrees with what a look-up searches.
bool agrees(const FullTextLookup& lookup, const QString& word);

/// The rebuild of the full-text word index of a practice's database. The tables are read in runs of a bounded size,
/// each put in order and written aside to a temporary file, and a table's runs are merged into the new index as it
/// replaces the old one in short transactions, so that other stations can go on writing, and the memory that the
/// rebuild takes does not grow with the practice. The words of a table's field are the table's own, so those of a
/// table that has been read are complete: while the next tables are read, on a connection of their own, its words and
/// their occurrences are already written. From the first of them to the last the index is marked unfinished, and no
/// search trusts it.
class cusfulltext {
public:
    explicit cusfulltext(Database database);
    ~cusfulltext();
    cusfulltext(const cusfulltext&) = delete;
    cusfulltext& operator=(const cusfulltext&) = delete;

    /// Told once of the number of rows to come, then before each row, and so as many times in all; true from
    /// `break_it` interrupts the rebuild.
    std::function<void(qint64)> zobraz_soucet;
    std::function<void()> zobraz_zaznam;
    std::function<bool()> break_it;
    /// Runs between the transactions that replace the old index; once every table is read, they cannot be stopped.
    std::function<void()> betweenPortions;
    /// The most rows that one of them writes; its time bounds it too.
    int rowsPerPortion = 500000;
    /// The most values whose words one thread cuts at a time, while the tables are read; fewer of long texts.
    int valuesPerBatch = 65536;
    /// The most occurrences that a run holds before it is put in order and written aside; a run holds an eighth as
    /// many words at most. The merged index is written each time that it holds as many words as a run, or twice as many
    /// occurrences: each of those writes ends in a short transaction of its own.
    qint64 occurrencesPerRun = 500'000;

    /// False when it was interrupted: before the first table's words were written nothing has changed, after it the
    /// index is left unfinished, as a rebuild that was cut off leaves it. Throws when another station is rebuilding
    /// the index.
    bool indexuj_databazi();
    /// Only reads the tables, and keeps the whole new index in memory, as the lists below give it; false when
    /// interrupted.
    bool collect();

    qint64 words() const { return wordsBefore_ + qint64(words_.size()); }
    qint64 occurrences() const { return occurrencesBefore_ + qint64(occurrences_.size()); }

    struct Word {
        QString table;
        QString field;
        QString word;
        int count = 0;
    };
    // Millions of them, added table by table: kept in pieces, they are never copied to grow.
    using Words = std::deque<Word>;
    using Occurrences = std::deque<std::pair<int, int>>;
    /// After `collect`, every word; while the index is written, those not written yet.
    const Words& wordList() const { return words_; }
    /// The word's number from 1 and the row's id, grouped by word.
    const Occurrences& occurrenceList() const { return occurrences_; }

private:
    /// Values of the indexed fields as read, each with its field's slot and its row's id, their text one after
    /// another as stored, so that thousands of values are a few blocks of memory.
    struct Batch {
        std::vector<int> slots;
        std::vector<int> ids;
        QByteArray texts;            ///< UTF-8
        std::vector<qsizetype> ends; ///< of each value in `texts`
    };
    /// A word of a batch, as it stands in the batch's text.
    struct CutWord {
        int slot;
        int size;
        qsizetype from;
        size_t hash;
    };
    /// The words of a batch, numbered in the order in which it first met them, and their occurrences by that number.
    struct CutBatch {
        QString text; ///< the values normalised, one after another
        std::vector<CutWord> words;
        std::vector<std::pair<int, int>> occurrences;
    };
    /// What one table adds: its fields by slot, in capitals as the index names them, and its runs; `rows` is how
    /// many rows were told of.
    struct TableRuns {
        QString table;
        QStringList fields;
        std::vector<WordRun> runs;
        qint64 rows = 0;
    };
    struct Writers;
    struct Handover;

    static CutBatch cut(const Batch& batch);
    /// One occurrence of a word in a batch, numbered by `known`, the batch's words.
    static void indexuj_slovo(CutBatch& batch, WordPlaces& known, QStringView word, int slot, int id);

    /// The tables to read, and their sizes as the bar goes by them, told to `zobraz_soucet`.
    QStringList tablesToRead(std::vector<qint64>& sizes);
    /// Reads every table on this thread, telling of each row.
    bool readAll(const QStringList& tables, const std::vector<qint64>& sizes);
    /// Reads the tables on another connection while what they add is written; false where that connection cannot be
    /// had, and nothing was done.
    std::optional<bool> readBesideWriting(const QStringList& tables, const std::vector<qint64>& sizes);
    /// Reads one table of `database`; `row` is told of each row, and false from it interrupts. The words are cut by
    /// other threads, a batch each, and taken in the order in which the rows were read, as if one thread had met them,
    /// into runs, each in the Czech order of its words' text.
    std::optional<TableRuns> indexuj_tabulku(const Database& database, const QString& table,
                                             const std::function<bool()>& row);
    static void take(const CutBatch& batch, WordRuns& runs);
    /// Merges a table's runs into the new index, its words numbered on from those of the tables before it; while the
    /// index is written, each time that the words not written reach a run's size, they are written. False from
    /// `between` stops it.
    bool add(TableRuns&& table, const std::function<bool()>& between);
    /// Writes what has been added since; `last` once every table is read. False from `between`, which runs between
    /// the portions, leaves the rest unwritten.
    bool write(bool last, const std::function<bool()>& between);
    /// The same of the words and their checks alone, and of the occurrences alone: each is written when its share is
    /// merged, in as few transactions as that takes.
    bool writeWords(bool last, const std::function<bool()>& between);
    bool writeOccurrences(bool last, const std::function<bool()>& between);
    void clean_de();
    /// Indexes the rows that other stations wrote while the tables were read, as they are now.
    void addRowsWrittenMeanwhile();
    /// What the index holds at a position, which must not have been written already.
    const Word& wordAt(qint64 position) const;
    std::pair<int, int> occurrenceAt(qint64 position) const;
    quint32 checkAt(qint64 position) const;
    bool build();

    Database database_;
    RecNo marksBefore_ = 0; ///< the last mark of a changed row that the rebuild reads anew
    std::optional<Record> lastMarkBefore_;
    bool writing_ = false;
    std::unique_ptr<RunFile> runFile_;
    std::vector<TableRuns> read_; ///< the tables written, whose runs tell what the new index holds of a row
    // The new index, as far as it has been merged and not written.
    qint64 wordsBefore_ = 0;
    qint64 occurrencesBefore_ = 0;
    Words words_;
    Occurrences occurrences_;
    std::deque<quint32> checks_; ///< of each word
    std::unique_ptr<Writers> writers_;
};

/// The ids of the rows whose words agree with the look-up today. The index is kept by every save, so its occurrences
/// are trusted; a row written or added past it is read again, so that a word that it no longer holds never finds it
/// and one that it gained does. Where a word's check fails, or the table's rows are not watched, the index cannot
/// know which rows hold the word, and the rows themselves answer. Rows marked deleted may be among the ids, for the
/// query that takes them leaves those out. `withheld` ("TABLE.FIELD") are never searched. Nothing is found while the
/// index is not complete.
std::set<int> fullTextIds(const Database& database, const FullTextLookup& lookup, const QStringList& withheld = {});

} // namespace zepir
