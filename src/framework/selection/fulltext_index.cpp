#include "framework/selection/fulltext_index.h"

#include "framework/db/product_schema.h"
#include "framework/selection/fulltext.h"
#include "platform/table/declaration.h"
#include "platform/table/errors.h"

#include <algorithm>
#include <tuple>

namespace zepir {
namespace {

constexpr int kMarkId = 0;
constexpr int kMostFaults = 20;

QString keyOf(const QString& table, const QString& field, const QString& word)
{
    return table + '\x1f' + field + '\x1f' + word;
}

QString keyOf(const Record& word)
{
    return keyOf(word.get<QString>("tabulka").trimmed(), word.get<QString>("polozka").trimmed(),
                 word.get<QString>("slovo").trimmed());
}

QByteArray quotedName(const QString& name)
{
    return '"' + name.toUtf8() + '"';
}

const char* const kOwnTables[] = {
    "table _SYS_FTK\n id_hlava I\n kontrola I\n tag id_hlava",
    "table _SYS_FTZ\n klic I\n id I\n tag klic\n tag id",
};

bool hasOwnTables(const Database& database)
{
    return database.hasTable(kFullTextChecks) && database.hasTable(kFullTextChanged);
}

QString changeTriggerSql(const TableDef& table, const std::vector<int>& fields)
{
    QByteArray changed;
    QByteArray marks;
    for (const int field : fields) {
        const QByteArray name = quotedName(table.fields[field].name);
        const QByteArray test = "new." + name + " IS NOT old." + name;
        changed += (changed.isEmpty() ? "" : " OR ") + test;
        const int key = int(wordKeyOf(table.name.toUpper(), table.fields[field].name.toUpper(), {}));
        marks += "\n  INSERT INTO " + quotedName(kFullTextChanged) + " (klic, id) SELECT " + QByteArray::number(key) +
                 ", new.id WHERE " + test + ';';
    }
    return QString::fromUtf8("CREATE TRIGGER " + quotedName(changeTriggerOf(table.name)) + " AFTER UPDATE ON " +
                             quotedName(table.name) + " WHEN " + changed + "\nBEGIN" + marks + "\nEND");
}

/// A word renamed or removed while the index is complete, which only another program does: a rebuild writes its words
/// under the unfinished mark, and the upkeep only counts them and appends new ones.
constexpr char kWordsTrigger[] = "_ftw_SYS_FT";
constexpr char kWordsDeletedTrigger[] = "_ftwd_SYS_FT";

quint32 wordsKey()
{
    return rowKeyOf(kFullTextWords);
}

QString wordsTriggerSql(bool deleted)
{
    const QByteArray words = quotedName(kFullTextWords);
    const QByteArray live = "old._deleted = 0 AND old.id <> " + QByteArray::number(kMarkId) +
                            " AND NOT EXISTS (SELECT 1 FROM " + words + " WHERE id = " + QByteArray::number(kMarkId) +
                            " AND _deleted = 0)";
    const QByteArray changed =
        deleted ? QByteArray()
                : " AND (new.id IS NOT old.id OR new.tabulka IS NOT old.tabulka OR new.polozka IS NOT old.polozka OR "
                  "new.slovo IS NOT old.slovo)";
    return QString::fromUtf8("CREATE TRIGGER " + quotedName(deleted ? kWordsDeletedTrigger : kWordsTrigger) +
                             (deleted ? " AFTER DELETE ON " : " AFTER UPDATE ON ") + words + " WHEN " + live + changed +
                             "\nBEGIN\n  INSERT INTO " + quotedName(kFullTextChanged) + " (klic, id) VALUES (" +
                             QByteArray::number(wordsKey()) + ", old.id);\nEND");
}

/// A new row is marked once, by the key of its table, whatever fields hold its words: a bulk append of thousands of
/// cards would otherwise mark each of them by scores of fields.
QString insertTriggerSql(const TableDef& table)
{
    const int key = int(rowKeyOf(table.name));
    return QString::fromUtf8("CREATE TRIGGER " + quotedName(insertTriggerOf(table.name)) + " AFTER INSERT ON " +
                             quotedName(table.name) + "\nBEGIN\n  INSERT INTO " + quotedName(kFullTextChanged) +
                             " (klic, id) VALUES (" + QByteArray::number(key) + ", new.id);\nEND");
}

template <class T>
std::vector<RecNo> numbersOf(const std::map<RecNo, T>& rows)
{
    std::vector<RecNo> numbers;
    for (const auto& [recno, unused] : rows)
        numbers.push_back(recno);
    return numbers;
}

} // namespace

quint32 wordKeyOf(const QString& table, const QString& field, const QString& word)
{
    // FNV-1a over the three texts, each closed by a separator.
    quint32 hash = 2166136261U;
    for (const QString* text : {&table, &field, &word}) {
        for (const QChar c : *text)
            hash = (hash ^ c.unicode()) * 16777619U;
        hash = (hash ^ 0x1fU) * 16777619U;
    }
    return hash;
}

quint32 checkOf(quint32 wordKey, int row)
{
    quint32 mixed = wordKey ^ (quint32(row) * 0x9E3779B1U);
    mixed ^= mixed >> 16;
    mixed *= 0x85EBCA6BU;
    mixed ^= mixed >> 13;
    mixed *= 0xC2B2AE35U;
    mixed ^= mixed >> 16;
    return mixed;
}

QString changeTriggerOf(const QString& table)
{
    return "_ft_" + table.toUpper();
}

QString insertTriggerOf(const QString& table)
{
    return "_fti_" + table.toUpper();
}

quint32 rowKeyOf(const QString& table)
{
    return wordKeyOf(table.toUpper(), {}, {});
}

bool watchesChanges(const Database& database, const QString& table)
{
    return database.hasTrigger(changeTriggerOf(table)) && database.hasTrigger(insertTriggerOf(table));
}

void keepChangeTriggers(const Database& database)
{
    database
        .transact([&] {
            for (const QString& table : database.tableNames()) {
                const TableDef definition = database.storedDefinition(table);
                std::vector<int> fields;
                for (const int field : indexedFieldsOf(definition)) {
                    if (holdsWords(definition.fields[field]))
                        fields.push_back(field);
                }
                database.setTrigger(changeTriggerOf(table),
                                    fields.empty() ? QString() : changeTriggerSql(definition, fields));
                database.setTrigger(insertTriggerOf(table), fields.empty() ? QString() : insertTriggerSql(definition));
            }
            if (database.hasTable(kFullTextWords)) {
                database.setTrigger(kWordsTrigger, wordsTriggerSql(false));
                database.setTrigger(kWordsDeletedTrigger, wordsTriggerSql(true));
            }
        })
        .orThrow();
}

bool wordsChangedPastIndex(const Database& database)
{
    return database.hasTable(kFullTextChanged) &&
           database.rows(kFullTextChanged).matching("klic", int(wordsKey())).exists();
}

FullTextState fullTextState(const Database& database)
{
    if (!database.hasTable(kFullTextWords) || !database.hasTable(kFullTextOccurrences) || !hasOwnTables(database))
        return FullTextState::Unfinished;
    if (!database.rows(kFullTextWords).matching("id", kMarkId).exists())
        return FullTextState::Complete;
    Cursor words = database.cursor(kFullTextWords);
    if (!words.lockHeader())
        return FullTextState::Building;
    words.unlockAll();
    return FullTextState::Unfinished;
}

bool isFullTextOfEarlierVersion(const Database& database)
{
    return database.hasTable(kFullTextWords) && database.hasTable(kFullTextOccurrences) && !hasOwnTables(database);
}

void ensureFullTextTables(const Database& database)
{
    const auto declaredOf = [&](const QString& name) {
        const QList<TableDef> declared = productSchema().tables();
        const auto found = std::ranges::find_if(
            declared, [&](const TableDef& table) { return table.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (found == declared.end())
            throw Failure(TableError::kUnknownTable,
                          QString("Tabulka %1 fulltextového indexu není popsána.").arg(name));
        return *found;
    };
    for (const QString& name : {kFullTextWords, kFullTextOccurrences}) {
        if (!database.hasTable(name))
            Database(database).createTable(declaredOf(name)).orThrow();
    }
    if (!hasOwnTables(database)) {
        database
            .transact([&] {
                for (const char* const declaration : kOwnTables) {
                    const TableDef table = parseTable(QString::fromUtf8(declaration)).orThrow();
                    if (!database.hasTable(table.name))
                        Database(database).createTable(table).orThrow();
                }
                markFullTextUnfinished(database);
            })
            .orThrow();
    }
}

FullTextBuildLock::FullTextBuildLock(const Database& database) : words_(database.cursor(kFullTextWords))
{
    if (!words_.lockHeader())
        throw Failure(TableError::kRowLocked, "Fulltextový index právě vytváří jiná stanice. Zkuste to později.");
}

void forMarksAfter(const Database& database, const std::optional<Record>& last,
                   const std::function<void(const Record&)>& visit)
{
    const Rows stored = database.rows(kFullTextChanged).withDeleted().inStoredOrder();
    constexpr int kMarksPerPage = 1000;
    for (std::optional<Record> after = last;;) {
        const std::vector<Record> page = stored.pageAfter(after ? &*after : nullptr, kMarksPerPage);
        for (const Record& mark : page)
            visit(mark);
        if (int(page.size()) < kMarksPerPage)
            return;
        after = page.back();
    }
}

void markFullTextUnfinished(const Database& database)
{
    // The mark of an earlier rebuild is still there, deleted, and its key is taken.
    const Rows marks = database.rows(kFullTextWords).withDeleted().matching("id", kMarkId);
    if (marks.exists()) {
        marks.update([](Record& mark) { mark.setDeleted(false); });
        return;
    }
    Cursor words = database.cursor(kFullTextWords);
    words.append(words.blank().set("id", kMarkId));
}

bool isFullTextDamage(const Error& error)
{
    return error.number == TableError::kPackedDamaged;
}

void markFullTextDamaged(const Database& database)
{
    if (const Status marked = database.transact([&] { markFullTextUnfinished(database); }); !marked)
        qWarning("%s", qPrintable(marked.error().text));
}

void markFullTextFinished(const Database& database)
{
    database.rows(kFullTextWords).matching("id", kMarkId).remove();
}

FullTextUpkeep::FullTextUpkeep(const Database& database, const std::vector<Cursor*>& cursors) : database_(database)
{
    if (!database_.hasTable(kFullTextWords) || !hasOwnTables(database_))
        return;
    for (const Cursor* cursor : cursors) {
        if (!cursor->hasChanges() || !(cursor->database() == database_))
            continue;
        Table table{cursor->definition(), indexedFieldsOf(cursor->definition()), {}, {}};
        if (table.fields.empty() || !database_.hasTable(table.definition.name))
            continue;
        for (const RecNo recno : cursor->pendingRows()) {
            if (const std::optional<Record> row = cursor->recordAt(recno))
                table.ids.push_back(row->get<int>("id"));
        }
        if (table.ids.empty())
            continue;
        table.before = storedWords(table);
        tables_.push_back(std::move(table));
    }
    if (!tables_.empty())
        lastMark_ = database_.rows(kFullTextChanged).withDeleted().inStoredOrder().last();
}

FullTextUpkeep::FullTextUpkeep(const Database& database, std::vector<Written> rows, std::optional<Record> lastMark)
    : database_(database), lastMark_(std::move(lastMark))
{
    for (Written& each : rows) {
        std::vector<int> fields = indexedFieldsOf(each.definition);
        if (!fields.empty() && !each.ids.empty())
            tables_.push_back(
                {std::move(each.definition), std::move(fields), std::move(each.ids), std::move(each.before)});
    }
}

std::vector<RecNo> FullTextUpkeep::marksOfSave() const
{
    // Its writes' marks are those of its rows and fields made since the last mark seen before it.
    std::set<std::pair<int, int>> written;
    for (const Table& table : tables_) {
        for (const int field : table.fields) {
            const int key =
                int(wordKeyOf(table.definition.name.toUpper(), table.definition.fields[field].name.toUpper(), {}));
            for (const int id : table.ids)
                written.emplace(key, id);
        }
        for (const int id : table.ids)
            written.emplace(int(rowKeyOf(table.definition.name)), id);
    }
    std::vector<RecNo> marks;
    forMarksAfter(database_, lastMark_, [&](const Record& mark) {
        if (!mark.isDeleted() && written.contains({mark.get<int>("klic"), mark.get<int>("id")}))
            marks.push_back(mark.recno());
    });
    return marks;
}

FullTextUpkeep::RowWords FullTextUpkeep::storedWords(const Table& table) const
{
    RowWords words;
    QList<AnyField> read{AnyField("id")};
    for (const int field : table.fields)
        read << AnyField(field);
    const auto keep = [&](const QStringList& row) {
        for (size_t each = 0; each < table.fields.size(); ++each) {
            const QString field = table.definition.fields[table.fields[each]].name.toUpper();
            std::vector<QString>& kept = words[{row.front().toInt(), field}];
            for (const QString& word : keptWordsOf(row[qsizetype(each + 1)]))
                kept.push_back(word);
        }
    };
    const Cursor stored = database_.cursor(table.definition.name);
    try {
        // All the rows by one statement, where the id has a tag of its own.
        for (const QStringList& row : stored.textsOf("id", table.ids, read))
            keep(row);
    } catch (const Failure& failure) {
        if (failure.error().number != TableError::kUnknownTag)
            throw;
        for (const int id : table.ids) {
            for (const Record& row : stored.allRows().matching("id", id).toList(read)) {
                QStringList texts{QString::number(row.get<int>("id"))};
                for (const int field : table.fields)
                    texts << row.get<QString>(field);
                keep(texts);
            }
        }
    }
    return words;
}

void FullTextUpkeep::write()
{
    if (tables_.empty() || fullTextState(database_) != FullTextState::Complete)
        return;
    // Within the save's transaction, so that the damage undoes only the index's part of it.
    const Status written = database_.transact([this] { writeChanges(); });
    if (written)
        return;
    if (!isFullTextDamage(written.error()))
        throw Failure(written.error());
    markFullTextUnfinished(database_);
}

void FullTextUpkeep::writeChanges()
{
    Cursor words = database_.cursor(kFullTextWords);
    Cursor occurrences = database_.cursor(kFullTextOccurrences);
    Cursor checks = database_.cursor(kFullTextChecks);

    // By table, field and word, then by row: the occurrences gained less those lost, of all the tables together, so
    // that the index is read and written by a few statements for the whole save.
    using WordKey = std::tuple<QString, QString, QString>;
    std::map<WordKey, std::map<int, int>> changes;
    for (const Table& table : tables_) {
        const QString name = table.definition.name.toUpper();
        const auto after = storedWords(table);
        auto keys = table.before;
        keys.insert(after.begin(), after.end());
        for (const auto& [key, unused] : keys) {
            const auto& [id, field] = key;
            QHash<QString, int> change;
            if (const auto found = table.before.find(key); found != table.before.end()) {
                for (const QString& word : found->second)
                    --change[word];
            }
            if (const auto found = after.find(key); found != after.end()) {
                for (const QString& word : found->second)
                    ++change[word];
            }
            for (auto each = change.cbegin(); each != change.cend(); ++each) {
                if (each.value() != 0)
                    changes[{name, field, each.key()}][id] += each.value();
            }
        }
    }

    // The words' rows by one statement for some hundreds of words; the look-up by text is blind to case, so only
    // those of that table and field with that very text count.
    QSet<QString> distinct;
    for (const auto& [key, unused] : changes)
        distinct << std::get<2>(key);
    QList<Value> texts;
    for (const QString& text : distinct)
        texts << Value(text);
    std::map<WordKey, Record> stored;
    if (!texts.isEmpty()) {
        for (Record& row : words.recordsAt(words.allRows().numbersMatching("slovo", texts))) {
            WordKey key{row.get<QString>("tabulka").trimmed(), row.get<QString>("polozka").trimmed(),
                        row.get<QString>("slovo").trimmed()};
            if (!row.isDeleted() && row.get<int>("id") > 0 && changes.contains(key))
                stored.emplace(std::move(key), std::move(row));
        }
    }

    // The occurrences that go, of the words that lose some, read by one statement for some hundreds of words.
    QList<Value> losing;
    for (const auto& [key, rows] : changes) {
        const auto found = stored.find(key);
        if (found != stored.end() && std::ranges::any_of(rows, [](const auto& row) { return row.second < 0; }))
            losing << Value(found->second.get<int>("id"));
    }
    std::map<std::pair<int, int>, std::vector<RecNo>> held; // by word and row, the occurrences stored
    if (!losing.isEmpty()) {
        for (const Record& occurrence :
             occurrences.recordsAt(occurrences.allRows().numbersMatching("id_hlava", losing))) {
            if (!occurrence.isDeleted())
                held[{occurrence.get<int>("id_hlava"), occurrence.get<int>("id_table")}].push_back(occurrence.recno());
        }
        for (auto& [unused, numbers] : held)
            std::ranges::sort(numbers);
    }

    const auto lastId = [](const Cursor& rows) {
        // The occurrences are packed, with no index of their ids; but the rebuild numbers them in the order in which
        // they are stored, and every row added since takes the next id after the last, so the last row has the
        // largest.
        const Rows all = rows.allRows().withDeleted();
        const std::optional<Record> last =
            rows.definition().isPacked() ? all.inStoredOrder().last() : all.orderedBy("id").last();
        return last ? last->get<int>("id") : 0;
    };
    // Only a save that adds words or occurrences needs the last ids.
    int nextWord = 0;
    int nextOccurrence = 0;
    std::vector<RecNo> gone;
    std::vector<Record> newWords;
    std::vector<Record> newOccurrences;
    std::map<RecNo, int> counts;   // by a stored word's row, its new count of occurrences
    std::map<int, quint32> change; // by word, what its check gains
    for (const auto& [key, rows] : changes) {
        const auto& [name, field, text] = key;
        const quint32 wordKey = wordKeyOf(name, field, text);
        const auto found = stored.find(key);
        int head = found != stored.end() ? found->second.get<int>("id") : 0;
        int count = found != stored.end() ? found->second.get<int>("pocet") : 0;
        for (const auto& [id, delta] : rows) {
            if (delta < 0 && head > 0) {
                const auto numbers = held.find({head, id});
                const int lost = numbers == held.end() ? 0 : std::min(-delta, int(numbers->second.size()));
                if (lost > 0)
                    gone.insert(gone.end(), numbers->second.begin(), numbers->second.begin() + lost);
                change[head] -= checkOf(wordKey, id) * quint32(lost);
                count -= lost;
            } else if (delta > 0) {
                if (head == 0) {
                    if (nextWord == 0)
                        nextWord = lastId(words) + 1;
                    head = nextWord++;
                    newWords.push_back(
                        words.blank().set("id", head).set("tabulka", name).set("polozka", field).set("slovo", text));
                }
                if (nextOccurrence == 0)
                    nextOccurrence = lastId(occurrences) + 1;
                for (int added = 0; added < delta; ++added)
                    newOccurrences.push_back(
                        occurrences.blank().set("id", nextOccurrence++).set("id_hlava", head).set("id_table", id));
                change[head] += checkOf(wordKey, id) * quint32(delta);
                count += delta;
            }
        }
        if (found != stored.end())
            counts[found->second.recno()] = count;
        else if (head > 0)
            newWords.back().set("pocet", count);
    }

    if (!gone.empty())
        occurrences.update(gone, [](Record& row) { row.setDeleted(true); });
    if (!newOccurrences.empty())
        occurrences.appendAll(std::move(newOccurrences));
    if (!counts.empty())
        words.update(numbersOf(counts), [&](Record& row) {
            const int left = counts.at(row.recno());
            row.set("pocet", left);
            row.setDeleted(left <= 0);
        });
    if (!newWords.empty())
        words.appendAll(std::move(newWords));
    addToChecks(checks, change);
    // The save's own writes marked its rows; the index holds their words now. A row marked before the save keeps its
    // mark, as the words that it lost then are still in the index.
    if (const std::vector<RecNo> cleared = marksOfSave(); !cleared.empty())
        database_.cursor(kFullTextChanged).update(cleared, [](Record& mark) { mark.setDeleted(true); });
}

void FullTextUpkeep::addToChecks(Cursor& checks, const std::map<int, quint32>& change) const
{
    QList<Value> heads;
    for (const auto& [head, gained] : change) {
        if (gained != 0)
            heads << Value(head);
    }
    if (heads.isEmpty())
        return;
    std::vector<Record> held = checks.recordsAt(checks.allRows().numbersMatching("id_hlava", heads));
    // A word has one check, and a search reads the first.
    std::ranges::sort(held, {}, &Record::recno);
    std::map<RecNo, quint32> stored; // by a check's row, what it gains
    std::set<int> found;
    for (const Record& check : held) {
        const int head = check.get<int>("id_hlava");
        if (!check.isDeleted() && found.insert(head).second)
            stored[check.recno()] = change.at(head);
    }
    if (!stored.empty())
        checks.update(numbersOf(stored), [&](Record& row) {
            row.set("kontrola", int(quint32(row.get<int>("kontrola")) + stored.at(row.recno())));
        });
    std::vector<Record> added;
    for (const auto& [head, gained] : change) {
        if (gained != 0 && !found.contains(head))
            added.push_back(checks.blank().set("id_hlava", head).set("kontrola", int(gained)));
    }
    if (!added.empty())
        checks.appendAll(std::move(added));
}

QStringList fullTextFaults(const Database& database)
{
    QStringList faults;
    for (const QString& name : {kFullTextWords, kFullTextOccurrences}) {
        if (!database.hasTable(name))
            faults << QString("Chybí tabulka %1 fulltextového indexu; vytvořte index znovu.").arg(name);
    }
    if (!faults.isEmpty())
        return faults;
    switch (fullTextState(database)) {
    case FullTextState::Building:
        return {};
    case FullTextState::Unfinished:
        return {"Tvorba fulltextového indexu nebyla dokončena; vytvořte index znovu."};
    case FullTextState::Complete:
        break;
    }

    cusfulltext fresh(database);
    (void)fresh.collect();
    QHash<QString, int> freshWords;
    for (size_t index = 0; index < fresh.wordList().size(); ++index) {
        const cusfulltext::Word& word = fresh.wordList()[index];
        freshWords.insert(keyOf(word.table, word.field, word.word), int(index + 1));
    }
    QHash<int, int> freshOf; // a stored word's id, to the number of the same word in memory, or 0
    for (const Record& word : database.rows(kFullTextWords).toList({"id", "tabulka", "polozka", "slovo"}))
        freshOf.insert(word.get<int>("id"), freshWords.value(keyOf(word)));

    struct Stored {
        int word;
        int row;
        int id; ///< of the occurrence row
        auto operator<=>(const Stored&) const = default;
    };
    std::vector<Stored> stored;
    const auto add = [&](const QString& fault) {
        if (faults.size() < kMostFaults)
            faults << fault;
    };
    QHash<int, quint32> wordKeys; // a stored word's id, to its key
    for (const Record& word : database.rows(kFullTextWords).toList({"id", "tabulka", "polozka", "slovo"})) {
        wordKeys.insert(word.get<int>("id"),
                        wordKeyOf(word.get<QString>("tabulka").trimmed(), word.get<QString>("polozka").trimmed(),
                                  word.get<QString>("slovo").trimmed()));
    }
    QHash<int, quint32> checks; // by word, what its stored occurrences make of its check
    std::vector<Record> occurrences;
    try {
        occurrences = database.rows(kFullTextOccurrences).toList({"id", "id_hlava", "id_table"});
    } catch (const Failure& failure) {
        if (!isFullTextDamage(failure.error()))
            throw;
        return {QString("Tabulka %1 fulltextového indexu je poškozena.").arg(kFullTextOccurrences),
                "Fulltextový index vytvořte znovu."};
    }
    for (const Record& occurrence : occurrences) {
        const int head = occurrence.get<int>("id_hlava");
        checks[head] += checkOf(wordKeys.value(head), occurrence.get<int>("id_table"));
        if (!freshOf.contains(head)) {
            add(QString("Řádek %1 tabulky SYS_FTR ukazuje na slovo %2, které tabulka SYS_FT nemá.")
                    .arg(occurrence.get<int>("id"))
                    .arg(head));
            continue;
        }
        stored.push_back({freshOf.value(head), occurrence.get<int>("id_table"), occurrence.get<int>("id")});
    }
    std::ranges::sort(stored);
    std::vector<std::pair<int, int>> expected(fresh.occurrenceList().begin(), fresh.occurrenceList().end());
    std::ranges::sort(expected);

    const auto describe = [&](int word) {
        const cusfulltext::Word& each = fresh.wordList()[size_t(word - 1)];
        return QString("%1 v položce %2 tabulky %3").arg(each.word, each.field, each.table);
    };
    qint64 missing = 0;
    QString firstMissing;
    size_t at = 0;
    for (const Stored& each : stored) {
        while (at < expected.size() && expected[at] < std::pair(each.word, each.row)) {
            if (missing++ == 0)
                firstMissing = QString("%1, záznam %2").arg(describe(expected[at].first)).arg(expected[at].second);
            ++at;
        }
        if (at < expected.size() && expected[at] == std::pair(each.word, each.row)) {
            ++at;
            continue;
        }
        add(QString("Řádek %1 tabulky SYS_FTR ukazuje na záznam %2, který %3 neobsahuje.")
                .arg(each.id)
                .arg(each.row)
                .arg(each.word > 0 ? "slovo " + describe(each.word) : QString("své slovo")));
    }
    for (; at < expected.size(); ++at) {
        if (missing++ == 0)
            firstMissing = QString("%1, záznam %2").arg(describe(expected[at].first)).arg(expected[at].second);
    }
    if (missing > 0)
        add(QString("Fulltextovému indexu chybí %1 výskytů slov (první: %2).").arg(missing).arg(firstMissing));
    QSet<QString> watched;
    for (const cusfulltext::Word& word : fresh.wordList()) {
        if (!watched.contains(word.table) && !watchesChanges(database, word.table))
            add(QString("Fulltextový index nesleduje změny tabulky %1.").arg(word.table));
        watched << word.table;
    }
    if (faults.isEmpty()) {
        // Occurrences that agree with the rows, and a check that does not: searches read every row of that word.
        QHash<int, quint32> stored;
        for (const Record& check : database.rows(kFullTextChecks).toList())
            stored[check.get<int>("id_hlava")] += quint32(check.get<int>("kontrola"));
        for (auto each = checks.cbegin(); each != checks.cend(); ++each) {
            if (stored.value(each.key()) != each.value()) {
                add(QString("Kontrola výskytů slova %1 tabulky SYS_FT nesouhlasí.").arg(each.key()));
                break;
            }
        }
    }
    if (!faults.isEmpty())
        faults << "Fulltextový index vytvořte znovu.";
    return faults;
}

} // namespace zepir
