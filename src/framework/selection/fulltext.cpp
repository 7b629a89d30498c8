#include "framework/selection/fulltext.h"

#include "framework/selection/fulltext_index.h"
#include "framework/ui/kody/texts.h"

#include <QRegularExpression>
#include <QThread>

#include <bitset>
#include <chrono>
#include <deque>
#include <future>
#include <thread>
#include <unordered_map>

namespace zepir {
namespace {

constexpr int kShortest = 3;
constexpr int kWordWidth = 32;
// While the new index is written, a transaction writes rows until its time is up, checked every few thousand rows,
// which a few statements of many rows add (a few milliseconds of work): on a busy machine a count of rows alone would
// keep the file from the other stations for seconds, or, on an idle one, make the pauses between transactions a good
// part of the rebuild. Between transactions a pause lets a waiting station in: it tries again within a few
// milliseconds (at most 3.5), so a little more than that is enough, and a longer pause only makes the rebuild slower.
// The old rows are read a page at a time.
constexpr int kRowsPerPage = 8000;
constexpr int kRowsBetweenChecks = 4096;
constexpr auto kLongestTransaction = std::chrono::milliseconds(250);
constexpr auto kGiveWay = std::chrono::milliseconds(5);
// The texts that a thread cuts at a time, whatever the count of values: about 2 MB.
constexpr qsizetype kCharactersPerBatch = qsizetype(1) << 20;

const QStringList kNeverIndexed = {"SYS_FT", "SYS_FTR", "SYS_ZUR", kFullTextChecks, kFullTextChanged};

QString keyOf(const QString& table, const QString& field, const QString& word)
{
    return table + '\x1f' + field + '\x1f' + word;
}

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

/// The words between blanks, and again the parts of each between separators, cut to `width` when it is positive.
/// Views of the text, where splitting copies would cost each of its words a few allocations.
void split(QStringView text, qsizetype width, QStringList& words)
{
    const auto keep = [&](QStringView word) {
        if (!word.trimmed().isEmpty() && word.size() >= kShortest)
            words << (width > 0 ? word.left(width) : word).toString();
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
        keep(each);
        for (qsizetype from = 0; separated && from < each.size();) {
            qsizetype to = from;
            while (to < each.size() && !isSeparator(each[to]))
                ++to;
            keep(each.sliced(from, to - from));
            from = to + 1;
        }
    }
}

/// "*" for any run of characters and "?" for one; everything else stands for itself.
QRegularExpression patternOf(const QString& text)
{
    QString pattern;
    for (const QChar c : text)
        pattern += c == '*' ? QString(".*") : c == '?' ? QString(".") : QRegularExpression::escape(c);
    return QRegularExpression("\\A.*" + pattern + ".*\\z", QRegularExpression::DotMatchesEverythingOption);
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
    // The index keeps 32 characters of a word, and a longer one is found by them.
    if (!value.trimmed().isEmpty())
        split(normalizuj(value), kWordWidth, words);
}

bool isIndexed(const FieldDef& field)
{
    return field.isText() && !field.comment.contains("<NOCPTRANS>");
}

bool holdsWords(const FieldDef& field)
{
    return field.type == FieldType::Memo || field.width >= kShortest;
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

bool agrees(const FullTextLookup& lookup, const QString& word)
{
    const QString text = lookup.text.left(kWordWidth);
    if (lookup.like) {
        thread_local QString last;
        thread_local QRegularExpression pattern;
        if (pattern.pattern().isEmpty() || last != text) {
            pattern = patternOf(text);
            last = text;
        }
        return pattern.match(word).hasMatch();
    }
    // Agreement over the shorter of the two: the words that begin with the text, and those that begin it.
    return word.size() >= kShortest && (word.startsWith(text) || text.startsWith(word));
}

bool cusfulltext::collect()
{
    slotByName_.clear();
    slots_.clear();
    known_.clear();
    words_.clear();
    occurrences_.clear();

    QStringList tables;
    for (const QString& table : database_.tableNames()) {
        if (!kNeverIndexed.contains(table, Qt::CaseInsensitive))
            tables << table;
    }
    // The bar goes by the tables' last row numbers, which an index gives at once, where a count would read every
    // table; after each table it is moved on past the numbers that no row holds any more.
    std::vector<qint64> sizes;
    if (zobraz_soucet) {
        qint64 total = 0;
        for (const QString& table : tables) {
            const std::optional<Record> last = database_.rows(table).withDeleted().inStoredOrder().last();
            total += sizes.emplace_back(last ? last->recno() : 0);
        }
        zobraz_soucet(total);
    }
    for (size_t each = 0; each < size_t(tables.size()); ++each) {
        qint64 shown = 0;
        if (!indexuj_tabulku(tables[qsizetype(each)], shown))
            return false;
        for (; zobraz_zaznam && each < sizes.size() && shown < sizes[each]; ++shown)
            zobraz_zaznam();
    }
    // The occurrences of a word follow each other, so that a look-up reads them from a few pages.
    std::vector<qint64> start(words_.size() + 1, 0);
    for (const auto& [word, id] : occurrences_)
        ++start[size_t(word)];
    for (size_t word = 1; word < start.size(); ++word)
        start[word] += start[word - 1];
    std::vector<std::pair<int, int>> grouped(occurrences_.size());
    for (const auto& occurrence : occurrences_)
        grouped[size_t(start[size_t(occurrence.first - 1)]++)] = occurrence;
    occurrences_ = std::move(grouped);
    return true;
}

bool cusfulltext::indexuj_databazi()
{
    ensureFullTextTables(database_);
    // From here on a row written after its table is read is marked, so that the new index never vouches for it.
    keepChangeTriggers(database_);
    lastMarkBefore_ = database_.rows(kFullTextChanged).withDeleted().inStoredOrder().last();
    marksBefore_ = lastMarkBefore_ ? lastMarkBefore_->recno() : 0;
    if (!collect())
        return false;
    clean_de();
    return true;
}

bool cusfulltext::indexuj_tabulku(const QString& table, qint64& shown)
{
    const TableDef definition = database_.storedDefinition(table);
    std::vector<int> fields = indexedFieldsOf(definition);
    std::erase_if(fields, [&](int field) { return !holdsWords(definition.fields[field]); });
    if (!definition.hasField("id"))
        return true;
    const int id = definition.indexOf("id");
    std::vector<int> slots;
    for (const int field : fields) {
        slots.push_back(slotOf(table.toUpper(), definition.fields[field].name.toUpper()));
    }
    // Only the id and the indexed fields are read: a card has over a hundred fields, and few of them hold words.
    QList<AnyField> read{AnyField(id)};
    for (const int field : fields)
        read << AnyField(field);
    // A few batches ahead of the one taken keep reading the rows from waiting for the threads; more would only be
    // taken after the last row.
    const size_t ahead = size_t(std::clamp(QThread::idealThreadCount(), 2, 4));
    std::deque<std::future<CutBatch>> cutting;
    Batch batch;
    qsizetype characters = 0; // of the batch's texts: a practice's long memos must not fill the memory
    const auto send = [&] {
        if (batch.texts.empty())
            return;
        cutting.push_back(std::async(std::launch::async, &cusfulltext::cut, std::move(batch)));
        batch = {};
        characters = 0;
        for (; cutting.size() > ahead; cutting.pop_front())
            take(cutting.front().get());
    };
    const bool walked = database_.rows(table).inStoredOrder().walk(read, [&](const Record& row) {
        if (break_it && break_it())
            return false;
        if (zobraz_zaznam) {
            zobraz_zaznam();
            ++shown;
        }
        const int rowId = row.get<int>(id);
        for (size_t each = 0; each < fields.size(); ++each) {
            QString text = row.get<QString>(fields[each]);
            if (text.isEmpty())
                continue;
            batch.slots.push_back(slots[each]);
            batch.ids.push_back(rowId);
            characters += text.size();
            batch.texts.push_back(std::move(text));
        }
        if (qsizetype(batch.texts.size()) >= valuesPerBatch || characters >= kCharactersPerBatch)
            send();
        return true;
    });
    if (!walked)
        return false;
    send();
    for (; !cutting.empty(); cutting.pop_front())
        take(cutting.front().get());
    return true;
}

cusfulltext::CutBatch cusfulltext::cut(const Batch& batch)
{
    CutBatch result;
    std::unordered_map<int, QHash<QString, int>> known; // by slot, then by word: its number in the batch
    QStringList words;
    for (size_t value = 0; value < batch.texts.size(); ++value) {
        keptWordsOf(batch.texts[value], words);
        QHash<QString, int>& inSlot = known[batch.slots[value]];
        for (const QString& word : std::as_const(words))
            indexuj_slovo(result, inSlot, word, batch.slots[value], batch.ids[value]);
    }
    return result;
}

void cusfulltext::indexuj_slovo(CutBatch& batch, QHash<QString, int>& known, const QString& word, int slot, int id)
{
    if (word.size() < kShortest)
        return;
    auto number = known.find(word);
    if (number == known.end()) {
        number = known.insert(word, int(batch.words.size()));
        batch.words.emplace_back(slot, word);
    }
    batch.occurrences.emplace_back(*number, id);
}

void cusfulltext::take(const CutBatch& batch)
{
    std::vector<int> numbers;
    numbers.reserve(batch.words.size());
    for (const auto& [slot, word] : batch.words) {
        QHash<QString, int>& known = known_[size_t(slot)];
        auto number = known.find(word);
        if (number == known.end()) {
            const auto& [table, field] = slots_[size_t(slot)];
            words_.push_back({table, field, word, 0});
            number = known.insert(word, int(words_.size()));
        }
        numbers.push_back(*number);
    }
    for (const auto& [word, id] : batch.occurrences) {
        const int number = numbers[size_t(word)];
        ++words_[size_t(number - 1)].count;
        occurrences_.emplace_back(number, id);
    }
}

int cusfulltext::slotOf(const QString& table, const QString& field)
{
    const QString key = keyOf(table, field, {});
    auto known = slotByName_.find(key);
    if (known == slotByName_.end()) {
        known = slotByName_.insert(key, int(slots_.size()));
        slots_.emplace_back(table, field);
        known_.emplace_back();
    }
    return *known;
}

void cusfulltext::clean_de()
{
    ensureFullTextTables(database_);
    const FullTextBuildLock lock(database_);
    // From the mark on no search trusts the rows, until the last portion is written and the mark goes.
    database_.transact([&] { markFullTextUnfinished(database_); }).orThrow();
    const std::optional<Record> mark = database_.rows(kFullTextWords).matching("id", 0).first();
    // The new rows take the places of the old ones, a portion per transaction: erasing millions of rows at once
    // would keep every other station from saving for as long. An old row that already holds its new one is left as
    // it is, so that a rebuild of an index that has not changed writes next to nothing.
    const auto write = [&](const QString& table, qint64 count, const std::function<void(Record&, qint64)>& fill,
                           const std::function<bool(const Record&, qint64)>& holds) {
        Cursor rows = database_.cursor(table);
        // Deleted rows too, as they keep their numbers, which a new row in a place after them would repeat.
        const Rows stored = rows.allRows().withDeleted();
        struct Change {
            RecNo recno;
            qint64 position; ///< of the new row that it takes; -1 for an old row left over
        };
        std::deque<Change> changes; // found, and not written yet
        std::optional<Record> lastRead;
        bool oldDone = false;
        qint64 oldRows = 0; // read so far
        qint64 next = -1;   // the new row to be appended next, once every old one has been read
        for (;;) {
            // The old rows are read a page at a time, so that no statement stays open between portions, and a
            // portion's worth of them ahead: a new row is appended only after every old one has its place, as it
            // must not take a number that an old one still holds.
            const int pageSize = std::min(kRowsPerPage, rowsPerPortion);
            for (qint64 considered = 0;
                 !oldDone && considered < rowsPerPortion && qint64(changes.size()) < rowsPerPortion;) {
                const std::vector<Record> page = stored.pageAfter(lastRead ? &*lastRead : nullptr, pageSize);
                oldDone = qint64(page.size()) < pageSize;
                considered += qint64(page.size());
                if (!page.empty())
                    lastRead = page.back();
                for (const Record& row : page) {
                    if (mark && row.recno() == mark->recno() && table == kFullTextWords)
                        continue;
                    const qint64 position = oldRows++;
                    if (position < count && (row.isDeleted() || !holds(row, position)))
                        changes.push_back({row.recno(), position});
                    else if (position >= count && !row.isDeleted())
                        changes.push_back({row.recno(), -1});
                }
            }
            if (oldDone && next < 0)
                next = std::min(oldRows, count);
            // A portion that finds nothing to change writes nothing, but is a portion all the same.
            bool wrote = false;
            if (!changes.empty() || (next >= 0 && next < count))
                database_
                    .transact([&] {
                        const auto until = std::chrono::steady_clock::now() + kLongestTransaction;
                        int written = 0;
                        while (written < rowsPerPortion && std::chrono::steady_clock::now() < until) {
                            const int step = std::min(kRowsBetweenChecks, rowsPerPortion - written);
                            std::vector<RecNo> reused;
                            QHash<RecNo, qint64> position;
                            std::vector<RecNo> surplus;
                            for (; !changes.empty() && step > int(reused.size() + surplus.size());
                                 changes.pop_front()) {
                                const Change& change = changes.front();
                                if (change.position >= 0) {
                                    reused.push_back(change.recno);
                                    position.insert(change.recno, change.position);
                                } else {
                                    surplus.push_back(change.recno);
                                }
                            }
                            if (!reused.empty())
                                rows.update(reused, [&](Record& row) {
                                    fill(row, position.value(row.recno()));
                                    row.setDeleted(false);
                                });
                            if (!surplus.empty())
                                rows.update(surplus, [](Record& row) { row.setDeleted(true); });
                            std::vector<Record> fresh;
                            if (changes.empty() && next >= 0) {
                                for (const qint64 added = std::min(count, next + step - qint64(reused.size()));
                                     next < added; ++next) {
                                    Record row = rows.blank();
                                    fill(row, next);
                                    fresh.push_back(std::move(row));
                                }
                            }
                            const int done = int(reused.size() + surplus.size() + fresh.size());
                            if (!fresh.empty())
                                rows.appendAll(std::move(fresh));
                            written += done;
                            wrote = wrote || done > 0;
                            // The rest of the old rows must be read before anything more can be written.
                            if (done == 0 || (changes.empty() && (next < 0 || next >= count)))
                                break;
                        }
                    })
                    .orThrow();
            if (betweenPortions)
                betweenPortions();
            if (wrote)
                std::this_thread::sleep_for(kGiveWay);
            if (changes.empty() && oldDone && next >= count)
                break;
        }
    };
    const TableDef words = database_.storedDefinition(kFullTextWords);
    const int wordId = words.indexOf("id");
    const int table = words.indexOf("tabulka");
    const int field = words.indexOf("polozka");
    const int word = words.indexOf("slovo");
    const int count = words.indexOf("pocet");
    const auto fillWord = [&](Record& row, qint64 index) {
        const Word& each = words_[size_t(index)];
        row.set(wordId, int(index + 1))
            .set(table, each.table)
            .set(field, each.field)
            .set(word, each.word)
            .set(count, each.count);
    };
    write(kFullTextWords, qint64(words_.size()), fillWord, [&](const Record& row, qint64 index) {
        const Word& each = words_[size_t(index)];
        return row.get<int>(wordId) == index + 1 && row.get<int>(count) == each.count &&
               row.get<QString>(word) == each.word && row.get<QString>(field) == each.field &&
               row.get<QString>(table) == each.table;
    });
    const TableDef occurrences = database_.storedDefinition(kFullTextOccurrences);
    const int occurrenceId = occurrences.indexOf("id");
    const int head = occurrences.indexOf("id_hlava");
    const int row = occurrences.indexOf("id_table");
    write(
        kFullTextOccurrences, qint64(occurrences_.size()),
        [&](Record& each, qint64 index) {
            const auto [number, id] = occurrences_[size_t(index)];
            each.set(occurrenceId, int(index + 1)).set(head, number).set(row, id);
        },
        [&](const Record& each, qint64 index) {
            const auto [number, id] = occurrences_[size_t(index)];
            return each.get<int>(occurrenceId) == index + 1 && each.get<int>(head) == number &&
                   each.get<int>(row) == id;
        });
    // A word's key once for the word, not once for each of its occurrences.
    std::vector<quint32> keys;
    keys.reserve(words_.size());
    for (const Word& each : words_)
        keys.push_back(wordKeyOf(each.table, each.field, each.word));
    std::vector<quint32> checks(words_.size(), 0);
    for (const auto& [number, id] : occurrences_)
        checks[size_t(number - 1)] += checkOf(keys[size_t(number - 1)], id);
    const TableDef checkTable = database_.storedDefinition(kFullTextChecks);
    const int checkWord = checkTable.indexOf("id_hlava");
    const int check = checkTable.indexOf("kontrola");
    write(
        kFullTextChecks, qint64(checks.size()),
        [&](Record& each, qint64 index) { each.set(checkWord, int(index + 1)).set(check, int(checks[size_t(index)])); },
        [&](const Record& each, qint64 index) {
            return each.get<int>(checkWord) == index + 1 && each.get<int>(check) == int(checks[size_t(index)]);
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
        })
        .orThrow();
}

namespace {

/// The searched fields of the looked-up table, by position.
std::vector<int> searchedFieldsOf(const TableDef& definition, const FullTextLookup& lookup, const QStringList& withheld)
{
    std::vector<int> fields;
    for (const int field : indexedFieldsOf(definition)) {
        const QString name = definition.fields[field].name;
        if ((lookup.field.isEmpty() || name.compare(lookup.field, Qt::CaseInsensitive) == 0) &&
            !withheld.contains(lookup.table + '.' + name, Qt::CaseInsensitive))
            fields.push_back(field);
    }
    return fields;
}

/// The stored words that agree with the look-up, by id, with their keys.
std::vector<std::pair<int, quint32>> agreeingWords(const Database& database, const FullTextLookup& lookup,
                                                   const QStringList& withheld)
{
    const QString text = lookup.text.left(kWordWidth);
    const QString table = lookup.table.toUpper();
    std::vector<std::pair<int, quint32>> found;
    const auto take = [&](const Rows& rows) {
        for (const Record& word : rows) {
            if (word.get<int>("id") <= 0 || word.get<QString>("tabulka").trimmed() != table)
                continue;
            const QString field = word.get<QString>("polozka").trimmed();
            if ((!lookup.field.isEmpty() && field.compare(lookup.field, Qt::CaseInsensitive) != 0) ||
                withheld.contains(lookup.table + '.' + field, Qt::CaseInsensitive))
                continue;
            const QString slovo = word.get<QString>("slovo").trimmed();
            if (agrees(lookup, slovo))
                found.emplace_back(word.get<int>("id"), wordKeyOf(table, field, slovo));
        }
    };
    const Rows words = database.rows(kFullTextWords);
    if (lookup.like) {
        take(words.matching("tabulka", table));
    } else {
        take(words.startingWith("slovo", text));
        // In the Czech order CH is a letter of its own, after H, so the words whose C begins a CH lie apart.
        if (text.endsWith(u'C'))
            take(words.startingWith("slovo", text + u'H'));
        for (int length = kShortest; length < text.size(); ++length)
            take(words.matching("slovo", text.left(length)));
    }
    return found;
}

} // namespace

std::set<int> fullTextIds(const Database& database, const FullTextLookup& lookup, const QStringList& withheld)
{
    std::set<int> ids;
    if (lookup.text.size() < kShortest || !database.hasTable(lookup.table) ||
        fullTextState(database) != FullTextState::Complete)
        return ids;
    const Cursor rows = database.cursor(lookup.table);
    const TableDef& definition = rows.definition();
    const std::vector<int> fields = searchedFieldsOf(definition, lookup, withheld);

    // The occurrences of a word are trusted when they make its check; the rows of one that does not are read again.
    std::set<int> doubtful;
    // A word whose check fails may have lost occurrences of rows that no occurrence names any more, and without the
    // triggers rows can be written past the index unmarked: then only the rows themselves can answer.
    bool fromRows = !watchesChanges(database, lookup.table);
    const Rows occurrences = database.rows(kFullTextOccurrences);
    const Rows checks = database.rows(kFullTextChecks);
    for (const auto& [word, key] : agreeingWords(database, lookup, withheld)) {
        if (fromRows)
            break;
        std::vector<int> rowsOfWord;
        quint32 check = 0;
        for (const Record& occurrence : occurrences.matching("id_hlava", word).toList({"id_table"})) {
            rowsOfWord.push_back(occurrence.get<int>("id_table"));
            check += checkOf(key, rowsOfWord.back());
        }
        const std::optional<Record> stored = checks.matching("id_hlava", word).first();
        fromRows = !stored || quint32(stored->get<int>("kontrola")) != check;
        ids.insert(rowsOfWord.begin(), rowsOfWord.end());
    }
    QList<AnyField> read{AnyField("id")};
    for (const int field : fields)
        read << AnyField(field);
    const auto holds = [&](auto from, auto to) {
        return std::any_of(from, to, [&](const QString& text) {
            return std::ranges::any_of(keptWordsOf(text), [&](const QString& word) { return agrees(lookup, word); });
        });
    };
    if (fromRows) {
        ids.clear();
        rows.allRows().walk(read, [&](const Record& row) {
            QStringList texts;
            for (const int field : fields)
                texts << row.get<QString>(field);
            if (holds(texts.cbegin(), texts.cend()))
                ids.insert(row.get<int>("id"));
            return true;
        });
        return ids;
    }
    // So are the rows whose searched fields were written past the index, and the rows added past it.
    QList<Value> keys{Value(int(rowKeyOf(lookup.table)))};
    for (const int field : fields)
        keys << Value(int(wordKeyOf(lookup.table.toUpper(), definition.fields[field].name.toUpper(), {})));
    const std::vector<Value> fieldKeys(keys.begin(), keys.end());
    for (const Record& mark :
         database.rows(kFullTextChanged).where(inList(Expr::field("klic"), fieldKeys)).toList({"id"}))
        doubtful.insert(mark.get<int>("id"));
    for (const int row : doubtful)
        ids.erase(row);
    if (doubtful.empty())
        return ids;

    // Only what a doubtful row holds today counts.
    for (const QStringList& row : rows.textsOf("id", std::vector<int>(doubtful.begin(), doubtful.end()), read)) {
        if (holds(row.cbegin() + 1, row.cend()))
            ids.insert(row.front().toInt());
    }
    return ids;
}

} // namespace zepir
