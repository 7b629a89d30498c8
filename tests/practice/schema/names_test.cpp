// Every table and field that the code names by text must be declared: a misspelt name would otherwise read as a
// table that is missing or a field that is not marked, and nothing would say so.

#include "platform/table/declaration.h"
#include "support/base/testing.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace zepir {
namespace {

const QString kIdentifier = R"(([A-Za-z_][A-Za-z0-9_]*))";

struct Declared {
    QSet<QString> tables; ///< in capitals
    QSet<QString> fields; ///< in small letters, of every table, with the tags' names
};

QString contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

void addDeclaration(Declared& declared, const QString& text, const QString& where)
{
    const Result<TableDef> table = parseTable(text);
    ASSERT_OK(table) << where.toStdString();
    declared.tables << table->name.toUpper();
    for (const FieldDef& field : table->fields)
        declared.fields << field.name.toLower();
    for (const TagDef& tag : table->tags)
        declared.fields << tag.name.toLower();
}

/// The declarations of data/tables, each file holding one table or more.
void addShippedDeclarations(Declared& declared)
{
    for (QDirIterator files(":/data/tables", {"*.tables"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        const QStringList parts = ('\n' + contentsOf(path)).split(QRegularExpression("\n(?=table )"));
        for (const QString& part : parts)
            if (part.startsWith("table "))
                addDeclaration(declared, part, path);
    }
}

/// The tables that the code declares for itself: whole declarations, and the names that stand beside a field's type.
void addCodeDeclarations(Declared& declared, const QString& source)
{
    static const QRegularExpression whole(R"re(parseTable\(R"(\w*)\((.*?)\)\1")re",
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : whole.globalMatch(source))
        addDeclaration(declared, match.captured(2), "code");
    static const QRegularExpression quoted(R"re(parseTable\("((?:[^"\\]|\\.)*)")re");
    for (const auto& match : quoted.globalMatch(source))
        addDeclaration(declared, match.captured(1).replace("\\n", "\n"), "code");
    static const QRegularExpression tableName(R"re(TableDef\{\s*(?:\.name = )?")re" + kIdentifier + '"');
    static const QRegularExpression returnedTable('"' + kIdentifier + R"re(",\s*\{\{")re");
    for (const QRegularExpression* pattern : {&tableName, &returnedTable})
        for (const auto& match : pattern->globalMatch(source))
            declared.tables << match.captured(1).toUpper();
    // A field written as a line of a declaration in a string, "    name  N(10,2)".
    static const QRegularExpression declarationLine(R"re((?:"|\\n)\s+)re" + kIdentifier +
                                                    R"re(\s+(?:[CNQV]\(\d|[DTLIMYBFGW]\b))re");
    for (const auto& match : declarationLine.globalMatch(source))
        declared.fields << match.captured(1).toLower();
    // Any name in a line that builds fields of a table in code.
    static const QRegularExpression building(R"re(FieldType::|FieldDef|fields <<|\.fields\b|TableDef)re");
    static const QRegularExpression literal('"' + kIdentifier + '"');
    for (const QString& line : source.split('\n'))
        if (line.contains(building))
            for (const auto& match : literal.globalMatch(line))
                declared.fields << match.captured(1).toLower();
    // The names of a list that a loop turns into fields, in a file that builds its tables.
    static const QRegularExpression loop(R"re(for \(const (?:char\*|QString&|auto&) \w+ :\s*\{([^{}]*)\}\))re");
    if (source.contains("FieldType::"))
        for (const auto& list : loop.globalMatch(source))
            for (const auto& match : literal.globalMatch(list.captured(1)))
                declared.fields << match.captured(1).toLower();
}

struct Lookup {
    QString file;
    int line;
    QString name;
    bool table;
};

/// The look-ups by a name in quotes: of a table, and of a field of a row, a cursor or a question.
std::vector<Lookup> lookupsIn(const QString& file, const QString& source)
{
    static const QRegularExpression tableLookup(R"re(\b(?:rows|hasTable|storedDefinition|table)\(")re" + kIdentifier +
                                                R"re("\))re");
    static const QRegularExpression databaseCursor(R"re(\b(?:database|db)\(?\)?\s*(?:\.|->)\s*cursor\(")re" +
                                                   kIdentifier + R"re("\))re");
    // One name alone: Expr::field("oPub", "ldDatOd") names a value of an object, and json.value("a", b) a member.
    static const QRegularExpression fieldLookup(
        R"re((?:\bExpr::field\(|\bhasField\(|\.get<[^<>();]+>\(|\.value\()")re" + kIdentifier + R"re("\))re");
    static const QRegularExpression rangeLookup(R"re((?:\bmatching\(|\bbetween\()")re" + kIdentifier + R"re(",)re");
    static const QRegularExpression fieldWrite(R"re(\.set\(")re" + kIdentifier + R"re(",)re");
    std::vector<Lookup> found;
    const QStringList lines = source.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        for (const QRegularExpression* pattern : {&tableLookup, &databaseCursor})
            for (const auto& match : pattern->globalMatch(line))
                found.push_back({file, number + 1, match.captured(1), true});
        for (const QRegularExpression* pattern : {&fieldLookup, &rangeLookup, &fieldWrite})
            for (const auto& match : pattern->globalMatch(line))
                found.push_back({file, number + 1, match.captured(1), false});
    }
    return found;
}

/// Files whose look-ups by name read the answers of outside services or their own objects, not tables.
bool speaksToOthers(const QString& file)
{
    static const QStringList kFiles{
        "framework/net/ares.cpp", // the company register's JSON
        "framework/net/ares_legacy.cpp",
        "framework/net/hermes.cpp",
        "framework/sys/web.cpp",
        "sibling/terminal/comgate.cpp", // the card terminal's answers
        "sibling/eshop/handler.cpp",    // the e-shop's requests
        // the site's own lists, read as the site keeps them
        "framework/selection/dlgvyber.cpp",
        "framework/sys/table_comments.cpp",
    };
    return std::ranges::any_of(kFiles, [&](const QString& known) { return file.endsWith(known); });
}

/// Names that are not tables or fields of this program, by the file that uses them.
bool isNotAField(const Lookup& lookup)
{
    static const QList<std::pair<QString, QStringList>> kKnown{
        // values of the transfer between a picker and its caller
        {"practice/addressbook/adresar.cpp", {"cZapisKod2", "cZapisStat", "cZapisUto"}},
        {"practice/codelists/laboratories.cpp", {"nKal"}},
        // the parameters of a fast look-up
        {"sibling/lookup/openings.cpp", {"dzapisdatum", "lDejCenu", "lFiltrujText"}},
        // a field of whatever cursor the statement runs over, or a public value of that name
        {"sibling/reports/statement_lines.cpp", {"TypZaver"}},
        // a table of the trade product, which a firm of the accounting product does not have
        {"sibling/services/utility.cpp", {"CISCASH"}},
    };
    return std::ranges::any_of(kKnown, [&](const auto& known) {
        return lookup.file.endsWith(known.first) && known.second.contains(lookup.name);
    });
}

TEST(NamesByText, ResolveAgainstTheDeclarations)
{
    Declared declared;
    addShippedDeclarations(declared);
    ASSERT_GT(declared.tables.size(), 200);

    QMap<QString, QString> sources;
    for (const char* layer : {"framework", "practice", "sibling"})
        for (QDirIterator files(QString(ZEPIR_SOURCES) + '/' + layer, {"*.cpp", "*.h"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            sources[path] = contentsOf(path);
        }
    ASSERT_GT(sources.size(), 300);
    for (const QString& source : sources)
        addCodeDeclarations(declared, source);

    int checked = 0;
    for (const auto& [file, source] : sources.asKeyValueRange()) {
        if (speaksToOthers(file))
            continue;
        for (const Lookup& lookup : lookupsIn(file, source)) {
            ++checked;
            const bool resolves =
                isNotAField(lookup) || (lookup.table ? declared.tables.contains(lookup.name.toUpper())
                                                     : declared.fields.contains(lookup.name.toLower()));
            EXPECT_TRUE(resolves) << (lookup.table ? "table " : "field ") << lookup.name.toStdString() << " in "
                                  << lookup.file.toStdString() << ':' << lookup.line;
        }
    }
    EXPECT_GT(checked, 500);
}

} // namespace
} // namespace zepir
