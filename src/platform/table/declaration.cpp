#include "platform/table/declaration.h"

#include "platform/table/errors.h"

#include <QStringList>

#include <algorithm>

namespace zepir {
namespace {

const char* const kCommonFields = "id I\n id_hlava I\n vystavil C(30)\n opravil C(30)\n datvyst T\n datopr T";
const char* const kStandardTags = "tag id primary\n tag id_hlava\n tag sys_dele = deleted()";

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

/// Hands out the words, signs and quoted texts of one line. What is not as expected throws a `Failure`.
class Line {
public:
    explicit Line(QStringView text) : text_(text.trimmed()), rest_(text_) {}

    QStringView rest() const { return rest_; }
    bool atEnd() const { return rest_.isEmpty(); }
    bool atQuote() const { return rest_.startsWith(u'"'); }

    /// Passes over a word or sign, if it comes next.
    bool accept(QStringView token)
    {
        if (!rest_.startsWith(token) || (isWordCharacter(token.back()) && wordLength() != token.size()))
            return false;
        take(token.size());
        return true;
    }

    void expect(QStringView token) { require(accept(token)); }

    QString word()
    {
        require(wordLength() > 0);
        return take(wordLength()).toString();
    }

    int number()
    {
        bool ok = false;
        const int value = word().toInt(&ok);
        require(ok);
        return value;
    }

    QString quoted()
    {
        const qsizetype end = rest_.indexOf(u'"', 1);
        require(atQuote() && end > 0);
        return take(end + 1).sliced(1, end - 1).toString();
    }

    void require(bool condition) const
    {
        if (!condition)
            throw Failure(TableError::kStructure, "Chybný řádek v deklaraci tabulky: " + text_.toString());
    }

private:
    qsizetype wordLength() const { return std::ranges::find_if_not(rest_, isWordCharacter) - rest_.begin(); }

    QStringView take(qsizetype length)
    {
        const QStringView taken = rest_.first(length);
        rest_ = rest_.sliced(length).trimmed();
        return taken;
    }

    QStringView text_;
    QStringView rest_;
};

void readHeading(Line& line, TableDef& table)
{
    line.expect(u"table");
    table.name = line.word();
    if (line.atQuote())
        table.comment = line.quoted();
    if (line.accept(u"rule"))
        table.rowRule = line.word();
    if (line.accept(u"area")) {
        if (line.accept(u"by"))
            table.areaBy = line.word();
        else
            table.area = line.word();
    }
}

FieldDef readField(const QString& name, Line& line)
{
    const QString letter = line.word();
    line.require(name == name.toLower() && letter.size() == 1 && QString("CVMNILDTG").contains(letter));
    FieldDef field{name, FieldType(letter[0].toLatin1())};
    if (line.accept(u"(")) {
        field.width = line.number();
        if (line.accept(u","))
            field.decimals = line.number();
        line.expect(u")");
    }
    if (line.atQuote())
        field.caption = line.quoted();
    if (line.accept(u"mask"))
        field.mask = line.quoted();
    if (line.accept(u"comment"))
        field.comment = line.quoted();
    return field;
}

KeyPart readKeyArguments(const QString& function, Line& line)
{
    if (function == "deleted")
        return {.kind = KeyPart::Kind::Deleted};

    KeyPart part{line.word()};
    if (function == "left" || function == "str") {
        line.expect(u",");
        part.length = line.number();
    } else if (function == "upper") {
        part.kind = KeyPart::Kind::Upper;
    } else if (function == "iif") {
        part.kind = KeyPart::Kind::Choice;
        line.expect(u"=");
        part.equals = line.number();
        line.expect(u",");
        part.whenEqual = line.quoted();
        line.expect(u",");
        part.otherwise = line.quoted();
    } else {
        // These only spell out what becomes of any date or logical in a key.
        line.require(function == "dtos" || function == "ttoc" || function == "transform");
    }
    return part;
}

KeyPart readKeyPart(Line& line)
{
    if (line.accept(u"!deleted()"))
        return {.kind = KeyPart::Kind::NotDeleted};
    const QString name = line.word();
    if (!line.accept(u"("))
        return {name};
    const KeyPart part = readKeyArguments(name, line);
    line.expect(u")");
    return part;
}

TagDef readTag(Line& line)
{
    TagDef tag{line.word()};
    if (line.accept(u"primary"))
        tag.kind = TagKind::Primary;
    else if (line.accept(u"candidate"))
        tag.kind = TagKind::Candidate;
    else if (line.accept(u"unique"))
        tag.kind = TagKind::Unique;
    if (line.accept(u"czech"))
        tag.collation = Collation::Czech;
    tag.descending = line.accept(u"descending");

    tag.keyText = tag.name;
    if (line.accept(u"=")) {
        tag.keyText = line.rest().toString();
        do
            tag.parts << readKeyPart(line);
        while (line.accept(u"+"));
    }
    return tag;
}

void readLines(const QString& text, TableDef& table);

void readMember(Line& line, TableDef& table)
{
    const QString first = line.word();
    if (first == "common" && line.accept(u"fields"))
        readLines(kCommonFields, table);
    else if (first == "standard" && line.accept(u"tags"))
        readLines(kStandardTags, table);
    else if (first == "tag" && !line.atEnd() && !line.rest().front().isUpper()) // a field may be named "tag" too
        table.tags << readTag(line);
    else if (first == "packed" && line.accept(u"by"))
        table.packedBy = line.word();
    else
        table.fields << readField(first, line);
}

void readLines(const QString& text, TableDef& table)
{
    for (const QStringView lineText : QStringView(text).split(u'\n')) {
        Line line(lineText);
        if (line.atEnd() || line.accept(u"#"))
            continue;
        if (table.name.isEmpty())
            readHeading(line, table);
        else
            readMember(line, table);
        line.require(line.atEnd());
    }
}

} // namespace

Result<TableDef> parseTable(const QString& declaration)
{
    return attempt([&]() -> Result<TableDef> {
        TableDef table;
        readLines(declaration, table);
        ZEPIR_TRY(table.validate());
        return table;
    });
}

} // namespace zepir
