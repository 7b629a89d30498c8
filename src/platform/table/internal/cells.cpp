#include "platform/table/internal/cells.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr qint64 kTimeDigits = 1'000'000;
/// Replaced texts stay in a block smaller than this.
constexpr qsizetype kSlack = 4096;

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
    if (!std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }))
        return setBytes(row, position, text.toUtf8());
    // ASCII is its own UTF-8, and most stored text is ASCII: it goes straight into the block.
    makeRoom(row, position);
    const qsizetype offset = row.data_.size();
    // A row that is being filled grows by one text after another.
    if (offset + text.size() > row.data_.capacity())
        row.data_.reserve(std::max(offset + text.size(), 2 * offset));
    row.data_.resize(offset + text.size());
    std::ranges::transform(text, row.data_.data() + offset, [](QChar c) { return char(c.unicode()); });
    setNumber(row, position, text.isEmpty() ? 0 : bytesCell(offset, text.size()));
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
