#include "platform/table/delimited.h"

#include "platform/core/text.h"
#include "platform/table/errors.h"
#include "platform/table/internal/cells.h"

#include <QBuffer>

namespace zepir {
namespace {

/// Files from DOS programs end with Ctrl+Z.
constexpr char kEndOfFileMark = 0x1a;
/// Far beyond the longest line of any list, and short enough that a file of garbage is refused before it fills memory.
constexpr qint64 kLongestLine = 64 * 1024;

/// A field of the layout, or none, and how its text is read, for each value of a line.
struct Column {
    int position = -1;
    const std::function<std::optional<Value>(QStringView)>* reader = nullptr;
    qsizetype textWidth = 0; ///< the most characters that the field keeps of a text
};

/// The values of one line, as views into its text, which unquoting rewrites in place.
struct Line {
    std::vector<QStringView> values;
    bool endsInsideQuotes = false;
    bool endsWithQuote = false;
};

/// Where the quoted value that opens a text ends, and the separator after it.
struct Closing {
    qsizetype quote = 0;
    qsizetype separator = -1; ///< -1 at the line's end
    bool hasInnerQuote = false;
};

/// Values are short, so plain loops beat calls of a search.
Closing closingQuote(QStringView text, QChar separator)
{
    bool hasInnerQuote = false;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at] != u'"')
            continue;
        qsizetype next = at + 1;
        while (next < text.size() && text[next] == u' ')
            ++next;
        if (next == text.size() || text[next] == separator)
            return {at, next == text.size() ? -1 : next, hasInnerQuote};
        hasInnerQuote = true;
    }
    return {text.size(), -1, hasInnerQuote};
}

/// As QStringView::trimmed, without the call for each of a line's many values.
QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

qsizetype findSeparator(QStringView text, QChar separator)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == separator)
            return at;
    }
    return -1;
}

/// The value with each doubled quote made single, written over its own characters.
QStringView unquoted(QChar* value, qsizetype size)
{
    qsizetype kept = 0;
    for (qsizetype at = 0; at < size; ++at) {
        value[kept++] = value[at];
        if (value[at] == u'"' && at + 1 < size && value[at + 1] == u'"')
            ++at;
    }
    return {value, kept};
}

void split(QString& text, QChar separator, Line& line)
{
    line.values.clear();
    line.endsInsideQuotes = line.endsWithQuote = false;
    QChar* const start = text.data();
    QStringView rest(start, text.size());
    for (;;) {
        while (rest.startsWith(u' '))
            rest = rest.sliced(1);
        qsizetype end = 0;
        const bool quoted = rest.startsWith(u'"');
        if (quoted) {
            const Closing closing = closingQuote(rest, separator);
            QChar* const inside = start + (rest.data() + 1 - start);
            line.values.push_back(closing.hasInnerQuote ? unquoted(inside, closing.quote - 1)
                                                        : rest.sliced(1, std::max<qsizetype>(closing.quote - 1, 0)));
            line.endsInsideQuotes = closing.quote == rest.size();
            end = closing.separator;
        } else {
            end = findSeparator(rest, separator);
            line.values.push_back(trimmed(end < 0 ? rest : rest.first(end)));
        }
        if (end < 0) {
            line.endsWithQuote = quoted && !line.endsInsideQuotes;
            return;
        }
        rest = rest.sliced(end + 1);
    }
}

template <typename T>
std::optional<Value> asValue(const std::optional<T>& parsed)
{
    return parsed ? std::optional<Value>(*parsed) : std::nullopt;
}

bool isTrue(QStringView text)
{
    for (const QChar c : text.trimmed()) {
        if (c != u'.')
            return QStringView(u"TYA1").contains(c.toUpper());
    }
    return true;
}

std::optional<Value> valueOf(QStringView text, const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Integer:
        return asValue(Decimal::parse(text));
    case FieldType::Logical:
        return Value(isTrue(text));
    case FieldType::Date:
        return asValue(parseDate(text));
    case FieldType::DateTime:
        return asValue(parseDateTime(text));
    case FieldType::General:
        return Value(encode(text));
    default:
        return Value(toRepertoire(text.toString()));
    }
}

std::vector<Column> columnsOf(const TableDef& layout, const DelimitedFormat& format)
{
    const QStringList& names = format.columns;
    std::vector<Column> columns(names.isEmpty() ? layout.fields.size() : names.size());
    for (int i = 0; i < std::ssize(columns); ++i) {
        const QString& name = names.isEmpty() ? layout.fields[i].name : names[i];
        columns[i].position = names.isEmpty() ? i : layout.indexOf(name);
        if (const FieldDef* field = columns[i].position >= 0 ? &layout.fields[columns[i].position] : nullptr)
            columns[i].textWidth = !field->isText() ? 0 : field->type == FieldType::Memo ? kLongestLine : field->width;
        if (const auto reader = format.readers.constFind(name); reader != format.readers.cend())
            columns[i].reader = &*reader;
    }
    return columns;
}

Status fill(Record& row, const Line& line, const std::vector<Column>& columns)
{
    const auto count = std::min(columns.size(), line.values.size());
    // The row's block is allocated once, and holds its texts when they are ASCII.
    qsizetype textSize = 0;
    for (size_t i = 0; i < count; ++i)
        textSize += std::min(line.values[i].size(), columns[i].textWidth);
    Cells::reserve(row, textSize);
    for (size_t i = 0; i < count; ++i) {
        const QStringView text = line.values[i];
        const int position = columns[i].position;
        if (position < 0 || trimmed(text).isEmpty())
            continue;
        const FieldDef& field = row.definition().fields[position];
        // Most values are text that the code page holds, which goes into the row without a copy of its own.
        if (!columns[i].reader && field.isText() && inRepertoire(text)) {
            Cells::setText(row, position, text);
            Cells::touch(row, position);
            continue;
        }
        if (!columns[i].reader && Cells::setPlainNumber(row, position, trimmed(text))) {
            Cells::touch(row, position);
            continue;
        }
        const std::optional<Value> value = columns[i].reader ? (*columns[i].reader)(text) : valueOf(text, field);
        if (!value)
            return Error{kErrorTypeMismatch,
                         QString("Údaj %1 má chybnou hodnotu \"%2\".").arg(field.name, text.toString())};
        ZEPIR_TRY(row.trySet(position, *value));
    }
    return {};
}

/// The bytes below the tab are those that no text holds; a DOS editor may leave some of the others.
bool isText(QByteArrayView bytes)
{
    return std::ranges::none_of(bytes, [](char byte) { return uchar(byte) < '\t'; });
}

bool isLineEnd(char byte)
{
    return byte == '\n' || byte == '\r' || byte == ' ' || byte == kEndOfFileMark;
}

Error inLine(int number, const Error& error)
{
    return {error.number, QString("Řádek %1: %2").arg(number).arg(error.text)};
}

} // namespace

Status readDelimited(QIODevice& file, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(Record)>& take)
{
    const Record blank(layout);
    std::vector<Column> columns = columnsOf(layout, format);
    bool awaitingColumns = format.columnsInFirstLine;
    QByteArray buffer(kLongestLine + 1, Qt::Uninitialized);
    Line line;
    for (int number = 1; !file.atEnd(); ++number) {
        const qint64 length = file.readLine(buffer.data(), buffer.size());
        if (length < 0)
            return Error{0, "Soubor nelze dočíst."};
        QByteArrayView bytes(buffer.constData(), length);
        bool ended = bytes.endsWith('\n') || (file.atEnd() && bytes.endsWith('\r'));
        if (!ended && !file.atEnd())
            return inLine(number,
                          {0, QString("Řádek je delší než %1 znaků, takový soubor nelze načíst.").arg(kLongestLine)});
        // The end mark counts only where nothing but blanks follows it.
        if (const qsizetype mark = bytes.indexOf(kEndOfFileMark);
            mark >= 0 && file.atEnd() && std::ranges::all_of(bytes.sliced(mark), isLineEnd)) {
            bytes.truncate(mark);
            ended = true;
        }
        if (!isText(bytes))
            return Error{0, "Soubor není textový."};
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);

        QString text = decode(bytes, format.codePage);
        if (isBlank(text))
            continue;
        split(text, format.separator, line);
        if (!ended && line.endsInsideQuotes)
            return inLine(number, {0, "Soubor končí uprostřed textu, není celý."});
        if (!ended && format.leastValues > 0 && !line.endsWithQuote)
            return inLine(number, {0, "Soubor končí uprostřed řádku, není celý."});
        if (std::exchange(awaitingColumns, false)) {
            DelimitedFormat named = format;
            named.columns.clear();
            for (const QStringView name : line.values)
                named.columns << name.trimmed().toString().toLower();
            columns = columnsOf(layout, named);
            continue;
        }
        if (format.skip && format.skip(line.values))
            continue;
        if (std::ssize(line.values) < format.leastValues)
            return inLine(number, {0, QString("Řádek má jen %1 z %2 údajů: soubor není celý, nebo nemá očekávaný tvar.")
                                          .arg(line.values.size())
                                          .arg(format.leastValues)});
        Record row = blank;
        if (const Status filled = fill(row, line, columns); !filled)
            return inLine(number, filled.error());
        take(std::move(row));
    }
    return {};
}

Status readDelimited(QByteArrayView bytes, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(Record)>& take)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
    buffer.open(QIODevice::ReadOnly);
    return readDelimited(buffer, layout, format, take);
}

} // namespace zepir
