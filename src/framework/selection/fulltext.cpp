#include "framework/selection/fulltext.h"

#include "framework/ui/kody/texts.h"

#include <QRegularExpression>

#include <chrono>
#include <deque>
#include <thread>

namespace zepir {
namespace {

constexpr int kShortest = 3;
constexpr int kWordWidth = 32;
// While the new index replaces the old one, a transaction writes rows until either bound is reached, the time checked
// every few hundred rows: on a busy machine the rows alone would keep the file from the other stations for seconds.
// Between transactions a pause lets a waiting station in: it tries again within a few milliseconds, so a few times
// that is enough, and a longer pause only makes the rebuild slower.
constexpr int kRowsPerTransaction = 8000;
constexpr int kRowsBetweenChecks = 250;
constexpr auto kLongestTransaction = std::chrono::milliseconds(250);
constexpr auto kGiveWay = std::chrono::milliseconds(20);

const QString kWords = "SYS_FT";
const QString kOccurrences = "SYS_FTR";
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

bool isIndexed(const FieldDef& field)
{
    return field.isText() && !field.comment.contains("<NOCPTRANS>");
}

bool cusfulltext::indexuj_databazi()
{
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
    clean_de();
    return true;
}

bool cusfulltext::indexuj_tabulku(const QString& table)
{
    const TableDef definition = database_.storedDefinition(table);
    if (!definition.hasField("id"))
        return true;
    const int id = definition.indexOf("id");
    std::vector<int> fields;
    for (int index = 0; index < int(definition.fields.size()); ++index) {
        if (isIndexed(definition.fields[index]))
            fields.push_back(index);
    }
    const QString name = table.toUpper();
    for (const Record& row : database_.rows(table).inStoredOrder()) {
        if (break_it && break_it())
            return false;
        if (zobraz_zaznam)
            zobraz_zaznam();
        for (const int field : fields) {
            const QString text = row.get<QString>(field);
            if (text.trimmed().isEmpty())
                continue;
            const QString fieldName = definition.fields[field].name.toUpper();
            const int rowId = row.get<int>(id);
            for (const QString& word : wordsOf(normalizuj(text)))
                indexuj_slovo(word, name, fieldName, rowId);
        }
    }
    return true;
}

void cusfulltext::indexuj_slovo(const QString& word, const QString& table, const QString& field, int id)
{
    if (word.size() < kShortest)
        return;
    // The index keeps 32 characters of a word, and a longer one is found by them.
    const QString kept = word.left(kWordWidth);
    const QString key = keyOf(table, field, kept);
    auto known = known_.find(key);
    if (known == known_.end()) {
        words_.push_back({table, field, kept, 0});
        known = known_.insert(key, int(words_.size()));
    }
    ++words_[size_t(*known - 1)].count;
    occurrences_.emplace_back(*known, id);
}

void cusfulltext::clean_de()
{
    // The new rows take the places of the old ones, a portion per transaction: erasing millions of rows at once
    // would keep every other station from saving for as long.
    const auto replace = [this](const QString& table, qint64 count, const std::function<void(Record&, qint64)>& fill) {
        Cursor rows = database_.cursor(table);
        const Rows stored = rows.allRows();
        std::deque<RecNo> old; // read, and not replaced yet
        std::optional<Record> lastRead;
        bool oldDone = false;
        qint64 next = 0; // the new row to be written next
        for (;;) {
            // The old rows are read a page at a time too, so that no statement stays open between portions.
            if (!oldDone && qint64(old.size()) < kRowsPerTransaction) {
                const std::vector<Record> page = stored.pageAfter(lastRead ? &*lastRead : nullptr, kRowsPerTransaction);
                oldDone = qint64(page.size()) < kRowsPerTransaction;
                if (!page.empty())
                    lastRead = page.back();
                for (const Record& row : page)
                    old.push_back(row.recno());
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
                        rows.update(reused, [&](Record& row) { fill(row, position.value(row.recno())); });
                        const qint64 added = std::min(count, next + step - qint64(reused.size() + surplus.size()));
                        for (; next < added; ++next) {
                            Record row = rows.blank();
                            fill(row, next);
                            rows.append(row);
                        }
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
    replace(kWords, qint64(words_.size()), [this](Record& row, qint64 index) {
        const Word& each = words_[size_t(index)];
        row.set("id", int(index + 1))
            .set("tabulka", each.table)
            .set("polozka", each.field)
            .set("slovo", each.word)
            .set("pocet", each.count);
    });
    replace(kOccurrences, qint64(occurrences_.size()), [this](Record& row, qint64 index) {
        const auto [head, id] = occurrences_[size_t(index)];
        row.set("id", int(index + 1)).set("id_hlava", head).set("id_table", id);
    });
}

std::set<int> fullTextIds(const Database& database, const FullTextLookup& lookup, const QStringList& withheld)
{
    std::set<int> ids;
    if (lookup.text.size() < kShortest || !database.hasTable(kWords))
        return ids;
    const QString text = lookup.text.left(kWordWidth);
    const auto searched = [&](const Record& word) {
        const QString field = word.get<QString>("polozka").trimmed();
        if (!lookup.field.isEmpty() && field.compare(lookup.field, Qt::CaseInsensitive) != 0)
            return false;
        return !withheld.contains(lookup.table + '.' + field, Qt::CaseInsensitive);
    };

    const QString table = lookup.table.toUpper();
    const auto ofTable = [&](const Record& word) {
        return word.get<QString>("tabulka").trimmed() == table && searched(word);
    };
    std::vector<int> found;
    const Rows words = database.rows(kWords);
    if (lookup.like) {
        const QRegularExpression pattern = patternOf(text);
        for (const Record& word : words.matching("tabulka", table)) {
            if (searched(word) && pattern.match(word.get<QString>("slovo").trimmed()).hasMatch())
                found.push_back(word.get<int>("id"));
        }
    } else {
        // Agreement over the shorter of the two: the words that begin with the text, and those that begin it.
        const auto take = [&](const Rows& rows, const std::function<bool(const QString&)>& agrees) {
            for (const Record& word : rows) {
                if (ofTable(word) && agrees(word.get<QString>("slovo").trimmed()))
                    found.push_back(word.get<int>("id"));
            }
        };
        take(words.startingWith("slovo", text), [&](const QString& word) { return word.startsWith(text); });
        for (int length = kShortest; length < text.size(); ++length) {
            const QString start = text.left(length);
            take(words.matching("slovo", start), [&](const QString& word) { return word == start; });
        }
    }
    const Rows occurrences = database.rows(kOccurrences);
    for (const int word : found) {
        for (const Record& occurrence : occurrences.matching("id_hlava", word))
            ids.insert(occurrence.get<int>("id_table"));
    }
    return ids;
}

} // namespace zepir
