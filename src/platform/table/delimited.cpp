#include "platform/table/delimited.h"

#include "platform/core/text.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

/// Files from DOS programs end with Ctrl+Z.
constexpr char16_t kEndOfFileMark = 0x1a;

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
    if (isBlank(text))
        return emptyValue(field.valueType());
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
        return Value(text);
    }
}

Status fill(Record& row, const QStringList& values)
{
    const QList<FieldDef>& fields = row.definition().fields;
    for (int i = 0; i < std::min(fields.size(), values.size()); ++i) {
        const std::optional<Value> value = valueOf(values[i], fields[i]);
        if (!value) {
            return Error{kErrorTypeMismatch,
                         QString("Údaj %1 má chybnou hodnotu \"%2\".").arg(fields[i].name, values[i])};
        }
        ZEPIR_TRY(row.trySet(i, *value));
    }
    return {};
}

} // namespace

QStringList splitDelimited(QStringView line, QChar separator)
{
    QStringList values;
    for (;;) {
        qsizetype end = 0;
        while (line.startsWith(u' '))
            line = line.sliced(1);
        if (line.startsWith(u'"')) {
            const qsizetype quote = closingQuote(line, separator);
            values << line.sliced(1, quote - 1).toString().replace("\"\"", "\"");
            end = line.indexOf(separator, quote);
        } else {
            end = line.indexOf(separator);
            values << (end < 0 ? line : line.first(end)).trimmed().toString();
        }
        if (end < 0)
            return values;
        line = line.sliced(end + 1);
    }
}

Status readDelimited(QByteArrayView bytes, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(const Record&)>& take)
{
    QString text = decode(bytes, format.codePage);
    while (text.endsWith(kEndOfFileMark) || (!text.isEmpty() && text.back().isSpace()))
        text.chop(1);

    const Record blank(layout);
    int lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (isBlank(line))
            continue;
        const QStringList values = splitDelimited(line, format.separator);
        if (format.skip && format.skip(values))
            continue;
        Record row = blank;
        if (const Status filled = fill(row, values); !filled)
            return Error{filled.error().number, QString("Řádek %1: %2").arg(lineNumber).arg(filled.error().text)};
        take(row);
    }
    return {};
}

} // namespace zepir
