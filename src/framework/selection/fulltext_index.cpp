#include "framework/selection/fulltext_index.h"

#include "framework/db/product_schema.h"
#include "framework/selection/fulltext.h"
#include "platform/table/declaration.h"
#include "platform/table/errors.h"

#include <algorithm>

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
            }
        })
        .orThrow();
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
                table.ids << Value(row->get<int>("id"));
        }
        if (table.ids.isEmpty())
            continue;
        table.before = storedWords(table);
        for (const Record& mark : marksOf(table))
            table.marked.emplace(mark.get<int>("id"), mark.get<int>("klic"));
        tables_.push_back(std::move(table));
    }
}

std::vector<Record> FullTextUpkeep::marksOf(const Table& table) const
{
    const std::vector<Value> ids(table.ids.begin(), table.ids.end());
    QSet<int> keys;
    for (const int field : table.fields)
        keys << int(wordKeyOf(table.definition.name.toUpper(), table.definition.fields[field].name.toUpper(), {}));
    std::vector<Record> marks = database_.rows(kFullTextChanged).where(inList(Expr::field("id"), ids)).toList();
    std::erase_if(marks, [&](const Record& mark) { return !keys.contains(mark.get<int>("klic")); });
    return marks;
}

void FullTextUpkeep::addToCheck(int word, quint32 change)
{
    if (change == 0)
        return;
    const Rows checks = database_.rows(kFullTextChecks).matching("id_hlava", word);
    if (checks.exists())
        checks.update([&](Record& row) { row.set("kontrola", int(quint32(row.get<int>("kontrola")) + change)); });
    else
        database_.append(
            Record(database_.storedDefinition(kFullTextChecks)).set("id_hlava", word).set("kontrola", int(change)));
}

std::map<std::pair<int, QString>, std::vector<QString>> FullTextUpkeep::storedWords(const Table& table) const
{
    std::map<std::pair<int, QString>, std::vector<QString>> words;
    QList<AnyField> read{AnyField("id")};
    for (const int field : table.fields)
        read << AnyField(field);
    // A seek for each id, as a list of values is tested on every row of the table, which may be a journal's.
    const Rows stored = database_.rows(table.definition.name);
    for (const Value& id : table.ids) {
        for (const Record& row : stored.matching("id", id).toList(read)) {
            for (const int field : table.fields) {
                std::vector<QString>& kept = words[{row.get<int>("id"), table.definition.fields[field].name.toUpper()}];
                for (const QString& word : keptWordsOf(row.get<QString>(field)))
                    kept.push_back(word);
            }
        }
    }
    return words;
}

void FullTextUpkeep::write()
{
    if (tables_.empty() || fullTextState(database_) != FullTextState::Complete)
        return;
    Cursor words = database_.cursor(kFullTextWords);
    Cursor occurrences = database_.cursor(kFullTextOccurrences);
    const auto lastId = [](const Cursor& rows) {
        const std::optional<Record> last = rows.allRows().withDeleted().orderedBy("id").last();
        return last ? last->get<int>("id") : 0;
    };
    int nextWord = lastId(words) + 1;
    int nextOccurrence = lastId(occurrences) + 1;
    const auto wordRow = [&](const QString& table, const QString& field, const QString& word) {
        for (const Record& row : words.allRows().matching("slovo", word)) {
            if (row.get<int>("id") > 0 && keyOf(row) == keyOf(table, field, word))
                return std::optional<Record>(row);
        }
        return std::optional<Record>();
    };

    for (const Table& table : tables_) {
        const QString name = table.definition.name.toUpper();
        auto after = storedWords(table);
        auto keys = table.before;
        keys.insert(after.begin(), after.end());
        for (const auto& [key, unused] : keys) {
            const auto& [id, field] = key;
            QHash<QString, int> change; // by word, occurrences gained less those lost
            for (const QString& word : table.before.contains(key) ? table.before.at(key) : std::vector<QString>())
                --change[word];
            for (const QString& word : after[key])
                ++change[word];
            for (auto each = change.cbegin(); each != change.cend(); ++each) {
                const int delta = each.value();
                if (delta == 0)
                    continue;
                std::optional<Record> stored = wordRow(name, field, each.key());
                if (delta < 0 && stored) {
                    std::vector<RecNo> gone;
                    for (const Record& occurrence : occurrences.allRows()
                                                        .matching("id_hlava", stored->get<int>("id"))
                                                        .where(Expr::field("id_table") == id)) {
                        if (int(gone.size()) == -delta)
                            break;
                        gone.push_back(occurrence.recno());
                    }
                    occurrences.update(gone, [](Record& row) { row.setDeleted(true); });
                    addToCheck(stored->get<int>("id"),
                               quint32(0) - checkOf(wordKeyOf(name, field, each.key()), id) * quint32(gone.size()));
                    const int left = stored->get<int>("pocet") - int(gone.size());
                    words.update({stored->recno()}, [left](Record& row) {
                        row.set("pocet", left);
                        row.setDeleted(left <= 0);
                    });
                } else if (delta > 0) {
                    int head = 0;
                    if (stored) {
                        head = stored->get<int>("id");
                        words.update({stored->recno()},
                                     [&](Record& row) { row.set("pocet", row.get<int>("pocet") + delta); });
                    } else {
                        head = nextWord++;
                        words.append(words.blank()
                                         .set("id", head)
                                         .set("tabulka", name)
                                         .set("polozka", field)
                                         .set("slovo", each.key())
                                         .set("pocet", delta));
                    }
                    for (int added = 0; added < delta; ++added)
                        occurrences.append(
                            occurrences.blank().set("id", nextOccurrence++).set("id_hlava", head).set("id_table", id));
                    addToCheck(head, checkOf(wordKeyOf(name, field, each.key()), id) * quint32(delta));
                }
            }
        }
        // The save's own writes marked its rows; the index holds their words now. A row marked before the save keeps
        // its mark, as the words that it lost then are still in the index.
        std::vector<RecNo> cleared;
        for (const Record& mark : marksOf(table)) {
            if (!table.marked.contains({mark.get<int>("id"), mark.get<int>("klic")}))
                cleared.push_back(mark.recno());
        }
        database_.cursor(kFullTextChanged).update(cleared, [](Record& mark) { mark.setDeleted(true); });
    }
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
    for (const Record& occurrence : database.rows(kFullTextOccurrences).toList({"id", "id_hlava", "id_table"})) {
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
    std::vector<std::pair<int, int>> expected = fresh.occurrenceList();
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
        if (!watched.contains(word.table) && !database.hasTrigger(changeTriggerOf(word.table)))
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
