#include "framework/selection/fulltext_runs.h"

#include "platform/core/collation.h"
#include "platform/core/error.h"
#include "platform/table/errors.h"

#include <QDir>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <future>
#include <numeric>

namespace zepir {
namespace {

// A run is written and read back in blocks of this size.
constexpr qsizetype kBlock = qsizetype(1) << 20;
// A run's words cost some ten times what its occurrences do.
constexpr qint64 kOccurrencesPerWord = 8;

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

RunFile::RunFile()
{
    file_.setFileTemplate(QDir::tempPath() + "/zepir-index-XXXXXX");
    if (!file_.open())
        throw Failure(TableError::kInputOutput,
                      QString("Nelze vytvořit pracovní soubor fulltextového indexu: %1").arg(file_.errorString()));
}

qint64 RunFile::append(const QByteArray& bytes)
{
    const std::lock_guard lock(mutex_);
    const qint64 at = size_;
    if (!file_.seek(at) || file_.write(bytes) != bytes.size())
        throw Failure(
            TableError::kDiskFull,
            QString("Nelze zapsat pracovní soubor fulltextového indexu (je disk plný?): %1").arg(file_.errorString()));
    size_ += bytes.size();
    return at;
}

QByteArray RunFile::read(qint64 offset, qint64 size) const
{
    const std::lock_guard lock(mutex_);
    QByteArray bytes;
    if (!file_.seek(offset) || (bytes = file_.read(size)).size() != size)
        throw Failure(TableError::kInputOutput,
                      QString("Nelze číst pracovní soubor fulltextového indexu: %1").arg(file_.errorString()));
    return bytes;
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

void WordRuns::endBatch(bool last)
{
    if (qint64(occurrences_.size()) >= occurrencesPerRun_ ||
        qint64(words_.size()) * kOccurrencesPerWord >= occurrencesPerRun_ || (last && !occurrences_.empty()))
        spill();
}

void WordRuns::spill()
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

    QByteArray bytes;
    bytes.reserve(kBlock + 4096);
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
        put(bytes, qint32(key.size()));
        bytes.append(key);
        put(bytes, each.slot);
        put(bytes, qint32(each.text.size()));
        bytes.append(reinterpret_cast<const char*>(each.text.constData()), each.text.size() * qsizetype(sizeof(QChar)));
        put(bytes, word);
        const qint64 from = start[size_t(word)];
        const qint64 count = start[size_t(word) + 1] - from;
        put(bytes, qint32(count));
        bytes.append(reinterpret_cast<const char*>(ids.data() + from), qsizetype(count * qint64(sizeof(int))));
        if (bytes.size() >= kBlock)
            flush();
    }
    if (!bytes.isEmpty())
        flush();
    runs_.push_back(run);
    words_.clear();
    occurrences_.clear();
    places_.clear();
}

/// Reads one run's words in their order, a block at a time.
struct WordMerge::Reader {
    Reader(const RunFile& file, const WordRun& run, int index)
        : file(file), at(run.offset), end(run.offset + run.size), index(index)
    {
        has = advance();
    }

    /// Makes `size` bytes past `used` readable.
    void need(qsizetype size)
    {
        if (buffer.size() - used >= size)
            return;
        buffer.remove(0, used);
        used = 0;
        const qint64 wanted = std::min<qint64>(end - at, std::max<qint64>(kBlock, size - buffer.size()));
        if (wanted > 0)
            buffer.append(file.read(at, wanted));
        at += wanted;
        if (buffer.size() < size)
            throw Failure(TableError::kInputOutput, "Pracovní soubor fulltextového indexu je poškozen.");
    }
    qint32 number()
    {
        need(sizeof(qint32));
        qint32 value = 0;
        std::memcpy(&value, buffer.constData() + used, sizeof value);
        used += sizeof value;
        return value;
    }
    bool advance()
    {
        if (used >= buffer.size() && at >= end)
            return false;
        const qint32 keySize = number();
        need(keySize);
        key = buffer.mid(used, keySize);
        used += keySize;
        slot = number();
        const qint32 textSize = number();
        need(qsizetype(textSize) * qsizetype(sizeof(QChar)));
        text = QString(reinterpret_cast<const QChar*>(buffer.constData() + used), textSize);
        used += qsizetype(textSize) * qsizetype(sizeof(QChar));
        (void)number(); // the word's place in its run, which the order of the run already gives
        const qint32 count = number();
        need(qsizetype(count) * qsizetype(sizeof(int)));
        ids.resize(size_t(count));
        std::memcpy(ids.data(), buffer.constData() + used, size_t(count) * sizeof(int));
        used += qsizetype(count) * qsizetype(sizeof(int));
        return true;
    }

    const RunFile& file;
    qint64 at;
    qint64 end;
    int index;
    QByteArray buffer;
    qsizetype used = 0;
    bool has = false;
    QByteArray key;
    int slot = 0;
    QString text;
    std::vector<int> ids;
};

namespace {

/// The reader whose word comes first at the top: by key, then by the run, whose words were met earlier.
bool laterReader(const auto& a, const auto& b)
{
    const int compared = a->key.compare(b->key);
    return compared > 0 || (compared == 0 && a->index > b->index);
}

} // namespace

WordMerge::WordMerge(const RunFile& file, const std::vector<WordRun>& runs)
{
    for (const WordRun& run : runs) {
        auto reader = std::make_unique<Reader>(file, run, int(readers_.size()));
        if (reader->has)
            readers_.push_back(std::move(reader));
    }
    std::make_heap(readers_.begin(), readers_.end(), [](const auto& a, const auto& b) { return laterReader(a, b); });
}

WordMerge::~WordMerge() = default;

bool WordMerge::next(MergedWord& word)
{
    if (given_ >= ready_.size())
        refill();
    if (given_ >= ready_.size())
        return false;
    word = std::move(ready_[given_++]);
    return true;
}

void WordMerge::refill()
{
    ready_.clear();
    given_ = 0;
    const auto later = [](const auto& a, const auto& b) { return laterReader(a, b); };
    if (readers_.empty())
        return;
    const QByteArray key = readers_.front()->key;
    // Every run's words of that key, the runs in the order read; within a run they are in the order met, so a word's
    // first appearance here is the first meeting of it in the table.
    std::vector<std::unique_ptr<Reader>> same;
    while (!readers_.empty() && readers_.front()->key == key) {
        std::pop_heap(readers_.begin(), readers_.end(), later);
        same.push_back(std::move(readers_.back()));
        readers_.pop_back();
    }
    std::ranges::sort(same, {}, [](const auto& reader) { return reader->index; });
    for (auto& reader : same) {
        for (; reader->has && reader->key == key; reader->has = reader->advance()) {
            const auto found = std::ranges::find_if(
                ready_, [&](const MergedWord& met) { return met.slot == reader->slot && met.text == reader->text; });
            if (found == ready_.end())
                ready_.push_back({reader->slot, reader->text, std::move(reader->ids)});
            else
                found->ids.insert(found->ids.end(), reader->ids.begin(), reader->ids.end());
        }
        if (reader->has) {
            readers_.push_back(std::move(reader));
            std::push_heap(readers_.begin(), readers_.end(), later);
        }
    }
}

void visitRowsOfRuns(const RunFile& file, const std::vector<WordRun>& runs, const std::unordered_set<int>& ids,
                     const std::function<void(int id, int slot, const QString& word)>& visit)
{
    for (const WordRun& run : runs) {
        if (!std::ranges::any_of(ids, [&](int id) { return id >= run.smallestId && id <= run.largestId; }))
            continue;
        for (WordMerge::Reader reader(file, run, 0); reader.has; reader.has = reader.advance()) {
            for (const int id : reader.ids) {
                if (ids.contains(id))
                    visit(id, reader.slot, reader.text);
            }
        }
    }
}

} // namespace zepir
