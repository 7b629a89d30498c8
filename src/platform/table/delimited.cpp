#include "platform/table/delimited.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/table/errors.h"
#include "platform/table/internal/cells.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QThread>

#include <future>

namespace zepir {
namespace {

/// Files from DOS programs end with Ctrl+Z.
constexpr char kEndOfFileMark = 0x1a;
/// What a spreadsheet puts before the text it saves as "CSV UTF-8".
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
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

/// Whether bytes that hold more than ASCII are UTF-8 throughout: text of a one-byte code page with its accented
/// letters practically never is.
bool isUtf8Beyond(QByteArrayView bytes)
{
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8.decode(bytes));
    return !utf8.hasError();
}

/// Why a line as read cannot be stored as it stands: a byte that is no UTF-8, or one that the code page reads as a
/// character that would be stored as "?", as the letters of a UTF-8 file read by a one-byte code page are. What the
/// file really holds beyond the repertoire loses its accent, or else becomes "?", as any imported text does.
std::optional<QString> misread(const QString& text, bool utf8)
{
    if (inRepertoire(text))
        return std::nullopt;
    if (utf8)
        return text.contains(QChar::ReplacementCharacter)
                   ? std::optional<QString>("Text není v kódování UTF-8 jako začátek souboru, nelze jej přečíst.")
                   : std::nullopt;
    for (const QChar c : text) {
        if (!inRepertoire(c) && toRepertoire(QString(c)) == "?")
            return QString("Znak \"%1\" nelze uložit, soubor je patrně v jiném kódování znaků. Uložte jej v kódování "
                           "UTF-8.")
                .arg(c);
    }
    return std::nullopt;
}

Error tooLong(int number)
{
    return inLine(number, {0, QString("Řádek je delší než %1 znaků, takový soubor nelze načíst.").arg(kLongestLine)});
}

/// Turns lines into rows. A copy reads on another thread once the columns are known.
class LineReader {
public:
    LineReader(const TableDef& layout, const DelimitedFormat& format)
        : format_(&format), layout_(&layout), blank_(layout), columns_(columnsOf(layout, format)),
          awaitingColumns_(format.columnsInFirstLine), columnCount_(format.columns.size()),
          leastValues_(format.allColumns ? columnCount_ : format.leastValues)
    {
        findKeys();
    }

    bool awaitsColumns() const { return awaitingColumns_; }
    /// The rest of the file is UTF-8, whatever the format's code page.
    void readUtf8() { utf8_ = true; }
    /// The file's lines end in this byte: a line feed, or a carriage return alone.
    void endLinesWith(char end) { lineEnd_ = end; }

    /// One line with its end, if it has one. A blank line, the line of the columns and one passed over give no row.
    Status read(QByteArrayView bytes, int number, bool last, std::optional<Record>& row)
    {
        if (bytes.size() > kLongestLine)
            return tooLong(number);
        bool ended = bytes.endsWith(lineEnd_) || (last && bytes.endsWith('\r'));
        // The end mark counts only where nothing but blanks follows it.
        if (const qsizetype mark = bytes.indexOf(kEndOfFileMark);
            mark >= 0 && last && std::ranges::all_of(bytes.sliced(mark), isLineEnd)) {
            bytes.truncate(mark);
            ended = true;
        }
        if (!isText(bytes))
            return Error{0, "Soubor není textový."};
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);

        QString text = utf8_ ? QString::fromUtf8(bytes) : decode(bytes, format_->codePage);
        if (isBlank(text))
            return {};
        if (const std::optional<QString> why = misread(text, utf8_))
            return inLine(number, {0, *why});
        split(text, format_->separator, line_);
        if (!ended && line_.endsInsideQuotes)
            return inLine(number, {0, "Soubor končí uprostřed textu, není celý."});
        // A cut may fall right after a closing quote, so a last line without its end must have every column.
        if (!ended && leastValues_ > 0 && (!line_.endsWithQuote || std::ssize(line_.values) < columnCount_))
            return inLine(number, {0, "Soubor končí uprostřed řádku, není celý."});
        if (std::exchange(awaitingColumns_, false)) {
            DelimitedFormat named = *format_;
            named.columns.clear();
            for (const QStringView name : line_.values)
                named.columns << name.trimmed().toString().toLower();
            columns_ = columnsOf(*layout_, named);
            columnCount_ = named.columns.size();
            if (format_->allColumns)
                leastValues_ = columnCount_;
            if (std::ranges::none_of(columns_, [](const Column& column) { return column.position >= 0; }))
                return inLine(number, {0, "Záhlaví souboru nejmenuje žádný údaj tohoto číselníku, soubor patří "
                                          "jinému číselníku nebo nemá očekávaný tvar."});
            for (const QString& key : format_->keyColumns) {
                if (!named.columns.contains(key.toLower()))
                    return inLine(number, {0, QString("V záhlaví souboru chybí údaj \"%1\", soubor patří jinému "
                                                      "číselníku nebo nemá očekávaný tvar.")
                                                  .arg(key.toLower())});
            }
            findKeys();
            return {};
        }
        if (format_->skip && format_->skip(line_.values))
            return {};
        if (std::ssize(line_.values) < leastValues_)
            return inLine(number, {0, QString("Řádek má jen %1 z %2 údajů: soubor není celý, nebo nemá očekávaný tvar.")
                                          .arg(line_.values.size())
                                          .arg(leastValues_)});
        if (!keys_.empty() && std::ranges::all_of(keys_, [&](size_t key) {
                return key >= line_.values.size() || trimmed(line_.values[key]).isEmpty();
            }))
            return inLine(number, {0, QString("Řádek nemá vyplněný údaj \"%1\", soubor nemá tvar tohoto číselníku.")
                                          .arg(format_->keyColumns.front().toLower())});
        row = blank_;
        if (const Status filled = fill(*row, line_, columns_); !filled)
            return inLine(number, filled.error());
        return {};
    }

private:
    /// The values that hold the key fields, by their place in a line.
    void findKeys()
    {
        keys_.clear();
        for (const QString& key : format_->keyColumns) {
            const int position = layout_->indexOf(key.toLower());
            for (size_t i = 0; i < columns_.size(); ++i) {
                if (position >= 0 && columns_[i].position == position)
                    keys_.push_back(i);
            }
        }
    }

    const DelimitedFormat* format_;
    const TableDef* layout_;
    Record blank_;
    std::vector<Column> columns_;
    bool awaitingColumns_;
    qsizetype columnCount_;
    qsizetype leastValues_;
    std::vector<size_t> keys_;
    bool utf8_ = false;
    char lineEnd_ = '\n';
    Line line_;
};

/// The rows of some lines, up to the first that cannot be read, and why it cannot.
struct ReadLines {
    std::vector<Record> rows;
    Status status;
};

ReadLines readLines(LineReader reader, std::span<const QByteArrayView> lines, int firstNumber, bool endsFile)
{
    ReadLines read;
    read.rows.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::optional<Record> row;
        read.status = reader.read(lines[i], firstNumber + int(i), endsFile && i + 1 == lines.size(), row);
        if (!read.status)
            break;
        if (row)
            read.rows.push_back(std::move(*row));
    }
    return read;
}

/// A large list is read in blocks, and the lines of each block are split among the cores. Its rows still reach
/// the caller one by one and in the file's order, and an error stops at the first bad line as in a single pass.
/// The first block is small, so that a file of garbage is refused early.
constexpr qint64 kFirstBlockBytes = 256 * 1024;
constexpr qint64 kBlockBytes = 4 * 1024 * 1024;
constexpr size_t kLinesPerThread = 500;

} // namespace

Status readDelimited(QIODevice& file, const TableDef& layout, const DelimitedFormat& format,
                     const std::function<void(Record)>& take)
{
    LineReader reader(layout, format);
    const int threads = std::max(1, QThread::idealThreadCount());
    QByteArray block;
    std::vector<QByteArrayView> lines;
    qint64 blockBytes = kFirstBlockBytes;
    char lineEnd = '\n';
    bool decided = false;
    for (int number = 1;; blockBytes = std::min(2 * blockBytes, kBlockBytes)) {
        const qsizetype kept = block.size();
        block.resize(kept + blockBytes);
        const qint64 got = file.read(block.data() + kept, blockBytes);
        if (got < 0)
            return Error{0, "Soubor nelze dočíst."};
        block.resize(kept + got);
        if (number == 1 && kept == 0 && block.startsWith(kUtf8Mark)) {
            block.remove(0, qsizetype(sizeof kUtf8Mark - 1));
            reader.readUtf8();
            decided = true;
        }
        const bool atEnd = got == 0 || file.atEnd();
        // Without its mark, a file is UTF-8 where its first lines beyond ASCII are.
        if (!decided && std::ranges::any_of(block, [](char byte) { return uchar(byte) >= 0x80; })) {
            decided = true;
            const qsizetype lines = atEnd ? block.size() : block.lastIndexOf('\n') + 1;
            if (isUtf8Beyond(QByteArrayView(block).first(lines > 0 ? lines : block.size())))
                reader.readUtf8();
        }
        // An old editor ends its lines with a carriage return alone; the first block tells, as no line is longer.
        if (number == 1 && kept == 0 && !block.contains('\n') && block.contains('\r'))
            lineEnd = '\r';
        reader.endLinesWith(lineEnd);
        const qsizetype whole = atEnd ? block.size() : block.lastIndexOf(lineEnd) + 1;

        lines.clear();
        for (qsizetype from = 0; from < whole;) {
            const qsizetype end = block.indexOf(lineEnd, from);
            const qsizetype next = end < 0 || end >= whole ? whole : end + 1;
            lines.emplace_back(block.constData() + from, next - from);
            from = next;
        }
        std::span<const QByteArrayView> rest(lines);
        // The line of the columns decides how the others are read.
        while (reader.awaitsColumns() && !rest.empty()) {
            std::optional<Record> row;
            ZEPIR_TRY(reader.read(rest.front(), number++, atEnd && rest.size() == 1, row));
            rest = rest.subspan(1);
        }
        const size_t parts = std::clamp<size_t>(rest.size() / kLinesPerThread, 1, size_t(threads));
        std::vector<std::future<ReadLines>> reading;
        for (size_t part = 0; part < parts; ++part) {
            const size_t from = rest.size() * part / parts;
            const size_t to = rest.size() * (part + 1) / parts;
            reading.push_back(std::async(parts == 1 ? std::launch::deferred : std::launch::async, readLines, reader,
                                         rest.subspan(from, to - from), number + int(from),
                                         atEnd && to == rest.size()));
        }
        for (std::future<ReadLines>& part : reading) {
            ReadLines read = part.get();
            for (Record& row : read.rows)
                take(std::move(row));
            ZEPIR_TRY(read.status);
        }
        number += int(rest.size());
        if (atEnd)
            return {};
        block.remove(0, whole);
        if (block.size() > kLongestLine)
            return tooLong(number);
    }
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
