#pragma once

#include "framework/selection/criteria.h"
#include "framework/selection/word_places.h"
#include "platform/table/database.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace zepir {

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

/// The rebuild of the full-text word index of a practice's database. The new index is made in memory while the
/// tables are read, and replaces the old one in short transactions, so that other stations can go on writing. The
/// words of a table's field are the table's own, so those of a table that has been read are complete: while the
/// next tables are read, on a connection of their own, its words and their occurrences are already written. From the
/// first of them to the last the index is marked unfinished, and no search trusts it.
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

    /// False when it was interrupted: before the first table's words were written nothing has changed, after it the
    /// index is left unfinished, as a rebuild that was cut off leaves it. Throws when another station is rebuilding
    /// the index.
    bool indexuj_databazi();
    /// Only reads the tables into memory, as the rebuild does; false when interrupted.
    bool collect();

    qint64 words() const { return qint64(words_.size()); }
    qint64 occurrences() const { return qint64(occurrences_.size()); }

    struct Word {
        QString table;
        QString field;
        QString word;
        int count = 0;
    };
    // Millions of them, added table by table: kept in pieces, they are never copied to grow.
    using Words = std::deque<Word>;
    using Occurrences = std::deque<std::pair<int, int>>;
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
    /// What one table adds: its words, numbered on from those of the tables before it, and their occurrences grouped
    /// by word; `rows` is how many rows were told of.
    struct Part {
        std::vector<Word> words;
        std::vector<std::pair<int, int>> occurrences;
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
    /// other threads, a batch each, and taken in the order in which the rows were read, as if one thread had met them;
    /// then the table's words are numbered in the Czech order of their text.
    std::optional<Part> indexuj_tabulku(const Database& database, const QString& table,
                                        const std::function<bool()>& row);
    void take(const CutBatch& batch, Part& part);
    int slotOf(const QString& table, const QString& field);
    void add(Part&& part);
    /// Writes what has been added since; `last` once every table is read. False from `between`, which runs between
    /// the portions, leaves the rest unwritten.
    bool write(bool last, const std::function<bool()>& between);
    void clean_de();
    /// Indexes the rows that other stations wrote while the tables were read, as they are now.
    void addRowsWrittenMeanwhile();

    Database database_;
    RecNo marksBefore_ = 0; ///< the last mark of a changed row that the rebuild reads anew
    std::optional<Record> lastMarkBefore_;
    // What the reading knows, which only the thread that reads touches.
    QHash<QString, int> slotByName_; ///< by table and field
    std::vector<std::pair<QString, QString>> slots_;
    WordPlaces known_; ///< of the table being read: the position of a word among its words
    qint64 wordsRead_ = 0;
    // The new index, as far as it has been read.
    Words words_;
    Occurrences occurrences_;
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
