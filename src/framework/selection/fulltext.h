#pragma once

#include "framework/selection/criteria.h"
#include "platform/table/database.h"

#include <functional>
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
/// tables are read, and only then replaces the old one in short transactions, so that other stations can go on
/// writing. Until the last of them the index is marked unfinished, and no search trusts it.
class cusfulltext {
public:
    explicit cusfulltext(Database database) : database_(std::move(database)) {}

    /// Told once of the number of rows to come, then before each row, and so as many times in all; true from
    /// `break_it` interrupts the rebuild.
    std::function<void(qint64)> zobraz_soucet;
    std::function<void()> zobraz_zaznam;
    std::function<bool()> break_it;
    /// Runs between the transactions that replace the old index, which cannot be stopped any more.
    std::function<void()> betweenPortions;
    /// The most rows that one of them writes; its time bounds it too.
    int rowsPerPortion = 500000;
    /// The most values whose words one thread cuts at a time, while the tables are read; fewer of long texts.
    int valuesPerBatch = 65536;

    /// False when it was interrupted, and nothing has changed. Throws when another station is rebuilding the index.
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
    const std::vector<Word>& wordList() const { return words_; }
    /// The word's number from 1 and the row's id, grouped by word.
    const std::vector<std::pair<int, int>>& occurrenceList() const { return occurrences_; }

private:
    /// Values of the indexed fields as read, each with its field's slot and its row's id.
    struct Batch {
        std::vector<int> slots;
        std::vector<int> ids;
        std::vector<QString> texts;
    };
    /// The words of a batch, numbered in the order in which it first met them, and their occurrences by that number.
    struct CutBatch {
        std::vector<std::pair<int, QString>> words; ///< slot and word
        std::vector<std::pair<int, int>> occurrences;
    };
    static CutBatch cut(const Batch& batch);
    /// One occurrence of a word in a batch, numbered by `known`, the batch's words of the word's field.
    static void indexuj_slovo(CutBatch& batch, QHash<QString, int>& known, const QString& word, int slot, int id);

    /// Adds to `shown` the rows told of. The words are cut by other threads, a batch each, and taken in the order
    /// in which the rows were read, so that the words are numbered as if one thread had met them.
    bool indexuj_tabulku(const QString& table, qint64& shown);
    void take(const CutBatch& batch);
    int slotOf(const QString& table, const QString& field);
    void clean_de();

    Database database_;
    RecNo marksBefore_ = 0; ///< the last mark of a changed row that the rebuild reads anew
    std::optional<Record> lastMarkBefore_;
    QHash<QString, int> slotByName_; ///< by table and field
    std::vector<std::pair<QString, QString>> slots_;
    std::vector<QHash<QString, int>> known_; ///< by slot, then by word: the word's number
    std::vector<Word> words_;
    std::vector<std::pair<int, int>> occurrences_;
};

/// The ids of the rows whose words agree with the look-up today. The index is kept by every save, so its occurrences
/// are trusted; a row written or added past it is read again, so that a word that it no longer holds never finds it
/// and one that it gained does. Where a word's check fails, or the table's rows are not watched, the index cannot
/// know which rows hold the word, and the rows themselves answer. Rows marked deleted may be among the ids, for the
/// query that takes them leaves those out. `withheld` ("TABLE.FIELD") are never searched. Nothing is found while the
/// index is not complete.
std::set<int> fullTextIds(const Database& database, const FullTextLookup& lookup, const QStringList& withheld = {});

} // namespace zepir
