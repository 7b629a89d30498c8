#include "framework/selection/fulltext_runs.h"

#include "platform/core/collation.h"
#include "platform/core/error.h"
#include "platform/os/temp.h"
#include "platform/table/errors.h"

#include <QDir>
#include <QThread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstring>
#include <future>
#include <numeric>
#include <string>
#include <string_view>

namespace zepir {
namespace {

// A run is written and read back in blocks of this size.
constexpr qsizetype kBlock = qsizetype(1) << 20;
// A run's words cost some ten times what its occurrences do.
constexpr qint64 kOccurrencesPerWord = 8;
// The runs kept in memory at once, while their tables wait to be merged.
constexpr qint64 kHeldAtMost = qint64(8) << 20;

void put(QByteArray& bytes, qint32 value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The positions of the words in the Czech order of their text, and their keys. The keys are made and the parts
/// sorted on a thread for each few ten thousand words, and the sorted parts merged.
template <class Words>
std::vector<int> czechOrderOf(const Words& words, std::vector<QByteArray>& keys)
{
    constexpr size_t kWordsPerThread = 20'000;
    const size_t parts = std::clamp<size_t>(words.size() / kWordsPerThread, 1, size_t(QThread::idealThreadCount()));
    std::vector<size_t> bounds;
    for (size_t part = 0; part <= parts; ++part)
        bounds.push_back(words.size() * part / parts);
    keys.assign(words.size(), {});
    std::vector<int> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    // Words of two fields can be one text: they keep the order in which they were met.
    const auto before = [&keys](int a, int b) {
        const int compared = keys[size_t(a)].compare(keys[size_t(b)]);
        return compared < 0 || (compared == 0 && a < b);
    };
    const auto at = [&order, &bounds](size_t part) { return order.begin() + qsizetype(bounds[part]); };
    std::vector<std::future<void>> sorting;
    for (size_t part = 0; part < parts; ++part) {
        sorting.push_back(std::async(parts == 1 ? std::launch::deferred : std::launch::async, [&, part] {
            for (size_t word = bounds[part]; word < bounds[part + 1]; ++word)
                keys[word] = sortKey(words[word].text);
            std::sort(at(part), at(part + 1), before);
        }));
    }
    for (std::future<void>& part : sorting)
        part.get();
    for (size_t width = 1; width < parts; width *= 2) {
        for (size_t part = 0; part + width < parts; part += 2 * width)
            std::inplace_merge(at(part), at(part + width), at(std::min(parts, part + 2 * width)), before);
    }
    return order;
}

} // namespace

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

RunFile::RunFile()
{
    // It never has a name in the folder, so that a build killed at any moment leaves nothing there.
    if (!openNamelessFile(file_, QDir::tempPath()))
        throw Failure(TableError::kInputOutput, "Nelze vytvořit pracovní soubor fulltextového indexu ve složce " +
                                                    QDir::toNativeSeparators(QDir::tempPath()) + '.');
}

qint64 RunFile::append(const QByteArray& bytes)
{
    const std::lock_guard lock(mutex_);
    const qint64 at = size_;
    if (!file_.seek(at) || file_.write(bytes) != bytes.size())
        throw Failure(TableError::kDiskFull, "Nelze zapsat pracovní soubor fulltextového indexu do složky " +
                                                 QDir::toNativeSeparators(QDir::tempPath()) + " (je disk plný?).");
    size_ += bytes.size();
    return at;
}

QByteArray RunFile::read(qint64 offset, qint64 size) const
{
    const std::lock_guard lock(mutex_);
    QByteArray bytes;
    if (!file_.seek(offset) || (bytes = file_.read(size)).size() != size)
        throw Failure(TableError::kInputOutput, "Nelze číst pracovní soubor fulltextového indexu ve složce " +
                                                    QDir::toNativeSeparators(QDir::tempPath()) + '.');
    return bytes;
}

QByteArray RunFile::read(const WordRun& run, qint64 offset, qint64 size) const
{
    if (!run.held)
        return read(offset, size);
    if (offset < 0 || size < 0 || offset + size > run.held->size())
        throw Failure(TableError::kInputOutput, "Pracovní soubor fulltextového indexu je poškozen.");
    return QByteArray::fromRawData(run.held->constData() + offset, qsizetype(size));
}

std::shared_ptr<const QByteArray> RunFile::hold(QByteArray&& bytes)
{
    const qint64 size = bytes.size();
    if (held_->fetch_add(size) + size > kHeldAtMost) {
        held_->fetch_sub(size);
        return nullptr;
    }
    return std::shared_ptr<const QByteArray>(new QByteArray(std::move(bytes)),
                                             [held = held_, size](const QByteArray* bytes) {
                                                 held->fetch_sub(size);
                                                 delete bytes;
                                             });
}

void RunFile::keep(WordRun& run)
{
    if (!run.held)
        return;
    const std::lock_guard lock(runMutex_);
    run.offset = append(run.held->sliced(qsizetype(run.offset), qsizetype(run.size)));
    run.held.reset();
}

WordRuns::WordRuns(RunFile& file, qint64 occurrencesPerRun)
    : file_(file), occurrencesPerRun_(std::max<qint64>(1, occurrencesPerRun))
{
}

int WordRuns::numberOf(int slot, QStringView word, size_t hash)
{
    bool added = false;
    const int place = places_.placeOf(slot, hash, added, [&](int at) { return words_[size_t(at)].text == word; });
    if (added)
        words_.push_back({slot, word.toString()});
    return place;
}

void WordRuns::beforeBatch(qint64 occurrences)
{
    if (!occurrences_.empty() && qint64(occurrences_.size()) + occurrences > occurrencesPerRun_)
        spill(false);
}

void WordRuns::endBatch(bool last)
{
    if (qint64(occurrences_.size()) >= occurrencesPerRun_ ||
        qint64(words_.size()) * kOccurrencesPerWord >= occurrencesPerRun_ || (last && !occurrences_.empty()))
        spill(last && runs_.empty());
}

void WordRuns::spill(bool only)
{
    std::vector<QByteArray> keys;
    const std::vector<int> order = czechOrderOf(words_, keys);
    // The occurrences grouped by word, each word's in the order read.
    std::vector<qint64> start(words_.size() + 1, 0);
    WordRun run{0, 0, occurrences_.front().second, occurrences_.front().second};
    for (const auto& [word, id] : occurrences_) {
        ++start[size_t(word) + 1];
        run.smallestId = std::min(run.smallestId, id);
        run.largestId = std::max(run.largestId, id);
    }
    for (size_t word = 1; word < start.size(); ++word)
        start[word] += start[word - 1];
    std::vector<qint64> next(start.begin(), start.end() - 1);
    std::vector<int> ids(occurrences_.size());
    for (const auto& [word, id] : occurrences_)
        ids[size_t(next[size_t(word)]++)] = id;

    // A run in the file lies in one piece: a run kept in memory is put in the file only between two others.
    std::unique_lock lock(file_.runMutex_, std::defer_lock);
    if (!only)
        lock.lock();
    QByteArray bytes;
    bytes.reserve(only ? qsizetype(ids.size() * sizeof(int)) + qsizetype(words_.size()) * 64 : kBlock + 4096);
    run.offset = -1;
    const auto flush = [&] {
        const qint64 at = file_.append(bytes);
        if (run.offset < 0)
            run.offset = at;
        run.size += bytes.size();
        bytes.clear();
    };
    for (const int word : order) {
        const Word& each = words_[size_t(word)];
        const QByteArray& key = keys[size_t(word)];
        const qint64 from = start[size_t(word)];
        const qint64 count = start[size_t(word) + 1] - from;
        // The count and the header's size first, so that a reader takes the header, and a few ids, at once.
        put(bytes, qint32(count));
        put(bytes, qint32(3 * sizeof(qint32) + key.size() + each.text.size() * qsizetype(sizeof(QChar))));
        put(bytes, qint32(key.size()));
        bytes.append(key);
        put(bytes, each.slot);
        put(bytes, qint32(each.text.size()));
        bytes.append(reinterpret_cast<const char*>(each.text.constData()), each.text.size() * qsizetype(sizeof(QChar)));
        bytes.append(reinterpret_cast<const char*>(ids.data() + from), qsizetype(count * qint64(sizeof(int))));
        if (!only && bytes.size() >= kBlock)
            flush();
    }
    const qint64 size = bytes.size();
    if (only && (run.held = file_.hold(std::move(bytes)))) {
        run.offset = 0;
        run.size = size;
    } else if (!bytes.isEmpty()) {
        flush();
    }
    runs_.push_back(run);
    words_.clear();
    occurrences_.clear();
    places_.clear();
    releaseFreedMemory();
}

namespace {

// What the readers of a table's runs hold at once, shared among them, and the ids read at a time.
constexpr qint64 kReadBudget = qint64(4) << 20;
constexpr qint64 kSmallestRead = qint64(64) << 10;
constexpr qint64 kIdsAtOnce = qint64(1) << 16;
// A word of at most so many occurrences in a run has them read with it, and kept until its turn.
constexpr qint32 kNearIds = 4096;

/// Reads one run's words in their order, a block at a time; a word's ids are only passed by, and read on demand.
class RunReader {
public:
    RunReader(const RunFile& file, const WordRun& run, int index, qint64 block)
        : index(index), file_(file), run_(run), at_(run.offset), end_(run.offset + run.size), block_(block)
    {
        has = advance();
    }

    /// The key and the text stand in the reader's buffer until it advances again.
    bool advance()
    {
        if (at_ >= end_)
            return false;
        count = number();
        const qint32 headerSize = number();
        const qint64 idBytes = qint64(count) * qint64(sizeof(int));
        if (count < 0 || headerSize < qint32(3 * sizeof(qint32)) || at_ + headerSize + idBytes > end_)
            throw Failure(TableError::kInputOutput, "Pracovní soubor fulltextového indexu je poškozen.");
        // Most words have a few occurrences, which are read with them; a common word's are read when their turn comes.
        const bool few = count <= kNearIds;
        const char* header = bytes(headerSize + (few ? idBytes : 0));
        idsAt = at_ - (few ? idBytes : 0);
        if (!few)
            at_ += idBytes;
        const auto take = [&header] {
            qint32 value = 0;
            std::memcpy(&value, header, sizeof value);
            header += sizeof value;
            return value;
        };
        const qint32 keySize = take();
        key = std::string_view(header, size_t(keySize));
        header += keySize;
        slot = take();
        const qint32 textSize = take();
        if (3 * qint64(sizeof(qint32)) + keySize + qint64(textSize) * qint64(sizeof(QChar)) != headerSize)
            throw Failure(TableError::kInputOutput, "Pracovní soubor fulltextového indexu je poškozen.");
        // The text and the ids stand at any byte of the buffer: they are copied out to where their type may lie.
        text_.resize(size_t(textSize));
        std::memcpy(text_.data(), header, text_.size() * sizeof(QChar));
        text = QStringView(text_.data(), textSize);
        header += qsizetype(textSize) * qsizetype(sizeof(QChar));
        near_.resize(few ? size_t(count) : 0);
        std::memcpy(near_.data(), header, near_.size() * sizeof(int));
        near = std::span<const int>(near_);
        return true;
    }

    /// The ids of the word at `from`, in pieces of a bounded size.
    bool readIds(qint64 from, qint32 ids, const std::function<bool(std::span<const int>)>& take) const
    {
        std::vector<int> piece;
        for (qint64 done = 0; done < ids;) {
            const qint64 size = std::min<qint64>(kIdsAtOnce, ids - done);
            const QByteArray read = file_.read(run_, from + done * qint64(sizeof(int)), size * qint64(sizeof(int)));
            piece.resize(size_t(size));
            std::memcpy(piece.data(), read.constData(), size_t(size) * sizeof(int));
            if (!take(piece))
                return false;
            done += size;
        }
        return true;
    }

    std::string_view key;
    int slot = 0;
    QStringView text;
    qint32 count = 0;
    qint64 idsAt = 0;
    std::span<const int> near; ///< the ids, where they are few
    bool has = false;
    const int index;

private:
    /// `size` bytes at the reader's place, which moves past them.
    const char* bytes(qint64 size)
    {
        if (at_ < from_ || at_ + size > from_ + buffer_.size()) {
            from_ = at_;
            // A run in memory is read whole, without a copy.
            buffer_ = run_.held ? file_.read(run_, at_, end_ - at_)
                                : file_.read(at_, std::min(end_ - at_, std::max(block_, size)));
        }
        if (at_ + size > from_ + buffer_.size())
            throw Failure(TableError::kInputOutput, "Pracovní soubor fulltextového indexu je poškozen.");
        const char* const data = buffer_.constData() + (at_ - from_);
        at_ += size;
        return data;
    }
    qint32 number()
    {
        qint32 value = 0;
        std::memcpy(&value, bytes(sizeof value), sizeof value);
        return value;
    }

    const RunFile& file_;
    const WordRun run_; ///< holds a run kept in memory while it is read
    qint64 at_;
    const qint64 end_;
    const qint64 block_;
    QByteArray buffer_;
    qint64 from_ = 0; ///< where the buffer's bytes lie in the file
    std::vector<QChar> text_;
    std::vector<int> near_;
};

qint64 blockFor(const std::vector<WordRun>& runs)
{
    return std::clamp(kReadBudget / qint64(std::max<size_t>(1, runs.size())), kSmallestRead, qint64(kBlock));
}

/// The reader whose word comes first at the top: by key, then by the run, whose words were met earlier.
bool laterReader(const std::unique_ptr<RunReader>& a, const std::unique_ptr<RunReader>& b)
{
    const int compared = a->key.compare(b->key);
    return compared > 0 || (compared == 0 && a->index > b->index);
}

} // namespace

bool mergeRuns(const RunFile& file, const std::vector<WordRun>& runs, const WordSink& sink)
{
    const qint64 block = blockFor(runs);
    std::vector<std::unique_ptr<RunReader>> readers;
    for (const WordRun& run : runs) {
        auto reader = std::make_unique<RunReader>(file, run, int(readers.size()), block);
        if (reader->has)
            readers.push_back(std::move(reader));
    }
    std::ranges::make_heap(readers, laterReader);
    struct Piece {
        const RunReader* reader;
        qint64 idsAt;
        qint32 count;
        std::vector<int> ids; ///< read already, where they are few
    };
    struct Group {
        int slot;
        QString text;
        std::vector<Piece> pieces;
    };
    std::vector<std::unique_ptr<RunReader>> same;
    std::vector<Group> groups;
    std::string key;
    while (!readers.empty()) {
        key.assign(readers.front()->key);
        same.clear();
        while (!readers.empty() && readers.front()->key == key) {
            std::ranges::pop_heap(readers, laterReader);
            same.push_back(std::move(readers.back()));
            readers.pop_back();
        }
        std::ranges::sort(same, {}, [](const auto& reader) { return reader->index; });
        // Every run's words of that key, the runs in the order read; within a run they are in the order met, so a
        // word's first appearance here is the first meeting of it in the table. Their ids are read once all are known.
        groups.clear();
        for (const auto& reader : same) {
            for (; reader->has && reader->key == key; reader->has = reader->advance()) {
                auto found = std::ranges::find_if(
                    groups, [&](const Group& met) { return met.slot == reader->slot && met.text == reader->text; });
                if (found == groups.end())
                    found = groups.insert(groups.end(), Group{reader->slot, reader->text.toString(), {}});
                found->pieces.push_back({reader.get(), reader->idsAt, reader->count,
                                         std::vector<int>(reader->near.begin(), reader->near.end())});
            }
        }
        for (const Group& group : groups) {
            if (!sink.begin(group.slot, group.text))
                return false;
            for (const Piece& piece : group.pieces) {
                if (piece.count <= kNearIds ? !sink.rows(piece.ids)
                                            : !piece.reader->readIds(piece.idsAt, piece.count, sink.rows))
                    return false;
            }
            if (!sink.end())
                return false;
        }
        for (auto& reader : same) {
            if (reader->has) {
                readers.push_back(std::move(reader));
                std::ranges::push_heap(readers, laterReader);
            }
        }
    }
    return true;
}

void visitRowsOfRuns(const RunFile& file, const std::vector<WordRun>& runs, const std::unordered_set<int>& ids,
                     const std::function<void(int id, int slot, const QString& word)>& visit)
{
    for (const WordRun& run : runs) {
        if (!std::ranges::any_of(ids, [&](int id) { return id >= run.smallestId && id <= run.largestId; }))
            continue;
        for (RunReader reader(file, run, 0, blockFor({run})); reader.has; reader.has = reader.advance()) {
            const auto take = [&](std::span<const int> piece) {
                for (const int id : piece) {
                    if (ids.contains(id))
                        visit(id, reader.slot, reader.text.toString());
                }
                return true;
            };
            if (reader.count <= kNearIds)
                take(reader.near);
            else
                reader.readIds(reader.idsAt, reader.count, take);
        }
    }
}

} // namespace zepir
