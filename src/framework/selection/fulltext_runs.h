#pragma once

#include "framework/selection/word_places.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace zepir {

/// A file of the runs of the index's build, on the system's temporary folder and gone with it: the thread that reads
/// the tables appends to it while another reads what was appended before.
class RunFile {
public:
    RunFile();
    /// Where the bytes were put.
    qint64 append(const QByteArray& bytes);
    QByteArray read(qint64 offset, qint64 size) const;

private:
    mutable std::mutex mutex_;
    mutable QTemporaryFile file_;
    qint64 size_ = 0;
};

/// One run as it lies in the file: its words in the Czech order of their text, each with the ids of its rows.
struct WordRun {
    qint64 offset = 0;
    qint64 size = 0;
    int smallestId = 0;
    int largestId = 0;
};

/// A word of a table as the runs give it back: its field by position among the table's, its text, and the rows of its
/// occurrences in the order in which they were read.
struct MergedWord {
    int slot = 0;
    QString text;
    std::vector<int> ids;
};

/// The words of one table met as its rows are read, and their occurrences, in runs of a bounded size: each run is put
/// in order and written to the file, so that however large the table, only one run is in memory.
class WordRuns {
public:
    WordRuns(RunFile& file, qint64 occurrencesPerRun);

    /// The run's number of the word of this field and text, which it learns on first meeting it.
    int numberOf(int slot, QStringView word, size_t hash);
    void occurs(int number, int id) { occurrences_.emplace_back(number, id); }
    /// Writes the run once it holds its share; with `last`, whatever it holds.
    void endBatch(bool last);

    std::vector<WordRun> runs() const { return runs_; }

private:
    void spill();

    struct Word {
        int slot;
        QString text;
    };
    RunFile& file_;
    qint64 occurrencesPerRun_;
    WordPlaces places_;
    std::vector<Word> words_;
    std::vector<std::pair<int, int>> occurrences_; ///< by the run's number of the word, and the row's id
    std::vector<WordRun> runs_;
};

/// The runs of a table merged back: its words in the Czech order of their text, words of one text by the order in
/// which the table first met them, each with the occurrences of every run in the order read, as if the table had
/// been one run.
class WordMerge {
public:
    WordMerge(const RunFile& file, const std::vector<WordRun>& runs);
    ~WordMerge();
    WordMerge(const WordMerge&) = delete;
    WordMerge& operator=(const WordMerge&) = delete;

    /// False once every word has been given.
    bool next(MergedWord& word);

    /// Reads one run's words in their order, a block at a time.
    struct Reader;

private:
    void refill();

    std::vector<std::unique_ptr<Reader>> readers_;
    std::vector<MergedWord> ready_; ///< of one sort key, given in turn
    size_t given_ = 0;
};

/// The words of the given rows as the runs hold them, by row: what the new index holds of rows written while it was
/// built. Only the runs whose ids can hold them are read.
void visitRowsOfRuns(const RunFile& file, const std::vector<WordRun>& runs, const std::unordered_set<int>& ids,
                     const std::function<void(int id, int slot, const QString& word)>& visit);

} // namespace zepir
