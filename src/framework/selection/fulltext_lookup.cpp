#include "framework/selection/fulltext.h"

#include "framework/selection/fulltext_index.h"
#include "framework/ui/grid/personal_data.h"

#include <QRegularExpression>

namespace zepir {
namespace {

/// "*" for any run of characters and "?" for one; everything else stands for itself.
QRegularExpression patternOf(const QString& text)
{
    QString pattern;
    for (const QChar c : text)
        pattern += c == '*' ? QString(".*") : c == '?' ? QString(".") : QRegularExpression::escape(c);
    return QRegularExpression("\\A.*" + pattern + ".*\\z", QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

bool agrees(const FullTextLookup& lookup, const QString& word)
{
    const QString text = lookup.text.left(kKeptWordWidth);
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
    return word.size() >= kShortestWord && (word.startsWith(text) || text.startsWith(word));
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
    const QString text = lookup.text.left(kKeptWordWidth);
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
        for (int length = kShortestWord; length < text.size(); ++length)
            take(words.matching("slovo", text.left(length)));
    }
    return found;
}

} // namespace

std::set<int> fullTextIds(const Database& database, const FullTextLookup& lookup, const QStringList& given)
{
    std::set<int> ids;
    if (lookup.text.size() < kShortestWord || !database.hasTable(lookup.table) ||
        fullTextState(database) != FullTextState::Complete)
        return ids;
    const Cursor rows = database.cursor(lookup.table);
    const TableDef& definition = rows.definition();
    // Whoever asks, what the user may not see is not searched.
    QStringList withheld = given;
    for (const QString& field : withheldFieldsOf(definition))
        withheld << lookup.table + '.' + field;
    const std::vector<int> fields = searchedFieldsOf(definition, lookup, withheld);

    // The occurrences of a word are trusted when they make its check; the rows of one that does not are read again.
    std::set<int> doubtful;
    // A word whose check fails may have lost occurrences of rows that no occurrence names any more, and without the
    // triggers rows can be written past the index unmarked: then only the rows themselves can answer. So can they
    // where a word was renamed or removed, whose occurrences no look-up would then find.
    bool fromRows = !watchesChanges(database, lookup.table) || wordsChangedPastIndex(database);
    const Rows occurrences = database.rows(kFullTextOccurrences);
    const Rows checks = database.rows(kFullTextChecks);
    // Read as plain numbers: a common word has thousands of occurrences.
    const int rowOfOccurrence = occurrences.definition().indexOf("id_table");
    try {
        for (const auto& [word, key] : agreeingWords(database, lookup, withheld)) {
            if (fromRows)
                break;
            const std::vector<qint64> rowsOfWord = occurrences.matching("id_hlava", word).integers(rowOfOccurrence);
            quint32 check = 0;
            for (const qint64 row : rowsOfWord)
                check += checkOf(key, int(row));
            const std::optional<Record> stored = checks.matching("id_hlava", word).first();
            fromRows = !stored || quint32(stored->get<int>("kontrola")) != check;
            for (const qint64 row : rowsOfWord)
                ids.insert(ids.end(), int(row));
        }
    } catch (const Failure& failure) {
        if (!isFullTextDamage(failure.error()))
            throw;
        fromRows = true;
        markFullTextDamaged(database);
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
