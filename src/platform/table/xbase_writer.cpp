#include "platform/table/xbase_writer.h"

#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QtEndian>

namespace zepir {
namespace {

constexpr uchar kVisualFoxPro = 0x30;
constexpr uchar kMark1250 = 0xC8;
constexpr int kBacklink = 263; // the database container's name, empty for a free table
constexpr int kMemoBlock = 64;
constexpr int kMemoHeader = 512;
constexpr int kWidestText = 0xFFFF;
constexpr int kWidestOther = 0xFF;
constexpr int kLongestRow = 0xFFFF;

template <typename T>
void putLittle(QByteArray& bytes, qsizetype at, T value)
{
    qToLittleEndian<T>(value, bytes.data() + at);
}

template <typename T>
void putBig(QByteArray& bytes, qsizetype at, T value)
{
    qToBigEndian<T>(value, bytes.data() + at);
}

QByteArray fitted(QByteArray bytes, int width)
{
    if (bytes.size() > width)
        bytes.truncate(width);
    return bytes + QByteArray(width - bytes.size(), ' ');
}

class MemoFile {
public:
    MemoFile() : bytes_(kMemoHeader, '\0') {}

    quint32 add(const QByteArray& data, bool text)
    {
        if (data.isEmpty())
            return 0;
        const auto block = quint32(bytes_.size() / kMemoBlock);
        QByteArray head(8, '\0');
        putBig<quint32>(head, 0, text ? 1 : 0);
        putBig<quint32>(head, 4, quint32(data.size()));
        bytes_ += head + data;
        bytes_ += QByteArray((kMemoBlock - bytes_.size() % kMemoBlock) % kMemoBlock, '\0');
        return block;
    }

    QByteArray bytes() const
    {
        QByteArray all = bytes_;
        putBig<quint32>(all, 0, quint32(all.size() / kMemoBlock));
        putBig<quint16>(all, 6, kMemoBlock);
        return all;
    }

private:
    QByteArray bytes_;
};

Result<QByteArray> cellOf(const XBaseField& field, const Value& value, MemoFile& memo)
{
    QByteArray cell(field.width, ' ');
    switch (field.type) {
    case 'C':
        return fitted(encode(as<QString>(value), CodePage::Windows1250), field.width);
    case 'N': {
        const Decimal number = as<Decimal>(value).rounded(field.decimals);
        const QByteArray text = number.toString(field.decimals).toLatin1();
        if (text.size() > field.width)
            return Error{0, QString("Číslo %1 se nevejde do pole %2.").arg(QString::fromLatin1(text), field.name)};
        return QByteArray(field.width - text.size(), ' ') + text;
    }
    case 'D': {
        const QDate date = as<QDate>(value);
        return date.isValid() ? date.toString("yyyyMMdd").toLatin1() : cell;
    }
    case 'L':
        return QByteArray(as<bool>(value) ? "T" : "F");
    case 'I':
        putLittle<qint32>(cell, 0, as<int>(value));
        return cell;
    case 'T': {
        const DateTime stamp = as<DateTime>(value);
        cell.fill('\0');
        if (!stamp.isNull()) {
            putLittle<qint32>(cell, 0, qint32(stamp.date().toJulianDay()));
            putLittle<qint32>(cell, 4, stamp.time().msecsSinceStartOfDay());
        }
        return cell;
    }
    case 'M':
    case 'G': {
        const QByteArray bytes =
            field.type == 'M' ? encode(as<QString>(value), CodePage::Windows1250) : as<QByteArray>(value);
        cell.fill('\0');
        putLittle<quint32>(cell, 0, memo.add(bytes, field.type == 'M'));
        return cell;
    }
    default:
        return Error{0, QString("Pole %1 má typ, který nelze zapsat.").arg(field.name)};
    }
}

Value blankOf(const XBaseField& field)
{
    switch (field.type) {
    case 'N':
        return Decimal();
    case 'I':
        return 0;
    case 'L':
        return false;
    case 'D':
        return QDate();
    case 'T':
        return DateTime();
    case 'G':
        return QByteArray();
    default:
        return QString();
    }
}

} // namespace

QList<XBaseField> xbaseFieldsOf(const TableDef& definition)
{
    QList<XBaseField> fields;
    for (const FieldDef& field : definition.fields) {
        XBaseField column{.name = field.name.toUpper()};
        switch (field.type) {
        case FieldType::Character:
        case FieldType::Varchar:
            column.type = 'C';
            column.width = field.width;
            break;
        case FieldType::Memo:
            column.type = 'M';
            column.width = 4;
            break;
        case FieldType::Numeric:
            column.type = 'N';
            column.width = field.width;
            column.decimals = field.decimals;
            break;
        case FieldType::Integer:
            column.type = 'I';
            column.width = 4;
            break;
        case FieldType::Logical:
            column.type = 'L';
            column.width = 1;
            break;
        case FieldType::Date:
            column.type = 'D';
            column.width = 8;
            break;
        case FieldType::DateTime:
            column.type = 'T';
            column.width = 8;
            break;
        case FieldType::General:
            column.type = 'G';
            column.width = 4;
            break;
        }
        fields << column;
    }
    return fields;
}

XBaseTableWriter::XBaseTableWriter(QList<XBaseField> fields) : fields_(std::move(fields))
{
    for (XBaseField& field : fields_) {
        field.offset = rowLength_;
        rowLength_ += field.width;
    }
}

void XBaseTableWriter::append(const QList<Value>& values, bool deleted)
{
    rows_.emplace_back(values, deleted);
}

Status XBaseTableWriter::write(const QString& path) const
{
    // The header keeps a text's width in two bytes, the row's length in two more.
    for (const XBaseField& field : fields_) {
        if (field.width > kWidestText || (field.type != 'C' && field.width > kWidestOther))
            return Error{
                0, QString("Pole %1 je pro tabulku dBase příliš široké (%2 znaků).").arg(field.name).arg(field.width)};
    }
    const int headerLength = 32 + 32 * int(fields_.size()) + 1 + kBacklink;
    if (rowLength_ > kLongestRow || headerLength > kLongestRow)
        return Error{0, QString("Řádek tabulky %1 je pro tabulku dBase příliš dlouhý (%2 bajtů).")
                            .arg(fileNameOf(path))
                            .arg(rowLength_)};
    const bool hasMemo = std::ranges::any_of(fields_, &XBaseField::isMemo);
    QByteArray table(headerLength, '\0');
    table[0] = char(kVisualFoxPro);
    const QDate today = QDate::currentDate();
    table[1] = char(today.year() - 1900);
    table[2] = char(today.month());
    table[3] = char(today.day());
    putLittle<quint32>(table, 4, quint32(rows_.size()));
    putLittle<quint16>(table, 8, quint16(headerLength));
    putLittle<quint16>(table, 10, quint16(rowLength_));
    table[28] = char(hasMemo ? 0x02 : 0x00);
    table[29] = char(kMark1250);
    for (int i = 0; i < fields_.size(); ++i) {
        const XBaseField& field = fields_[i];
        const qsizetype at = 32 + 32 * i;
        const QByteArray name = field.name.toLatin1().left(10);
        std::copy(name.begin(), name.end(), table.begin() + at);
        table[at + 11] = field.type;
        putLittle<quint32>(table, at + 12, quint32(field.offset));
        // A text wider than 255 characters keeps the high byte of its width where a number keeps its decimals.
        table[at + 16] = char(field.width & 0xFF);
        table[at + 17] = char(field.type == 'C' ? field.width >> 8 : field.decimals);
    }
    table[32 + 32 * fields_.size()] = 0x0D;

    MemoFile memo;
    table.reserve(headerLength + rowLength_ * qsizetype(rows_.size()) + 1);
    for (const auto& [values, deleted] : rows_) {
        table += deleted ? '*' : ' ';
        for (int i = 0; i < fields_.size(); ++i) {
            const XBaseField& field = fields_[i];
            Result<QByteArray> cell = cellOf(field, i < values.size() ? values[i] : blankOf(field), memo);
            ZEPIR_TRY(cell);
            table += *cell;
        }
    }
    table += char(0x1A);

    // Both are written aside first, so a failure leaves the old pair; the table, which points into the memos, is
    // renamed last.
    AsideFile tableAside(path);
    ZEPIR_TRY(writeNewFile(tableAside.path(), table));
    if (!hasMemo)
        return tableAside.commit();
    const QString memoPath = resolvePath(withExtension(path, "fpt"));
    AsideFile memoAside(memoPath, Spelling::AsGiven);
    ZEPIR_TRY(writeNewFile(memoAside.path(), memo.bytes()));
    // The old memos stand aside until the new table is in place, and go back where it cannot be: the old table never
    // points into the new memos. What is left aside is erased with this name.
    const AsideFile oldMemo(memoPath, Spelling::AsGiven);
    const bool hadMemo = fileExists(memoPath);
    if (hadMemo)
        ZEPIR_TRY(renameFile(memoPath, oldMemo.path()));
    const auto putBack = [&] {
        if (hadMemo)
            std::ignore = renameFile(oldMemo.path(), memoPath);
        else
            std::ignore = eraseFile(memoPath);
    };
    if (const Status placed = memoAside.commit(); !placed) {
        putBack();
        return placed;
    }
    if (const Status placed = tableAside.commit(); !placed) {
        putBack();
        return placed;
    }
    return {};
}

} // namespace zepir
