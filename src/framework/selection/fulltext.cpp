#include "framework/selection/fulltext.h"

#include "framework/selection/fulltext_index.h"
#include "framework/ui/kody/texts.h"

#include <QRegularExpression>

#include <chrono>
#include <deque>
#include <thread>

namespace zepir {
namespace {

constexpr int kShortest = 3;
constexpr int kWordWidth = 32;
// While the new index is written, a transaction writes rows until either bound is reached, the time checked every
// few hundred rows: on a busy machine the rows alone would keep the file from the other stations for seconds.
// Between transactions a pause lets a waiting station in: it tries again within a few milliseconds, so a few times
// that is enough, and a longer pause only makes the rebuild slower.
constexpr int kRowsPerTransaction = 8000;
constexpr int kRowsBetweenChecks = 250;
constexpr auto kLongestTransaction = std::chrono::milliseconds(250);
constexpr auto kGiveWay = std::chrono::milliseconds(20);

const QStringList kNeverIndexed = {"SYS_FT", "SYS_FTR", "SYS_ZUR"};

QString keyOf(const QString& table, const QString& field, const QString& word)
{
    return table + '\x1f' + field + '\x1f' + word;
}

void split(const QString& text, bool again, QStringList& words)
{
    for (const QString& each : text.split(' ', Qt::SkipEmptyParts)) {
        if (each.trimmed().isEmpty())
            continue;
        if (each.size() >= kShortest)
            words << each;
        const QString parts = uvolni_slova(each);
        if (again && parts != each)
            split(parts, false, words);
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
    static const QString separators = R"(,./-_&|@#$%*()+=[]{}\;:"<>?')";
    QString result = text;
    for (QChar& c : result) {
        if (separators.contains(c))
            c = ' ';
    }
    return result;
}

QStringList wordsOf(const QString& normalised)
{
    QStringList words;
    split(normalised, true, words);
    return words;
}

QStringList keptWordsOf(const QString& value)
{
    if (value.trimmed().isEmpty())
        return {};
    QStringList words = wordsOf(normalizuj(value));
    // The index keeps 32 characters of a word, and a longer one is found by them.
    for (QString& word : words)
        word.truncate(kWordWidth);
    return words;
}

bool isIndexed(const FieldDef& field)
{
    return field.isText() && !field.comment.contains("<NOCPTRANS>");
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
    if (zobraz_soucet) {
        qint64 total = 0;
        for (const QString& table : tables)
            total += database_.rows(table).withDeleted().count();
        zobraz_soucet(total);
    }
    for (const QString& table : tables) {
        if (!indexuj_tabulku(table))
            return false;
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
    if (!collect())
        return false;
    clean_de();
    return true;
}

bool cusfulltext::indexuj_tabulku(const QString& table)
{
    const TableDef definition = database_.storedDefinition(table);
    const std::vector<int> fields = indexedFieldsOf(definition);
    if (!definition.hasField("id"))
        return true;
    const int id = definition.indexOf("id");
    std::vector<int> slots;
    for (const int field : fields) {
        slots.push_back(slotOf(table.toUpper(), definition.fields[field].name.toUpper()));
    }
    for (const Record& row : database_.rows(table).inStoredOrder()) {
        if (break_it && break_it())
            return false;
        if (zobraz_zaznam)
            zobraz_zaznam();
        const int rowId = row.get<int>(id);
        for (size_t each = 0; each < fields.size(); ++each) {
            for (const QString& word : keptWordsOf(row.get<QString>(fields[each])))
                indexuj_slovo(word, slots[each], rowId);
        }
    }
    return true;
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

void cusfulltext::indexuj_slovo(const QString& word, const QString& table, const QString& field, int id)
{
    indexuj_slovo(word, slotOf(table, field), id);
}

void cusfulltext::indexuj_slovo(const QString& word, int slot, int id)
{
    if (word.size() < kShortest)
        return;
    QHash<QString, int>& known = known_[size_t(slot)];
    auto number = known.find(word);
    if (number == known.end()) {
        const auto& [table, field] = slots_[size_t(slot)];
        words_.push_back({table, field, word, 0});
        number = known.insert(word, int(words_.size()));
    }
    ++words_[size_t(*number - 1)].count;
    occurrences_.emplace_back(*number, id);
}

void cusfulltext::clean_de()
{
    ensureFullTextTables(database_);
    const FullTextBuildLock lock(database_);
    // From the mark on no search trusts the rows, until the last portion is written and the mark goes.
    database_.transact([&] { markFullTextUnfinished(database_); }).orThrow();
    const std::optional<Record> mark = database_.rows(kFullTextWords).matching("id", 0).first();
    // The new rows take the places of the old ones, a portion per transaction: erasing millions of rows at once
    // would keep every other station from saving for as long.
    const auto write = [&](const QString& table, qint64 count, const std::function<void(Record&, qint64)>& fill) {
        Cursor rows = database_.cursor(table);
        // Deleted rows too, as they keep their numbers, which a new row in a place after them would repeat.
        const Rows stored = rows.allRows().withDeleted();
        std::deque<RecNo> old; // read, and not replaced yet
        std::optional<Record> lastRead;
        bool oldDone = false;
        qint64 next = 0; // the new row to be written next
        for (;;) {
            // The old rows are read a page at a time too, so that no statement stays open between portions; a
            // portion never runs out of them while some are left, since a new row must not take a number that an
            // old one still holds.
            while (!oldDone && qint64(old.size()) < kRowsPerTransaction) {
                const std::vector<Record> page = stored.pageAfter(lastRead ? &*lastRead : nullptr, kRowsPerTransaction);
                oldDone = qint64(page.size()) < kRowsPerTransaction;
                if (!page.empty())
                    lastRead = page.back();
                for (const Record& row : page) {
                    if (!mark || row.recno() != mark->recno() || table != kFullTextWords)
                        old.push_back(row.recno());
                }
            }
            if (old.empty() && next >= count)
                break;
            database_
                .transact([&] {
                    const auto until = std::chrono::steady_clock::now() + kLongestTransaction;
                    int written = 0;
                    do {
                        std::vector<RecNo> reused;
                        QHash<RecNo, qint64> position;
                        std::vector<RecNo> surplus;
                        const int step = std::min(kRowsBetweenChecks, kRowsPerTransaction - written);
                        for (; !old.empty() && step > int(reused.size() + surplus.size()); old.pop_front()) {
                            if (next < count) {
                                reused.push_back(old.front());
                                position.insert(old.front(), next++);
                            } else {
                                surplus.push_back(old.front());
                            }
                        }
                        rows.update(reused, [&](Record& row) {
                            fill(row, position.value(row.recno()));
                            row.setDeleted(false);
                        });
                        const qint64 added = std::min(count, next + step - qint64(reused.size() + surplus.size()));
                        std::vector<Record> fresh;
                        for (; next < added; ++next) {
                            Record row = rows.blank();
                            fill(row, next);
                            fresh.push_back(std::move(row));
                        }
                        rows.appendAll(std::move(fresh));
                        rows.update(surplus, [](Record& row) { row.setDeleted(true); });
                        written += step;
                    } while (written < kRowsPerTransaction && (!old.empty() || next < count) &&
                             std::chrono::steady_clock::now() < until);
                })
                .orThrow();
            if (betweenPortions)
                betweenPortions();
            std::this_thread::sleep_for(kGiveWay);
        }
    };
    const TableDef words = database_.storedDefinition(kFullTextWords);
    const int wordId = words.indexOf("id");
    const int table = words.indexOf("tabulka");
    const int field = words.indexOf("polozka");
    const int word = words.indexOf("slovo");
    const int count = words.indexOf("pocet");
    write(kFullTextWords, qint64(words_.size()), [&](Record& row, qint64 index) {
        const Word& each = words_[size_t(index)];
        row.set(wordId, int(index + 1))
            .set(table, each.table)
            .set(field, each.field)
            .set(word, each.word)
            .set(count, each.count);
    });
    const TableDef occurrences = database_.storedDefinition(kFullTextOccurrences);
    const int occurrenceId = occurrences.indexOf("id");
    const int head = occurrences.indexOf("id_hlava");
    const int row = occurrences.indexOf("id_table");
    write(kFullTextOccurrences, qint64(occurrences_.size()), [&](Record& each, qint64 index) {
        const auto [number, id] = occurrences_[size_t(index)];
        each.set(occurrenceId, int(index + 1)).set(head, number).set(row, id);
    });
    database_.transact([&] { markFullTextFinished(database_); }).orThrow();
}

namespace {

/// The index's candidates: the ids of the rows that its occurrences of agreeing words name.
std::set<int> candidatesOf(const Database& database, const FullTextLookup& lookup, const QStringList& withheld)
{
    std::set<int> ids;
    const QString text = lookup.text.left(kWordWidth);
    const QString table = lookup.table.toUpper();
    const auto searched = [&](const Record& word) {
        if (word.get<int>("id") <= 0 || word.get<QString>("tabulka").trimmed() != table)
            return false;
        const QString field = word.get<QString>("polozka").trimmed();
        if (!lookup.field.isEmpty() && field.compare(lookup.field, Qt::CaseInsensitive) != 0)
            return false;
        return !withheld.contains(lookup.table + '.' + field, Qt::CaseInsensitive);
    };
    std::vector<int> found;
    const Rows words = database.rows(kFullTextWords);
    const auto take = [&](const Rows& rows) {
        for (const Record& word : rows) {
            if (searched(word) && agrees(lookup, word.get<QString>("slovo").trimmed()))
                found.push_back(word.get<int>("id"));
        }
    };
    if (lookup.like) {
        take(words.matching("tabulka", table));
    } else {
        take(words.startingWith("slovo", text));
        for (int length = kShortest; length < text.size(); ++length)
            take(words.matching("slovo", text.left(length)));
    }
    const Rows occurrences = database.rows(kFullTextOccurrences);
    for (const int word : found) {
        for (const Record& occurrence : occurrences.matching("id_hlava", word).toList({"id_table"}))
            ids.insert(occurrence.get<int>("id_table"));
    }
    return ids;
}

} // namespace

std::set<int> fullTextIds(const Database& database, const FullTextLookup& lookup, const QStringList& withheld)
{
    std::set<int> ids;
    if (lookup.text.size() < kShortest || !database.hasTable(lookup.table) ||
        fullTextState(database) != FullTextState::Complete)
        return ids;
    const std::set<int> candidates = candidatesOf(database, lookup, withheld);
    if (candidates.empty())
        return ids;

    // Each candidate is read again: only what its row holds today counts.
    const Cursor rows = database.cursor(lookup.table);
    const TableDef& definition = rows.definition();
    std::vector<int> fields;
    for (const int field : indexedFieldsOf(definition)) {
        const QString name = definition.fields[field].name;
        if ((lookup.field.isEmpty() || name.compare(lookup.field, Qt::CaseInsensitive) == 0) &&
            !withheld.contains(lookup.table + '.' + name, Qt::CaseInsensitive))
            fields.push_back(field);
    }
    QList<AnyField> read{AnyField("id")};
    for (const int field : fields)
        read << AnyField(field);
    for (const QStringList& row : rows.textsOf("id", std::vector<int>(candidates.begin(), candidates.end()), read)) {
        const bool holds = std::any_of(row.begin() + 1, row.end(), [&](const QString& text) {
            return std::ranges::any_of(keptWordsOf(text), [&](const QString& word) { return agrees(lookup, word); });
        });
        if (holds)
            ids.insert(row.front().toInt());
    }
    return ids;
}

} // namespace zepir
