#include "platform/table/delimited.h"

#include "platform/core/text.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

/// Files from DOS programs end with Ctrl+Z.
constexpr char kEndOfFileMark = 0x1a;

struct Line {
    QStringList values;
    bool endsInsideQuotes = false;
};

/// Where the quoted value that opens the text ends.
qsizetype closingQuote(QStringView text, QChar separator)
{
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at] != u'"')
            continue;
        qsizetype next = at + 1;
        while (next < text.size() && text[next] == u' ')
            ++next;
        if (next == text.size() || text[next] == separator)
            return at;
    }
    return text.size();
}

template <typename T>
std::optional<Value> asValue(const std::optional<T>& parsed)
{
    return parsed ? std::optional<Value>(*parsed) : std::nullopt;
}

std::optional<Value> valueOf(const QString& text, const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Integer:
        return asValue(Decimal::parse(text));
    case FieldType::Logical:
        return Value(QString("TYA1").contains(text.trimmed().remove(u'.').left(1).toUpper()));
    case FieldType::Date:
        return asValue(parseDate(text));
    case FieldType::DateTime:
        return asValue(parseDateTime(text));
    case FieldType::General:
        return Value(encode(text));
    default:
        return Value(toRepertoire(text));
    }
}

/// For each value of a line, the position of its field or -1.
std::vector<int> positionsIn(const TableDef& layout, const QStringList& columns)
{
    std::vector<int> positions;
    for (int i = 0; i < (columns.isEmpty() ? layout.fields.size() : columns.size()); ++i)
        positions.push_back(columns.isEmpty() ? i : layout.indexOf(columns[i]));
    return positions;
}

Status fill(Record& row, const QStringList& values, const std::vector<int>& positions)
{
    for (int i = 0; i < std::min(std::ssize(positions), std::ptrdiff_t(values.size())); ++i) {
        if (positions[i] < 0 || isBlank(values[i]))
            continue;
        const FieldDef& field = row.definition().fields[positions[i]];
        const std::optional<Value> value = valueOf(values[i], field);
        if (!value)
            return Error{kErrorTypeMismatch, QString("Údaj %1 má chybnou hodnotu \"%2\".").arg(field.name, values[i])};
        ZEPIR_TRY(row.trySet(positions[i], *value));
    }
    return {};
}

Line split(QStringView text, QChar separator)
{
    Line line;
    for (;;) {
        qsizetype end = 0;
        while (text.startsWith(u' '))
            text = text.sliced(1);
        if (text.startsWith(u'"')) {
            const qsizetype quote = closingQuote(text, separator);
            line.values << text.sliced(1, quote - 1).toString().replace(QLatin1String("\"\""), QLatin1String("\""));
            line.endsInsideQuotes = quote == text.size();
            end = text.indexOf(separator, quote);
        } else {
            end = text.indexOf(separator);
            line.values << (end < 0 ? text : text.first(end)).trimmed().toString();
        }
        if (end < 0)
            return line;
        text = text.sliced(end + 1);
    }
}

/// The bytes below the tab are those that no text holds; a DOS editor may leave some of the others.
bool isText(QByteArrayView bytes)
{
    return std::ranges::none_of(bytes, [](char byte) { return uchar(byte) < '\t'; });
}

Error inLine(int number, const Error& error)
{
    return {error.number, QString("Řádek %1: %2").arg(number).arg(error.text)};
}

} // namespace

Status readDelimited(QByteArrayView bytes, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(const Record&)>& take)
{
    if (!isText(bytes))
        return Error{0, "Soubor není textový."};
    while (bytes.endsWith(kEndOfFileMark) || bytes.endsWith('\n') || bytes.endsWith('\r') || bytes.endsWith(' '))
        bytes.chop(1);

    const Record blank(layout);
    std::vector<int> positions = positionsIn(layout, format.columns);
    bool awaitingColumns = format.columnsInFirstLine;
    for (int number = 1; !bytes.isEmpty(); ++number) {
        const qsizetype length = std::ranges::find(bytes, '\n') - bytes.begin();
        QString text = decode(bytes.first(length), format.codePage);
        bytes = bytes.sliced(std::min(length + 1, bytes.size()));
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (isBlank(text))
            continue;

        Line line = split(text, format.separator);
        if (line.endsInsideQuotes && bytes.isEmpty())
            return inLine(number, {0, "Soubor končí uprostřed textu, není celý."});
        if (std::exchange(awaitingColumns, false)) {
            for (QString& name : line.values)
                name = name.trimmed().toLower();
            positions = positionsIn(layout, line.values);
            continue;
        }
        if (format.skip && format.skip(line.values))
            continue;
        if (format.amend)
            format.amend(line.values);
        Record row = blank;
        if (const Status filled = fill(row, line.values, positions); !filled)
            return inLine(number, filled.error());
        take(row);
    }
    return {};
}

} // namespace zepir
