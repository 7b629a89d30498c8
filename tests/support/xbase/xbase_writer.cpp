#include "support/xbase/xbase_writer.h"

#include "platform/core/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QtEndian>

namespace zepir {
namespace {

constexpr int kMemoBlock = 512;

void putLittle16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray padded(QByteArray bytes, int width, bool right = false)
{
    bytes.truncate(width);
    const QByteArray fill(width - bytes.size(), ' ');
    return right ? fill + bytes : bytes + fill;
}

} // namespace

XBaseWriter::XBaseWriter(QList<Column> columns, CodePage page, uchar mark)
    : columns_(std::move(columns)), page_(page), mark_(mark)
{
}

XBaseWriter& XBaseWriter::row(const QList<AnyValue>& values, bool deleted)
{
    rows_.append({QList<Value>(values.begin(), values.end()), deleted});
    return *this;
}

QByteArray XBaseWriter::cell(const Column& column, const Value& value, QByteArray& memo) const
{
    switch (column.type) {
    case 'N':
        return padded(isEmpty(value) && typeOf(value) == ValueType::Text
                          ? QByteArray()
                          : as<Decimal>(value).toString(column.decimals).toLatin1(),
                      column.width, true);
    case 'D': {
        const QDate date = std::get<QDate>(value);
        return padded(date.isNull() ? QByteArray() : date.toString("yyyyMMdd").toLatin1(), 8);
    }
    case 'L':
        return std::get<bool>(value) ? "T" : "F";
    case 'M': {
        const QString text = std::get<QString>(value);
        if (text.isEmpty())
            return padded({}, 10);
        const int block = int(memo.size() / kMemoBlock);
        memo += encode(text, page_) + "\x1A\x1A";
        memo.append(QByteArray((kMemoBlock - memo.size() % kMemoBlock) % kMemoBlock, '\0'));
        return padded(QByteArray::number(block), 10, true);
    }
    default:
        return padded(encode(std::get<QString>(value), page_), column.width);
    }
}

std::pair<QByteArray, QByteArray> XBaseWriter::build() const
{
    QByteArray memo(kMemoBlock, '\0');
    QByteArray data;
    int rowLength = 1;
    for (const Column& column : columns_)
        rowLength += column.type == 'D' ? 8 : column.type == 'L' ? 1 : column.type == 'M' ? 10 : column.width;
    for (const auto& [values, deleted] : rows_) {
        data += deleted ? '*' : ' ';
        for (int i = 0; i < columns_.size(); ++i) {
            const Column& column = columns_[i];
            const Value blank = column.type == 'D' ? Value(QDate()) : column.type == 'L' ? Value(false) : Value();
            data += cell(column, i < values.size() ? values[i] : blank, memo);
        }
    }

    const bool hasMemo = std::ranges::any_of(columns_, [](const Column& c) { return c.type == 'M'; });
    const int headerLength = 32 + 32 * int(columns_.size()) + 1;
    QByteArray header(32, '\0');
    header[0] = char(hasMemo ? 0x83 : 0x03);
    header[1] = char(124);
    header[2] = 1;
    header[3] = 1;
    qToLittleEndian(quint32(rows_.size()), header.data() + 4);
    putLittle16(header, 8, quint16(headerLength));
    putLittle16(header, 10, quint16(rowLength));
    header[29] = char(mark_);
    for (const Column& column : columns_) {
        QByteArray descriptor(32, '\0');
        const QByteArray name = column.name.toUpper().toLatin1().left(10);
        descriptor.replace(0, name.size(), name);
        descriptor[11] = column.type;
        descriptor[16] = char(column.type == 'D' ? 8 : column.type == 'L' ? 1 : column.type == 'M' ? 10 : column.width);
        descriptor[17] = char(column.decimals);
        header += descriptor;
    }
    header += '\x0D';
    qToLittleEndian(quint32(memo.size() / kMemoBlock), memo.data());
    return {header + data + '\x1A', hasMemo ? memo : QByteArray()};
}

QByteArray XBaseWriter::bytes() const
{
    return build().first;
}

void XBaseWriter::write(const QString& path) const
{
    const auto [table, memo] = build();
    writeFile(path, table).orThrow();
    if (!memo.isEmpty())
        writeFile(withExtension(path, "DBT"), memo).orThrow();
}

} // namespace zepir
