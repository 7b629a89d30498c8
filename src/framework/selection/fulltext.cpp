#include "framework/selection/fulltext.h"

#include "framework/selection/fulltext_index.h"
#include "framework/selection/fulltext_portions.h"
#include "framework/ui/kody/texts.h"
#include "platform/core/collation.h"
#include "platform/os/files.h"
#include "platform/table/errors.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <atomic>
#include <bitset>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace zepir {
namespace {

// The texts that a thread cuts at a time, whatever the count of values: about 1 MB of UTF-8.
constexpr qsizetype kBytesPerBatch = qsizetype(1) << 20;
// The end of the file where the next portion of occurrences writes on the last page of each of their tags.
constexpr qint64 kLastOccurrencesKept = qint64(1) << 20;
// A word not written yet costs some ten times what an occurrence does.
constexpr qint64 kOccurrencesPerWord = 8;
// The memory that their cutting freed is given back after so many batches.
constexpr int kBatchesBetweenReleases = 8;

const QStringList kNeverIndexed = {"SYS_FT", "SYS_FTR", "SYS_ZUR", kFullTextChecks, kFullTextChanged};

bool isSeparator(QChar c)
{
    static const std::bitset<128> separators = [] {
        std::bitset<128> bits;
        for (const char c : R"(,./-_&|@#$%*()+=[]{}\;:"<>?')")
            bits.set(size_t(c));
        return bits;
    }();
    return c.unicode() < 128 && separators.test(c.unicode());
}

/// The words between blanks, and again the parts of each between separators, cut to `width` when it is positive,
/// each handed to `keep` as a view of the text: the rebuild meets millions of words, most of them known already.
template <class Keep>
void eachWord(QStringView text, qsizetype width, Keep&& keep)
{
    const auto kept = [&](QStringView word) {
        if (word.size() >= kShortestWord && !word.trimmed().isEmpty())
            keep(width > 0 ? word.left(width) : word);
    };
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == u' ') {
            ++at;
            continue;
        }
        qsizetype end = at;
        bool separated = false;
        for (; end < text.size() && text[end] != u' '; ++end)
            separated = separated || isSeparator(text[end]);
        const QStringView each = text.sliced(at, end - at);
        at = end;
        if (each.trimmed().isEmpty())
            continue;
        kept(each);
        for (qsizetype from = 0; separated && from < each.size();) {
            qsizetype to = from;
            while (to < each.size() && !isSeparator(each[to]))
                ++to;
            kept(each.sliced(from, to - from));
            from = to + 1;
        }
    }
}

void split(QStringView text, qsizetype width, QStringList& words)
{
    eachWord(text, width, [&words](QStringView word) { words << word.toString(); });
}

/// The words of a value as the index keeps them, as views of `normalised`, which holds the value normalised.
template <class Keep>
void eachKeptWord(const QString& value, QString& normalised, Keep&& keep)
{
    // The index keeps 32 characters of a word, and a longer one is found by them.
    if (QStringView(value).trimmed().isEmpty())
        return;
    normalised = normalizuj(value);
    eachWord(normalised, kKeptWordWidth, keep);
}

} // namespace

QString uvolni_slova(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (isSeparator(c))
            c = ' ';
    }
    return result;
}

QStringList wordsOf(const QString& normalised)
{
    QStringList words;
    split(normalised, 0, words);
    return words;
}

QStringList keptWordsOf(const QString& value)
{
    QStringList words;
    keptWordsOf(value, words);
    return words;
}

void keptWordsOf(const QString& value, QStringList& words)
{
    words.clear();
    QString normalised;
    eachKeptWord(value, normalised, [&words](QStringView word) { words << word.toString(); });
}

bool isIndexed(const FieldDef& field)
{
    return field.isText() && !field.comment.contains("<NOCPTRANS>");
}

bool holdsWords(const FieldDef& field)
{
    return field.type == FieldType::Memo || field.width >= kShortestWord;
}

std::vector<int> indexedFieldsOf(const TableDef& table)
{
    std::vector<int> fields;
    if (kNeverIndexed.contains(table.name, Qt::CaseInsensitive) || !table.hasField("id"))
        return fields;
    for (int index = 0; index < int(table.fields.size()); ++index) {
        if (isIndexed(table.fields[index]))
            fields.push_back(index);
    }
    return fields;
}

namespace {

const Database& withItsTables(const Database& database)
{
    ensureFullTextTables(database);
    return database;
}

/// A position that the writers ask for again, once written: only the writing of an occurrences' table found damaged,
/// which is emptied and written anew from its first row, does so, and then the rebuild begins again.
[[noreturn]] void writtenAlready()
{
    throw Failure(TableError::kPackedDamaged, "Fulltextový index se zapisuje znovu od začátku.");
}

} // namespace

const cusfulltext::Word& cusfulltext::wordAt(qint64 position) const
{
    if (position < wordsBefore_)
        writtenAlready();
    return words_[size_t(position - wordsBefore_)];
}

std::pair<int, int> cusfulltext::occurrenceAt(qint64 position) const
{
    if (position < occurrencesBefore_)
        writtenAlready();
    return occurrences_[size_t(position - occurrencesBefore_)];
}

quint32 cusfulltext::checkAt(qint64 position) const
{
    if (position < wordsBefore_)
        writtenAlready();
    return checks_[size_t(position - wordsBefore_)];
}

/// The three tables of the new index, written as their rows become known, under the lock and the unfinished mark.
struct cusfulltext::Writers {
    explicit Writers(cusfulltext& builder);

    FullTextBuildLock lock;
    std::optional<PortionWriter> words;
    std::optional<PortionWriter> occurrences;
    std::optional<PortionWriter> checkRows;
};

cusfulltext::Writers::Writers(cusfulltext& builder) : lock(withItsTables(builder.database_))
{
    const Database& database = builder.database_;
    // From the mark on no search trusts the rows, until the last portion is written and the mark goes.
    database.transact([&] { markFullTextUnfinished(database); }).orThrow();
    const std::optional<Record> mark = database.rows(kFullTextWords).matching("id", 0).first();
    const std::optional<RecNo> skipped = mark ? std::optional(mark->recno()) : std::nullopt;
    const int portion = builder.rowsPerPortion;
    const cusfulltext& list = builder;

    const TableDef wordTable = database.storedDefinition(kFullTextWords);
    const int wordId = wordTable.indexOf("id");
    const int table = wordTable.indexOf("tabulka");
    const int field = wordTable.indexOf("polozka");
    const int word = wordTable.indexOf("slovo");
    const int count = wordTable.indexOf("pocet");
    words.emplace(
        database, kFullTextWords, portion, skipped,
        [&list, wordId, table, field, word, count](Record& row, qint64 index) {
            const Word& each = list.wordAt(index);
            row.set(wordId, int(index + 1))
                .set(table, each.table)
                .set(field, each.field)
                .set(word, each.word)
                .set(count, each.count);
        },
        [&list, wordId, table, field, word, count](const Record& row, qint64 index) {
            const Word& each = list.wordAt(index);
            return row.get<int>(wordId) == index + 1 && row.get<int>(count) == each.count &&
                   row.get<QString>(word) == each.word && row.get<QString>(field) == each.field &&
                   row.get<QString>(table) == each.table;
        });

    const TableDef occurrenceTable = database.storedDefinition(kFullTextOccurrences);
    const int occurrenceId = occurrenceTable.indexOf("id");
    const int head = occurrenceTable.indexOf("id_hlava");
    const int row = occurrenceTable.indexOf("id_table");
    occurrences.emplace(
        database, kFullTextOccurrences, portion,
        PortionWriter::Numbers{{occurrenceId, head, row}, [&list](qint64 index, std::span<qint64> values) {
                                   const auto [number, id] = list.occurrenceAt(index);
                                   values[0] = index + 1;
                                   values[1] = number;
                                   values[2] = id;
                               }});

    const TableDef checkTable = database.storedDefinition(kFullTextChecks);
    checkRows.emplace(database, kFullTextChecks, portion,
                      PortionWriter::Numbers{{checkTable.indexOf("id_hlava"), checkTable.indexOf("kontrola")},
                                             [&list](qint64 index, std::span<qint64> values) {
                                                 values[0] = index + 1;
                                                 values[1] = int(list.checkAt(index));
                                             }});
}

/// What the thread that reads the tables hands over.
struct cusfulltext::Handover {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<TableRuns> parts;
    bool done = false;
    std::exception_ptr failure;
    std::atomic<qint64> rows = 0; ///< read so far
    std::atomic<bool> stop = false;
};

cusfulltext::cusfulltext(Database database) : database_(std::move(database)) {}

cusfulltext::~cusfulltext() = default;

QStringList cusfulltext::tablesToRead(std::vector<qint64>& sizes)
{
    QStringList tables;
    for (const QString& table : database_.tableNames()) {
        if (!kNeverIndexed.contains(table, Qt::CaseInsensitive))
            tables << table;
    }
    // The bar goes by the tables' last row numbers, which an index gives at once, where a count would read every
    // table; after each table it is moved on past the numbers that no row holds any more.
    sizes.clear();
    if (zobraz_soucet) {
        qint64 total = 0;
        for (const QString& table : tables) {
            const std::optional<Record> last = database_.rows(table).withDeleted().inStoredOrder().last();
            total += sizes.emplace_back(last ? last->recno() : 0);
        }
        zobraz_soucet(total);
    }
    read_.clear();
    runFile_ = std::make_unique<RunFile>();
    wordsBefore_ = 0;
    occurrencesBefore_ = 0;
    words_.clear();
    occurrences_.clear();
    checks_.clear();
    return tables;
}

bool cusfulltext::collect()
{
    writing_ = false;
    std::vector<qint64> sizes;
    const QStringList tables = tablesToRead(sizes);
    return readAll(tables, sizes);
}

bool cusfulltext::readAll(const QStringList& tables, const std::vector<qint64>& sizes)
{
    // Once a table is read, its writing cannot be stopped.
    const auto between = [this] {
        if (betweenPortions)
            betweenPortions();
        return true;
    };
    for (size_t each = 0; each < size_t(tables.size()); ++each) {
        std::optional<TableRuns> part = indexuj_tabulku(database_, tables[qsizetype(each)], [this] {
            if (break_it && break_it())
                return false;
            if (zobraz_zaznam)
                zobraz_zaznam();
            return true;
        });
        if (!part)
            return false;
        for (qint64 shown = part->rows; zobraz_zaznam && each < sizes.size() && shown < sizes[each]; ++shown)
            zobraz_zaznam();
        if (writing_ && !writers_)
            writers_ = std::make_unique<Writers>(*this);
        add(std::move(*part), between);
    }
    return true;
}

std::optional<bool> cusfulltext::readBesideWriting(const QStringList& tables, const std::vector<qint64>& sizes)
{
    if (database_.path().isEmpty())
        return std::nullopt;
    Result<Database> opened = Database::open(database_.path(), OpenMode::ReadOnly);
    if (!opened)
        return std::nullopt;
    Handover handover;
    std::thread reader([this, &tables, &handover, source = std::move(*opened)]() mutable {
        try {
            // Each table is read once from end to end: its pages need no room in the cache.
            source.withSmallCache([&] {
                for (const QString& table : tables) {
                    std::optional<TableRuns> part = indexuj_tabulku(source, table, [&handover] {
                        handover.rows.fetch_add(1, std::memory_order_relaxed);
                        return !handover.stop.load(std::memory_order_relaxed);
                    });
                    if (!part)
                        break;
                    const std::lock_guard lock(handover.mutex);
                    handover.parts.push_back(std::move(*part));
                    handover.ready.notify_one();
                }
            });
        } catch (...) {
            handover.failure = std::current_exception();
        }
        source = {};
        const std::lock_guard lock(handover.mutex);
        handover.done = true;
        handover.ready.notify_one();
    });
    bool joined = false;
    const auto join = [&] {
        if (std::exchange(joined, true))
            return;
        handover.stop = true;
        reader.join();
    };
    const auto joinedAnyway = qScopeGuard(join);

    // The rows are told of, and the user heard, here, as the reading thread meets them.
    qint64 told = 0;
    bool stopped = false;
    const auto tell = [&] {
        for (const qint64 read = handover.rows.load(); !stopped && told < read; ++told) {
            stopped = break_it && break_it();
            if (!stopped && zobraz_zaznam)
                zobraz_zaznam();
        }
        return !stopped;
    };
    const auto between = [&] {
        if (betweenPortions)
            betweenPortions();
        return tell();
    };
    for (size_t taken = 0; !stopped;) {
        // The tables read while the last ones were written are written together, in fewer transactions.
        std::deque<TableRuns> parts;
        {
            std::unique_lock lock(handover.mutex);
            handover.ready.wait_for(lock, std::chrono::milliseconds(20),
                                    [&] { return !handover.parts.empty() || handover.done; });
            if (handover.parts.empty() && handover.done)
                break;
            std::swap(parts, handover.parts);
        }
        if (!tell())
            break;
        if (parts.empty())
            continue;
        if (!writers_)
            writers_ = std::make_unique<Writers>(*this);
        for (TableRuns& part : parts) {
            for (qint64 shown = part.rows; zobraz_zaznam && taken < sizes.size() && shown < sizes[taken]; ++shown)
                zobraz_zaznam();
            ++taken;
            if (!add(std::move(part), between))
                break;
        }
        if (!stopped)
            (void)write(false, between);
    }
    join();
    if (handover.failure)
        std::rethrow_exception(handover.failure);
    if (stopped) {
        writers_.reset();
        return false;
    }
    return true;
}

bool cusfulltext::add(TableRuns&& table, const std::function<bool()>& between)
{
    // Written each time that a run's worth is merged, as a run is written aside: neither grows with the practice. A
    // word's occurrences may be written before the word itself, which follows them once they are all known.
    const qint64 most = std::max<qint64>(1, occurrencesPerRun);
    QString field;
    QString text;
    quint32 key = 0;
    quint32 check = 0;
    int count = 0;
    int number = 0;
    const bool merged = mergeRuns(
        *runFile_, table.runs,
        {[&](int slot, const QString& word) {
             field = table.fields[slot];
             text = word;
             key = wordKeyOf(table.table, field, text);
             check = 0;
             count = 0;
             number = int(words() + 1);
             return true;
         },
         [&](std::span<const int> ids) {
             for (const int id : ids) {
                 check += checkOf(key, id);
                 occurrences_.emplace_back(number, id);
             }
             count += int(ids.size());
             return !writing_ || qint64(occurrences_.size()) < 2 * most || writeOccurrences(false, between);
         },
         [&] {
             words_.push_back({table.table, field, text, count});
             checks_.push_back(check);
             return !writing_ || qint64(words_.size()) * kOccurrencesPerWord < most || writeWords(false, between);
         }});
    if (!merged)
        return false;
    if (writing_) {
        for (WordRun& run : table.runs)
            runFile_->keep(run);
        read_.push_back(std::move(table));
    }
    return true;
}

bool cusfulltext::write(bool last, const std::function<bool()>& between)
{
    return writeWords(last, between) && writeOccurrences(last, between);
}

bool cusfulltext::writeWords(bool last, const std::function<bool()>& between)
{
    Writers& writers = *writers_;
    if (!writers.words->writeUpTo(words(), last, between) || !writers.checkRows->writeUpTo(words(), last, between))
        return false;
    // Each writer is done with every row before those known: the next ones follow on.
    wordsBefore_ = words();
    words_.clear();
    checks_.clear();
    return true;
}

bool cusfulltext::writeOccurrences(bool last, const std::function<bool()>& between)
{
    // New occurrences are appended in the order of each of their tags, so the file's new pages are not read again by
    // the rebuild: a large practice's would otherwise take gigabytes of the computer's memory.
    AppendedPages appended(database_.path());
    const auto releasing = [&] {
        appended.release(kLastOccurrencesKept);
        return between();
    };
    if (!writers_->occurrences->writeUpTo(occurrences(), last, releasing))
        return false;
    occurrencesBefore_ = occurrences();
    occurrences_.clear();
    return true;
}

bool cusfulltext::indexuj_databazi()
{
    try {
        return build();
    } catch (const Failure& failure) {
        // An occurrences' table found damaged once part of the index was written is emptied, and written anew.
        if (!isFullTextDamage(failure.error()) || !writers_)
            throw;
    }
    writers_.reset();
    return build();
}

bool cusfulltext::build()
{
    writing_ = true;
    ensureFullTextTables(database_);
    // From here on a row written after its table is read is marked, so that the new index never vouches for it.
    keepChangeTriggers(database_);
    lastMarkBefore_ = database_.rows(kFullTextChanged).withDeleted().inStoredOrder().last();
    marksBefore_ = lastMarkBefore_ ? lastMarkBefore_->recno() : 0;
    std::vector<qint64> sizes;
    const QStringList tables = tablesToRead(sizes);
    // The usual cache is enough: each table's words are written in the order of their tag, and the occurrences of
    // each word after those of the word before it; a larger one would only make the memory that the build takes grow.
    std::optional<bool> read = readBesideWriting(tables, sizes);
    if (!read)
        read = readAll(tables, sizes);
    if (!*read)
        return false;
    clean_de();
    return true;
}

std::optional<cusfulltext::TableRuns> cusfulltext::indexuj_tabulku(const Database& database, const QString& table,
                                                                   const std::function<bool()>& row)
{
    TableRuns part{table.toUpper(), {}, {}, 0};
    const TableDef definition = database.storedDefinition(table);
    std::vector<int> fields = indexedFieldsOf(definition);
    std::erase_if(fields, [&](int field) { return !holdsWords(definition.fields[field]); });
    if (!definition.hasField("id"))
        return part;
    const int id = definition.indexOf("id");
    // A field's slot is its position among the table's, whose words are the table's own.
    for (const int field : fields)
        part.fields << definition.fields[field].name.toUpper();
    // Only the id and the indexed fields are read: a card has over a hundred fields, and few of them hold words.
    QList<AnyField> read{AnyField(id)};
    for (const int field : fields)
        read << AnyField(field);
    WordRuns runs(*runFile_, occurrencesPerRun);
    // Two batches ahead of the one taken keep reading the rows from waiting for the threads; each more would hold its
    // texts and words in memory, and be taken after the last row all the same.
    const size_t ahead = 2;
    std::deque<std::future<CutBatch>> cutting;
    // The texts are bounded too: a practice's long memos must not fill the memory.
    Batch batch;
    const auto send = [&] {
        if (batch.ends.empty())
            return;
        cutting.push_back(std::async(std::launch::async, &cusfulltext::cut, std::move(batch)));
        batch = {};
        for (; cutting.size() > ahead; cutting.pop_front())
            take(cutting.front().get(), runs);
    };
    // As stored: the thread that cuts a value makes its characters.
    const auto value = [&](int rowId, size_t each, QByteArrayView text) {
        if (text.isEmpty())
            return;
        batch.slots.push_back(int(each));
        batch.ids.push_back(rowId);
        batch.texts.append(text);
        batch.ends.push_back(batch.texts.size());
    };
    const auto rowDone = [&] {
        if (qsizetype(batch.ends.size()) >= valuesPerBatch || batch.texts.size() >= kBytesPerBatch)
            send();
    };
    bool walked = true;
    if (definition.fields[id].type == FieldType::Integer) {
        // Straight from the stored columns, without a record for each of the millions of rows.
        walked = database.rows(table).walkStored(
            {id}, fields, [&](std::span<const qint64> numbers, std::span<const QByteArrayView> texts) {
                if (!row())
                    return false;
                ++part.rows;
                for (size_t each = 0; each < fields.size(); ++each)
                    value(int(numbers[0]), each, texts[each]);
                rowDone();
                return true;
            });
    } else {
        walked = database.rows(table).inStoredOrder().walk(read, [&](const Record& stored) {
            if (!row())
                return false;
            ++part.rows;
            for (size_t each = 0; each < fields.size(); ++each)
                value(stored.get<int>(id), each, stored.textBytes(fields[each]));
            rowDone();
            return true;
        });
    }
    if (!walked) {
        for (; !cutting.empty(); cutting.pop_front())
            cutting.front().wait();
        return std::nullopt;
    }
    send();
    for (; !cutting.empty(); cutting.pop_front())
        take(cutting.front().get(), runs);
    runs.endBatch(true);
    part.runs = runs.runs();
    return part;
}

cusfulltext::CutBatch cusfulltext::cut(const Batch& batch)
{
    CutBatch result;
    // Every value is made characters and normalised in one text, where the words stay as views: a word that the batch
    // has met costs no copy.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    result.text.resize(decoder.requiredSpace(batch.texts.size()));
    QChar* const text = result.text.data();
    QChar* end = text;
    WordPlaces known;
    qsizetype from = 0;
    for (size_t value = 0; value < batch.ends.size(); ++value) {
        QChar* const begin = end;
        end = decoder.appendToBuffer(begin, QByteArrayView(batch.texts).sliced(from, batch.ends[value] - from));
        from = batch.ends[value];
        const QStringView normalised = normalizuj(std::span(begin, size_t(end - begin)));
        const int slot = batch.slots[value];
        const int id = batch.ids[value];
        eachWord(normalised, kKeptWordWidth, [&](QStringView word) { indexuj_slovo(result, known, word, slot, id); });
    }
    return result;
}

void cusfulltext::indexuj_slovo(CutBatch& batch, WordPlaces& known, QStringView word, int slot, int id)
{
    if (word.size() < kShortestWord)
        return;
    const size_t hash = qHash(word, size_t(slot));
    const QChar* const text = batch.text.constData();
    bool added = false;
    const int number = known.placeOf(slot, hash, added, [&](int place) {
        const CutWord& met = batch.words[size_t(place)];
        return QStringView(text + met.from, met.size) == word;
    });
    if (added)
        batch.words.push_back({slot, int(word.size()), word.data() - text, hash});
    batch.occurrences.emplace_back(number, id);
}

void cusfulltext::take(const CutBatch& batch, WordRuns& runs)
{
    runs.beforeBatch(qint64(batch.occurrences.size()));
    std::vector<int> numbers;
    numbers.reserve(batch.words.size());
    for (const CutWord& met : batch.words)
        numbers.push_back(runs.numberOf(met.slot, QStringView(batch.text.constData() + met.from, met.size), met.hash));
    for (const auto& [word, id] : batch.occurrences)
        runs.occurs(numbers[size_t(word)], id);
    runs.endBatch(false);
    // The batches are cut by threads that come and go, for each of which the allocator keeps memory of its own.
    thread_local int taken = 0;
    if (++taken % kBatchesBetweenReleases == 0)
        releaseFreedMemory();
}

void cusfulltext::clean_de()
{
    if (!writers_)
        writers_ = std::make_unique<Writers>(*this);
    write(true, [this] {
        if (betweenPortions)
            betweenPortions();
        return true;
    });
    database_
        .transact([&] {
            // The rows marked before the tables were read are in the new index as they are now.
            std::vector<RecNo> read;
            for (const RecNo recno : database_.rows(kFullTextChanged).numbers()) {
                if (recno <= marksBefore_)
                    read.push_back(recno);
            }
            Cursor marks = database_.cursor(kFullTextChanged);
            marks.update(read, [](Record& mark) { mark.setDeleted(true); });
            // A save while the tables were read still found the old index complete and cleared its rows' marks,
            // but the new index holds what those rows were before: they are marked again.
            std::vector<RecNo> cleared;
            forMarksAfter(database_, lastMarkBefore_, [&](const Record& mark) {
                if (mark.isDeleted())
                    cleared.push_back(mark.recno());
            });
            marks.update(cleared, [](Record& mark) { mark.setDeleted(false); });
            markFullTextFinished(database_);
            // Inside the transaction, so that no station writes them again before the index has them.
            addRowsWrittenMeanwhile();
        })
        .orThrow();
    writers_.reset();
    read_.clear();
    runFile_.reset();
}

void cusfulltext::addRowsWrittenMeanwhile()
{
    // A mark's key is that of a field, or of the table for a new row.
    QHash<int, QString> tableOfKey;
    std::map<QString, TableDef> definitions;
    for (const QString& table : database_.tableNames()) {
        if (kNeverIndexed.contains(table, Qt::CaseInsensitive))
            continue;
        const TableDef definition = database_.storedDefinition(table);
        const QString name = table.toUpper();
        bool watched = false;
        for (const int field : indexedFieldsOf(definition)) {
            if (holdsWords(definition.fields[field])) {
                tableOfKey.insert(int(wordKeyOf(name, definition.fields[field].name.toUpper(), {})), name);
                watched = true;
            }
        }
        if (watched) {
            tableOfKey.insert(int(rowKeyOf(table)), name);
            definitions.emplace(name, definition);
        }
    }
    std::map<QString, std::set<int>> written;
    forMarksAfter(database_, lastMarkBefore_, [&](const Record& mark) {
        const auto table = tableOfKey.constFind(mark.get<int>("klic"));
        if (!mark.isDeleted() && table != tableOfKey.cend())
            written[*table].insert(mark.get<int>("id"));
    });
    if (written.empty())
        return;
    // What the new index holds of them is what the rebuild read, which its runs hold; only those of their ids are read.
    std::map<QString, FullTextUpkeep::RowWords> before;
    for (const TableRuns& table : read_) {
        const auto ids = written.find(table.table);
        if (ids == written.end())
            continue;
        FullTextUpkeep::RowWords& words = before[table.table];
        visitRowsOfRuns(*runFile_, table.runs, std::unordered_set<int>(ids->second.begin(), ids->second.end()),
                        [&](int id, int slot, const QString& word) {
                            words[{id, table.fields[slot]}].push_back(word);
                        });
    }
    std::vector<FullTextUpkeep::Written> rows;
    for (auto& [table, ids] : written)
        rows.push_back({definitions.at(table), std::vector<int>(ids.begin(), ids.end()), std::move(before[table])});
    FullTextUpkeep(database_, std::move(rows), lastMarkBefore_).write();
}

} // namespace zepir
