#include "platform/table/xbase.h"

#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace zepir {
namespace {

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr char kEndOfHeader = 0x0D;
/// Visual FoxPro's room for the name of a table's database container, between the descriptors and the rows.
constexpr qint64 kBacklinkSize = 263;
constexpr char kDeleted = '*';
constexpr int kOldMemoBlock = 512;
/// A FoxPro memo file's header, which no memo may start in.
constexpr qint64 kFoxProMemoHeader = 512;
constexpr int kMaxFields = 2048;

bool isVisualFoxPro(uchar version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

/// Whether the rows begin where the descriptors, ended by their mark at `end`, leave off: after the mark and Visual
/// FoxPro's name of its database container, or after padding of zeros that some programs add. Some writers of Visual
/// FoxPro tables leave the name out, and the rows then follow the mark at once.
bool hasHeaderEndAt(const char* header, qint64 end, qint64 firstRow, uchar version)
{
    if (end >= firstRow || header[end] != kEndOfHeader)
        return false;
    if (isVisualFoxPro(version) && firstRow == end + 1)
        return true;
    const qint64 from = end + 1 + (isVisualFoxPro(version) ? kBacklinkSize : 0);
    return firstRow >= from && std::all_of(header + from, header + firstRow, [](char byte) { return byte == '\0'; });
}

bool hasFoxProMemo(uchar version)
{
    return isVisualFoxPro(version) || version == 0xF5 || version == 0xFB;
}

bool isKnownVersion(uchar version)
{
    switch (version) {
    case 0x03: // dBase III and FoxBASE+, no memo
    case 0x04:
    case 0x05:
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x43:
    case 0x63:
    case 0x83: // dBase III with memo
    case 0x8B: // dBase IV with memo
    case 0x8E:
    case 0xCB:
    case 0xF5: // FoxPro with memo
    case 0xFB:
        return true;
    default:
        return false;
    }
}

/// A whole file in memory, mapped rather than read, as the tables of a practice reach a hundred megabytes.
class MappedFile {
public:
    static Result<std::unique_ptr<MappedFile>> open(const QString& path)
    {
        // A pipe would hold the opening for ever.
        ZEPIR_TRY(regularFile(path));
        auto mapped = std::unique_ptr<MappedFile>(new MappedFile(path));
        if (!mapped->file_.open(QIODevice::ReadOnly))
            return Error{0, QString("Soubor %1 nelze otevřít: %2").arg(path, mapped->file_.errorString())};
        mapped->size_ = mapped->file_.size();
        if (mapped->size_ > 0) {
            mapped->bytes_ = reinterpret_cast<const char*>(mapped->file_.map(0, mapped->size_));
            if (!mapped->bytes_)
                return Error{0, QString("Soubor %1 nelze přečíst: %2").arg(path, mapped->file_.errorString())};
        }
        return mapped;
    }

    qint64 size() const { return size_; }
    const char* at(qint64 offset) const { return bytes_ + offset; }
    bool holds(qint64 offset, qint64 length) const { return offset >= 0 && length >= 0 && offset + length <= size_; }

private:
    explicit MappedFile(const QString& path) : file_(path) {}

    QFile file_;
    const char* bytes_ = nullptr;
    qint64 size_ = 0;
};

template <typename T>
T little(const char* bytes)
{
    return qFromLittleEndian<T>(bytes);
}

template <typename T>
T big(const char* bytes)
{
    return qFromBigEndian<T>(bytes);
}

/// The memo file beside a table: `.FPT` of FoxPro, `.DBT` of dBase, found in any case.
std::optional<QString> memoFileOf(const QString& path, uchar version)
{
    const QStringList kinds = hasFoxProMemo(version) ? QStringList{"FPT", "DBT"} : QStringList{"DBT", "FPT"};
    for (const QString& kind : kinds) {
        if (const QString memo = resolvePath(withExtension(path, kind)); fileExists(memo))
            return memo;
    }
    return std::nullopt;
}

std::optional<Decimal> numberOf(QByteArrayView bytes)
{
    const QString text = QString::fromLatin1(bytes).trimmed();
    if (text.isEmpty())
        return Decimal();
    // A number too wide for its field was written as asterisks.
    if (text.contains(u',') || text.contains(u' '))
        return std::nullopt;
    return Decimal::parse(text);
}

/// The digits of a date, read by hand: the tables of a practice hold millions of them.
std::optional<QDate> dateOf(QByteArrayView bytes)
{
    if (bytes.size() == 8) {
        int digits[8];
        bool allDigits = true;
        for (int i = 0; i < 8 && allDigits; ++i) {
            digits[i] = bytes[i] - '0';
            allDigits = digits[i] >= 0 && digits[i] <= 9;
        }
        if (allDigits) {
            const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
            const int month = digits[4] * 10 + digits[5];
            const int day = digits[6] * 10 + digits[7];
            if (year == 0 && month == 0 && day == 0)
                return QDate();
            if (year == 0 || !QDate::isValid(year, month, day))
                return std::nullopt;
            return QDate(year, month, day);
        }
    }
    for (const char byte : bytes) {
        if (byte != ' ' && byte != '\0')
            return std::nullopt;
    }
    return QDate();
}

/// Text as the other readers take it: without the blanks and NULs that pad it.
QByteArrayView unpadded(QByteArrayView bytes)
{
    qsizetype end = bytes.size();
    while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\0'))
        --end;
    return bytes.first(end);
}

std::optional<bool> logicalOf(char byte)
{
    switch (byte) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case '?':
    case ' ':
    case '\0':
        return false;
    default:
        return std::nullopt;
    }
}

/// What a NULL reads as, since no field of ours holds one.
Value blankOf(const XBaseField& field)
{
    if (field.isBinary())
        return QByteArray();
    switch (field.type) {
    case 'C':
    case 'V':
    case 'M':
        return QString();
    case 'D':
        return QDate();
    case 'T':
        return DateTime();
    case 'L':
        return false;
    case 'I':
        return 0;
    default:
        return Decimal();
    }
}

} // namespace

bool XBaseField::isMemo() const
{
    // A `B` of eight bytes is Visual FoxPro's double; of any other width, dBase's binary memo.
    return type == 'M' || type == 'G' || type == 'P' || (type == 'B' && width != 8);
}

bool XBaseField::isBinary() const
{
    return type == 'Q' || (isMemo() && (type != 'M' || (flags & 0x04)));
}

struct XBaseTable::Data {
    QString path;
    std::unique_ptr<MappedFile> table;
    std::unique_ptr<MappedFile> memo;
    QList<XBaseField> fields;
    uchar version = 0;
    CodePage codePage = CodePage::Ibm852;
    qint64 rows = 0;
    qint64 firstRow = 0;
    qint64 rowLength = 0;
    qint64 memoBlock = kOldMemoBlock;
    bool foxProMemo = false;
    int nullFlags = -1; ///< the offset of `_NullFlags` in the row
    int nullFlagsWidth = 0;

    bool isSet(const char* row, int bit) const
    {
        return bit >= 0 && (uchar(row[nullFlags + bit / 8]) >> (bit % 8) & 1);
    }

    const char* row(qint64 number) const { return table->at(firstRow + number * rowLength); }
    std::optional<Value> memoAt(const XBaseField& field, const char* cell, MemoReading reading) const;
    QByteArray memoBytes(qint64 block) const;
};

CodePage codePageOfMark(uchar mark)
{
    switch (mark) {
    case 0x01:
        return CodePage::Ibm437;
    case 0x02:
        return CodePage::Ibm850;
    case 0x03:
    case 0x57: // the ANSI of Visual FoxPro
    case 0x58:
    case 0x59:
        return CodePage::Windows1252;
    case 0x68:
        return CodePage::Kamenicky;
    case 0xC8:
        return CodePage::Windows1250;
    default:
        return CodePage::Ibm852;
    }
}

Result<XBaseTable> XBaseTable::open(const QString& path)
{
    const QString damaged = QString("Soubor %1 není tabulkou dBase, nebo je poškozený").arg(path);
    auto data = std::make_shared<Data>();
    data->path = path;
    auto mapped = MappedFile::open(path);
    ZEPIR_TRY(mapped);
    data->table = std::move(*mapped);
    const MappedFile& file = *data->table;
    if (file.size() < kHeaderSize + 1)
        return Error{0, damaged + " (chybí hlavička)."};

    const char* header = file.at(0);
    data->version = uchar(header[0]);
    if (!isKnownVersion(data->version))
        return Error{0, damaged + " (neznámá verze)."};
    data->rows = little<quint32>(header + 4);
    data->firstRow = little<quint16>(header + 8);
    data->rowLength = little<quint16>(header + 10);
    data->codePage = codePageOfMark(uchar(header[29]));
    if (data->firstRow < kHeaderSize + 1 || !file.holds(0, data->firstRow) || data->rowLength < 1)
        return Error{0, damaged + " (chybná délka hlavičky)."};

    qint64 offset = 1;
    qint64 at = kHeaderSize;
    QSet<QString> names;
    for (; at + kDescriptorSize <= data->firstRow && *file.at(at) != kEndOfHeader; at += kDescriptorSize) {
        const char* descriptor = file.at(at);
        XBaseField field;
        field.name = QString::fromLatin1(descriptor, qstrnlen(descriptor, 11)).trimmed();
        field.type = char(QChar::fromLatin1(descriptor[11]).toUpper().toLatin1());
        field.width = uchar(descriptor[16]);
        field.decimals = uchar(descriptor[17]);
        field.flags = uchar(descriptor[18]);
        // Clipper and FoxPro keep texts wider than 255 characters with the high byte in the decimals.
        if (field.type == 'C') {
            field.width += 256 * field.decimals;
            field.decimals = 0;
        }
        field.offset = int(offset);
        if (field.name.isEmpty() || field.width == 0 || !QByteArrayView("CNFDLMGPIBYTV0Q").contains(field.type))
            return Error{0, damaged + QString(" (chybné pole %1).").arg(data->fields.size() + 1)};
        offset += field.width;
        // The null flags of Visual FoxPro take room in the row but are no field of the user's.
        if (field.type != '0') {
            // A name read twice would have one of its values win unseen: the description is damaged.
            const QString name = field.name.toUpper();
            if (names.contains(name))
                return Error{0, damaged + QString(" (pole %1 se opakuje).").arg(field.name)};
            names.insert(name);
            data->fields << field;
        } else if (data->nullFlags < 0) {
            data->nullFlags = field.offset;
            data->nullFlagsWidth = field.width;
        }
        if (data->fields.size() > kMaxFields)
            return Error{0, damaged + " (příliš mnoho polí)."};
    }
    if (data->fields.isEmpty() || offset > data->rowLength)
        return Error{0, damaged + " (chybný popis polí)."};
    // A header or row length that disagrees with the descriptors would have every row read shifted, as garbage.
    if (!hasHeaderEndAt(header, at, data->firstRow, data->version))
        return Error{0, damaged + " (délka hlavičky nesouhlasí s popisem polí)."};
    if (offset != data->rowLength)
        return Error{0, damaged + " (délka záznamu nesouhlasí s popisem polí)."};
    if (data->nullFlags >= 0) {
        // Visual FoxPro gives each field in turn its bits: one where a varying length may be short, then one where
        // it may be NULL.
        int bits = 0;
        for (XBaseField& field : data->fields) {
            if (field.type == 'V' || field.type == 'Q')
                field.lengthBit = bits++;
            if (field.flags & 0x02)
                field.nullBit = bits++;
        }
        if (bits > 8 * data->nullFlagsWidth)
            return Error{0, damaged + " (chybné pole _NullFlags)."};
    }
    if (!file.holds(data->firstRow, data->rows * data->rowLength))
        return Error{TableError::kRowCount, QString("Soubor %1 je zkrácený: chybí %2 z jeho %3 záznamů.")
                                                .arg(path)
                                                .arg(data->rows - (file.size() - data->firstRow) / data->rowLength)
                                                .arg(data->rows)};
    // A header not brought up to date after the last rows were added: the rows it leaves out are still there.
    const qint64 counted = data->firstRow + data->rows * data->rowLength;
    if (const qint64 held = data->rows + (file.size() - counted) / data->rowLength;
        held > data->rows && (*file.at(counted) == ' ' || *file.at(counted) == kDeleted))
        return Error{TableError::kRowCount,
                     QString("Soubor %1 uvádí v hlavičce %2 záznamů, ale obsahuje jich %3. Načtení by nebylo "
                             "úplné; opravte počet záznamů v hlavičce.")
                         .arg(path)
                         .arg(data->rows)
                         .arg(held)};

    if (std::ranges::any_of(data->fields, &XBaseField::isMemo)) {
        const std::optional<QString> memoPath = memoFileOf(path, data->version);
        if (!memoPath)
            return Error{0, QString("K souboru %1 chybí soubor poznámek (FPT nebo DBT).").arg(path)};
        auto memo = MappedFile::open(*memoPath);
        ZEPIR_TRY(memo);
        data->memo = std::move(*memo);
        const bool isFoxPro = extensionOf(*memoPath).compare("FPT", Qt::CaseInsensitive) == 0;
        data->foxProMemo = isFoxPro;
        if (isFoxPro && data->memo->holds(6, 2)) {
            data->memoBlock = big<quint16>(data->memo->at(6));
            // The next free block lies past the memo file's header; a block size damaged to less would have every
            // pointer read as a place inside that header.
            if (const qint64 nextFree = big<quint32>(data->memo->at(0));
                data->memoBlock > 0 && nextFree > 0 && nextFree * data->memoBlock < kFoxProMemoHeader)
                return Error{0, QString("Soubor poznámek %1 je poškozený (chybná velikost bloku).").arg(*memoPath)};
        } else if (!isFoxPro && data->version != 0x83 && data->memo->holds(20, 2))
            data->memoBlock = little<quint16>(data->memo->at(20));
        if (data->memoBlock <= 0)
            data->memoBlock = kOldMemoBlock;
    }

    XBaseTable table;
    table.data_ = std::move(data);
    return table;
}

const QString& XBaseTable::path() const
{
    return data_->path;
}

const QList<XBaseField>& XBaseTable::fields() const
{
    return data_->fields;
}

int XBaseTable::indexOf(const QString& name) const
{
    for (int i = 0; i < data_->fields.size(); ++i) {
        if (data_->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qint64 XBaseTable::rowCount() const
{
    return data_->rows;
}

CodePage XBaseTable::codePage() const
{
    return data_->codePage;
}

bool XBaseTable::isDeleted(qint64 row) const
{
    return *data_->row(row) == kDeleted;
}

std::optional<Value> XBaseTable::value(qint64 row, int index, MemoReading memo) const
{
    const XBaseField& field = data_->fields.at(index);
    const char* start = data_->row(row);
    const char* cell = start + field.offset;
    QByteArrayView bytes(cell, field.width);
    if (data_->isSet(start, field.nullBit))
        return blankOf(field);
    if (data_->isSet(start, field.lengthBit)) {
        // Shorter than its width: the length stands in the last byte.
        const int length = uchar(cell[field.width - 1]);
        if (length >= field.width)
            return std::nullopt;
        bytes = bytes.first(length);
    }
    switch (field.type) {
    case 'C':
    case 'V':
        return rtrim(decode(unpadded(bytes), data_->codePage));
    case 'N':
    case 'F':
        return numberOf(bytes);
    case 'D':
        return dateOf(bytes);
    case 'L':
        return logicalOf(cell[0]);
    case 'I':
        if (field.width != 4)
            return std::nullopt;
        return int(little<qint32>(cell));
    case 'Y':
        if (field.width != 8)
            return std::nullopt;
        return Decimal::fromScaled(little<qint64>(cell), 4);
    case 'T': {
        if (field.width != 8)
            return std::nullopt;
        const qint32 day = little<qint32>(cell);
        const qint32 milliseconds = little<qint32>(cell + 4);
        if (day == 0 && milliseconds == 0)
            return DateTime();
        const QDate date = QDate::fromJulianDay(day);
        const QTime time = QTime::fromMSecsSinceStartOfDay(milliseconds);
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return DateTime(date, time);
    }
    case 'Q':
        return bytes.toByteArray();
    default:
        break;
    }
    if (field.type == 'B' && !field.isMemo()) {
        const double number = std::bit_cast<double>(little<quint64>(cell));
        return std::isfinite(number) ? Decimal::fromDouble(number) : std::nullopt;
    }
    // Every other type that opening lets through is a memo, whose file opening has found.
    if (!field.isMemo())
        return std::nullopt;
    return data_->memoAt(field, cell, memo);
}

std::optional<Value> XBaseTable::Data::memoAt(const XBaseField& field, const char* cell, MemoReading reading) const
{
    qint64 block = 0;
    if (field.width == 4) {
        block = little<quint32>(cell);
    } else {
        const QString digits = QString::fromLatin1(cell, field.width).trimmed();
        if (!digits.isEmpty()) {
            bool isNumber = false;
            block = digits.toLongLong(&isNumber);
            if (!isNumber || block < 0)
                return std::nullopt;
        }
    }
    const QByteArray bytes = block == 0 ? QByteArray() : memoBytes(block);
    // Visual FoxPro flags a memo binary to spare it a conversion of code page; its text is still the table's.
    if (field.isBinary() && !(reading == MemoReading::AsText && field.type == 'M'))
        return bytes;
    return decode(bytes, codePage);
}

QByteArray XBaseTable::Data::memoBytes(qint64 block) const
{
    const auto damaged = [&] {
        return Failure(0, QString("Soubor poznámek k tabulce %1 je poškozený (blok %2).").arg(path).arg(block));
    };
    // Checked before multiplying, which a pointer of many digits would make wrap round into the file.
    if (block > memo->size() / memoBlock)
        throw damaged();
    const qint64 start = block * memoBlock;
    if (!memo->holds(start, 8) || (foxProMemo && start < kFoxProMemoHeader))
        throw damaged();
    const char* at = memo->at(start);
    if (foxProMemo) {
        // FoxPro: the kind and the length, big-endian, before the bytes.
        const qint64 length = big<quint32>(at + 4);
        if (!memo->holds(start + 8, length))
            throw damaged();
        return QByteArray(at + 8, length);
    }
    if (std::memcmp(at, "\xFF\xFF\x08\x00", 4) == 0) {
        // dBase IV: a mark, then the length with these eight bytes.
        const qint64 length = qint64(little<quint32>(at + 4)) - 8;
        if (length < 0 || !memo->holds(start + 8, length))
            throw damaged();
        return QByteArray(at + 8, length);
    }
    // dBase III: the text runs to its end mark.
    const qint64 available = memo->size() - start;
    const char* end = static_cast<const char*>(std::memchr(at, 0x1A, available));
    return QByteArray(at, end ? end - at : available);
}

} // namespace zepir
