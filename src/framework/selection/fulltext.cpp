#include "framework/selection/fulltext.h"

#include "framework/selection/fulltext_index.h"
#include "framework/ui/kody/texts.h"

#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace zepir {
namespace {

constexpr int kShortest = 3;
constexpr int kWordWidth = 32;
// While the new index is written, a transaction writes rows until either bound is reached, the time checked after
// each few thousand rows: on a busy machine the rows alone would keep the file from the other stations for seconds.
// Between transactions a pause lets a waiting station in: it tries again within a few milliseconds, so a few times
// that is enough, and a longer pause only makes the rebuild slower.
constexpr int kRowsPerTransaction = 8000;
constexpr int kRowsBetweenChecks = 2000;
constexpr auto kLongestTransaction = std::chrono::milliseconds(250);
constexpr auto kGiveWay = std::chrono::milliseconds(20);
// Candidates are read again in groups, each by one statement.
constexpr int kIdsPerStatement = 500;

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
    QList<AnyField> read{AnyField(id)};
    for (const int field : fields)
        read << AnyField(field);
    const QString name = table.toUpper();
    QStringList fieldNames;
    for (const int field : fields)
        fieldNames << definition.fields[field].name.toUpper();
    for (const Record& row : database_.rows(table).inStoredOrder()) {
        if (break_it && break_it())
            return false;
        if (zobraz_zaznam)
            zobraz_zaznam();
        const int rowId = row.get<int>(id);
        for (size_t each = 0; each < fields.size(); ++each) {
            for (const QString& word : keptWordsOf(row.get<QString>(fields[each])))
                indexuj_slovo(word, name, fieldNames[qsizetype(each)], rowId);
        }
    }
    return true;
}

void cusfulltext::indexuj_slovo(const QString& word, const QString& table, const QString& field, int id)
{
    if (word.size() < kShortest)
        return;
    const QString key = keyOf(table, field, word);
    auto known = known_.find(key);
    if (known == known_.end()) {
        words_.push_back({table, field, word, 0});
        known = known_.insert(key, int(words_.size()));
    }
    ++words_[size_t(*known - 1)].count;
    occurrences_.emplace_back(*known, id);
}

void cusfulltext::clean_de()
{
    ensureFullTextTables(database_);
    FullTextBuildLock lock(database_);
    // The old index goes and the mark comes in one short transaction: from then on no search trusts the rows, until
    // the last portion is written and the mark goes.
    database_
        .transact([&] {
            database_.cursor(kFullTextOccurrences).zap();
            lock.words().zap();
            markFullTextUnfinished(database_);
        })
        .orThrow();
    const auto write = [this](const QString& table, qint64 count, const std::function<void(Record&, qint64)>& fill) {
        Cursor rows = database_.cursor(table);
        qint64 next = 0;
        while (next < count) {
            database_
                .transact([&] {
                    const auto until = std::chrono::steady_clock::now() + kLongestTransaction;
                    const qint64 last = std::min(count, next + kRowsPerTransaction);
                    do {
                        std::vector<Record> portion;
                        const qint64 end = std::min(last, next + kRowsBetweenChecks);
                        portion.reserve(size_t(end - next));
                        for (; next < end; ++next) {
                            Record row = rows.blank();
                            fill(row, next);
                            portion.push_back(std::move(row));
                        }
                        rows.appendAll(std::move(portion));
                    } while (next < last && std::chrono::steady_clock::now() < until);
                })
                .orThrow();
            if (betweenPortions)
                betweenPortions();
            std::this_thread::sleep_for(kGiveWay);
        }
    };
    write(kFullTextWords, qint64(words_.size()), [this](Record& row, qint64 index) {
        const Word& each = words_[size_t(index)];
        row.set("id", int(index + 1))
            .set("tabulka", each.table)
            .set("polozka", each.field)
            .set("slovo", each.word)
            .set("pocet", each.count);
    });
    write(kFullTextOccurrences, qint64(occurrences_.size()), [this](Record& row, qint64 index) {
        const auto [head, id] = occurrences_[size_t(index)];
        row.set("id", int(index + 1)).set("id_hlava", head).set("id_table", id);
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
    const TableDef definition = database.storedDefinition(lookup.table);
    QList<AnyField> read{AnyField("id")};
    std::vector<int> fields;
    for (const int field : indexedFieldsOf(definition)) {
        const QString name = definition.fields[field].name;
        if ((lookup.field.isEmpty() || name.compare(lookup.field, Qt::CaseInsensitive) == 0) &&
            !withheld.contains(lookup.table + '.' + name, Qt::CaseInsensitive)) {
            fields.push_back(field);
            read << AnyField(field);
        }
    }
    const Rows rows = database.rows(lookup.table);
    std::vector<Value> group;
    const auto check = [&] {
        for (const Record& row : rows.where(inList(Expr::field("id"), group)).toList(read)) {
            const bool holds = std::ranges::any_of(fields, [&](int field) {
                return std::ranges::any_of(keptWordsOf(row.get<QString>(field)),
                                           [&](const QString& word) { return agrees(lookup, word); });
            });
            if (holds)
                ids.insert(row.get<int>("id"));
        }
        group.clear();
    };
    for (const int id : candidates) {
        group.emplace_back(id);
        if (int(group.size()) == kIdsPerStatement)
            check();
    }
    if (!group.empty())
        check();
    return ids;
}

} // namespace zepir
