#include "platform/table/internal/cells.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr qint64 kTimeDigits = 1'000'000;
/// Replaced texts stay in a block smaller than this.
constexpr qsizetype kSlack = 4096;

bool isPair(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

/// The size of `text` in UTF-8 as writeUtf8 writes it.
qsizetype utf8Size(QStringView text)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            size += 1;
        } else if (unit < 0x800) {
            size += 2;
        } else if (!QChar::isSurrogate(unit)) {
            size += 3;
        } else if (isPair(text, i)) {
            size += 4;
            ++i;
        } else {
            size += 1;
        }
    }
    return size;
}

/// Writes `text` as QString::toUtf8 gives it, a lone surrogate as '?', and returns where it ends.
char* writeUtf8(QStringView text, char* out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t unit = text[i].unicode();
        if (unit < 0x80) {
            *out++ = char(unit);
        } else if (unit < 0x800) {
            *out++ = char(0xc0 | unit >> 6);
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (!QChar::isSurrogate(unit)) {
            *out++ = char(0xe0 | unit >> 12);
            *out++ = char(0x80 | (unit >> 6 & 0x3f));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (isPair(text, i)) {
            unit = QChar::surrogateToUcs4(char16_t(unit), text[++i].unicode());
            *out++ = char(0xf0 | unit >> 18);
            *out++ = char(0x80 | (unit >> 12 & 0x3f));
            *out++ = char(0x80 | (unit >> 6 & 0x3f));
            *out++ = char(0x80 | (unit & 0x3f));
        } else {
            *out++ = '?';
        }
    }
    return out;
}

} // namespace

Record Cells::make(std::shared_ptr<const TableDef> definition, QByteArray block, RecNo recno, bool deleted)
{
    Record row;
    row.definition_ = std::move(definition);
    row.data_ = std::move(block);
    row.recno_ = recno;
    row.deleted_ = deleted;
    return row;
}

bool Cells::same(const Record& a, const Record& b, int position)
{
    return holdsBytes(a.definition().fields[position]) ? bytes(a, position) == bytes(b, position)
                                                       : number(a, position) == number(b, position);
}

/// A text that is replaced stays in the block until the block grows too large.
void Cells::makeRoom(Record& row, int position)
{
    if (number(row, position) != 0 && row.data_.size() > kSlack) {
        setNumber(row, position, 0);
        dropUnusedBytes(row);
    }
}

void Cells::setBytes(Record& row, int position, QByteArrayView bytes)
{
    makeRoom(row, position);
    const qint64 cell = bytes.isEmpty() ? 0 : bytesCell(row.data_.size(), bytes.size());
    row.data_.append(bytes);
    setNumber(row, position, cell);
}

void Cells::setText(Record& row, int position, QStringView text)
{
    if (row.definition().fields[position].type != FieldType::Memo) {
        text = text.left(row.definition().fields[position].width);
        while (text.endsWith(u' '))
            text.chop(1);
    }
    makeRoom(row, position);
    // Most stored text is ASCII, which is its own UTF-8. Either kind goes straight into the block.
    const bool isAscii = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
    const qsizetype offset = row.data_.size();
    const qsizetype size = offset + (isAscii ? text.size() : utf8Size(text));
    // A row that is being filled grows by one text after another.
    if (size > row.data_.capacity())
        row.data_.reserve(std::max(size, 2 * offset));
    row.data_.resize(size);
    char* const start = row.data_.data() + offset;
    char* const end = isAscii ? std::ranges::transform(text, start, [](QChar c) { return char(c.unicode()); }).out
                              : writeUtf8(text, start);
    Q_ASSERT(end == row.data_.constData() + size);
    setNumber(row, position, end == start ? 0 : bytesCell(offset, end - start));
}

void Cells::dropUnusedBytes(Record& row)
{
    QByteArray block = row.data_.first(headerSize(fieldCount(row)));
    for (int i = 0; i < fieldCount(row); ++i) {
        if (holdsBytes(row.definition().fields[i]) && number(row, i) != 0) {
            store(block.data(), i, bytesCell(block.size(), bytes(row, i).size()));
            block.append(bytes(row, i));
        }
    }
    row.data_ = block;
}

QBitArray Cells::touched(const Record& row)
{
    QBitArray bits(fieldCount(row) + 1);
    for (int i = 0; i < fieldCount(row); ++i)
        bits.setBit(i, isTouched(row, i));
    bits.setBit(fieldCount(row), row.deletionSet_);
    return bits;
}

void Cells::clearTouched(Record& row)
{
    std::memset(row.data_.data() + fieldCount(row) * kCellSize, 0, fieldCount(row));
    row.deletionSet_ = false;
}

void Cells::copyState(const Record& from, Record& to)
{
    clearTouched(to);
    for (int i = 0; i < fieldCount(from); ++i) {
        const int position = isTouched(from, i) ? to.definition().indexOf(from.definition().fields[i].name) : -1;
        if (position >= 0)
            touch(to, position);
    }
    to.recno_ = from.recno_;
    to.deleted_ = from.deleted_;
    to.deletionSet_ = from.deletionSet_;
}

void Cells::copy(const Record& from, Record& to, const QBitArray& which)
{
    for (int i = 0; i < fieldCount(to); ++i) {
        if (!which.testBit(i))
            continue;
        if (holdsBytes(to.definition().fields[i]))
            setBytes(to, i, bytes(from, i));
        else
            setNumber(to, i, number(from, i));
    }
    if (which.testBit(fieldCount(to)))
        to.deleted_ = from.deleted_;
}

qint64 Cells::numberOf(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    return qint64(year) * 10000 + month * 100 + day;
}

qint64 Cells::numberOf(DateTime moment)
{
    if (moment.isNull())
        return 0;
    const QTime time = moment.time();
    return numberOf(moment.date()) * kTimeDigits + time.hour() * 10000 + time.minute() * 100 + time.second();
}

QDate Cells::dateOf(qint64 number)
{
    return number == 0 ? QDate() : QDate(int(number / 10000), int(number / 100 % 100), int(number % 100));
}

DateTime Cells::dateTimeOf(qint64 number)
{
    const int time = int(number % kTimeDigits);
    return DateTime(dateOf(number / kTimeDigits), QTime(time / 10000, time / 100 % 100, time % 100));
}

} // namespace zepir
