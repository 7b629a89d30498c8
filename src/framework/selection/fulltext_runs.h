#pragma once

#include "framework/selection/word_places.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_set>
#include <vector>

namespace zepir {

/// Gives the memory that was freed back to the system: the runs and the index not yet written are made and freed by
/// several threads, whose freed blocks the allocator would otherwise keep for each of them, and the build's memory grow
/// with the practice all the same.
void releaseFreedMemory();

/// A file of the runs of the index's build, on the system's temporary folder and gone with it: the thread that reads
/// the tables appends to it while another reads what was appended before.
struct WordRun;

class RunFile {
public:
    RunFile();
    /// Where the bytes were put.
    qint64 append(const QByteArray& bytes);
    QByteArray read(qint64 offset, qint64 size) const;
    /// The same of a run, wherever it lies.
    QByteArray read(const WordRun& run, qint64 offset, qint64 size) const;
    /// The bytes of a table's only run kept in memory, unless those kept already take their share; then null.
    std::shared_ptr<const QByteArray> hold(QByteArray&& bytes);
    /// Puts a run kept in memory into the file, once it is merged: the build keeps every table's runs to its end.
    void keep(WordRun& run);

private:
    friend class WordRuns;

    mutable std::mutex mutex_;
    std::mutex runMutex_; ///< held while a run is appended in pieces
    mutable QFile file_;
    qint64 size_ = 0;
    std::shared_ptr<std::atomic<qint64>> held_ = std::make_shared<std::atomic<qint64>>(0);
};

/// One run as it lies in the file, or in memory: its words in the Czech order of their text, each with the ids of
/// its rows.
struct WordRun {
    qint64 offset = 0;
    qint64 size = 0;
    int smallestId = 0;
    int largestId = 0;
    /// Where the run is kept in memory, its bytes, at `offset`: a table whose words fit in one run spares the file.
    std::shared_ptr<const QByteArray> held;
};

/// Takes the words of a table as the runs give them back: each word by its field's position among the table's and its
/// text, then the ids of the rows of its occurrences in the order in which they were read, in pieces, then its end.
/// False from any of them stops the merge.
struct WordSink {
    std::function<bool(int slot, const QString& text)> begin;
    std::function<bool(std::span<const int> ids)> rows;
    std::function<bool()> end;
};

/// The words of one table met as its rows are read, and their occurrences, in runs of a bounded size: each run is put
/// in order and written to the file, so that however large the table, only one run is in memory.
class WordRuns {
public:
    WordRuns(RunFile& file, qint64 occurrencesPerRun);

    /// The run's number of the word of this field and text, which it learns on first meeting it.
    int numberOf(int slot, QStringView word, size_t hash);
    void occurs(int number, int id) { occurrences_.emplace_back(number, id); }
    /// Writes the run before a batch of so many occurrences would take it past its share: its memory then stays within
    /// the share, where the vector of its occurrences would otherwise double past it.
    void beforeBatch(qint64 occurrences);
    /// Writes the run once it holds its share; with `last`, whatever it holds, kept in memory where it is the table's
    /// only run.
    void endBatch(bool last);

    std::vector<WordRun> runs() const { return runs_; }

private:
    void spill(bool only);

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

/// Merges the runs of a table back: its words in the Czech order of their text, words of one text by the order in
/// which the table first met them, each with the occurrences of every run in the order read, as if the table had been
/// one run. A word's occurrences are read in pieces, so that a word of every row takes no more memory than another.
/// False when the sink stopped it.
bool mergeRuns(const RunFile& file, const std::vector<WordRun>& runs, const WordSink& sink);

/// The words of the given rows as the runs hold them, by row: what the new index holds of rows written while it was
/// built. Only the runs whose ids can hold them are read.
void visitRowsOfRuns(const RunFile& file, const std::vector<WordRun>& runs, const std::unordered_set<int>& ids,
                     const std::function<void(int id, int slot, const QString& word)>& visit);

} // namespace zepir
