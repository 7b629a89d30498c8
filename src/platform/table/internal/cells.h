#pragma once

#include "platform/table/record.h"

#include <QBitArray>
#include <QByteArrayView>

#include <cstring>

namespace zepir {

/// The inside of a Record, in the form in which SQLite holds it. One block holds eight bytes for each field, then a
/// "was set" byte for each, then the texts (UTF-8). A cell is a number, or the offset and size of its text; dates are
/// the numbers yyyymmdd and yyyymmddhhmmss, and decimals are scaled. All zeros is the empty row.
class Cells {
public:
    static constexpr qsizetype headerSize(qsizetype fieldCount) { return fieldCount * (kCellSize + 1); }
    static bool holdsBytes(const FieldDef& field) { return field.isText() || field.type == FieldType::General; }
    /// Whether `target` holds every value of `origin` as it is stored there: of the same type and decimals, and no
    /// narrower.
    static bool holdsAsStored(const FieldDef& target, const FieldDef& origin)
    {
        return origin.type == target.type && origin.decimals == target.decimals &&
               (target.type == FieldType::Memo || target.width >= origin.width);
    }
    static constexpr qint64 bytesCell(qint64 offset, qint64 size) { return offset << 32 | size; }
    static void store(char* block, int position, qint64 cell)
    {
        std::memcpy(block + position * kCellSize, &cell, kCellSize);
    }

    static Record make(std::shared_ptr<const TableDef> definition, QByteArray block, RecNo recno, bool deleted);
    static qsizetype sizeOf(const Record& row) { return row.data_.size(); }

    static qint64 number(const Record& row, int position)
    {
        qint64 cell;
        std::memcpy(&cell, row.data_.constData() + position * kCellSize, kCellSize);
        return cell;
    }
    static QByteArrayView bytes(const Record& row, int position)
    {
        const qint64 cell = number(row, position);
        return {row.data_.constData() + (cell >> 32), qsizetype(cell & 0xffffffff)};
    }
    static bool same(const Record& a, const Record& b, int position);

    static void setNumber(Record& row, int position, qint64 number) { store(row.data_.data(), position, number); }
    static void setBytes(Record& row, int position, QByteArrayView bytes);
    /// Text as a text field stores it: cut to the width, unless a memo, and without trailing blanks.
    static void setText(Record& row, int position, QStringView text);
    /// A number written as plain digits, with a point or comma and no more decimals than the field keeps, stored as
    /// `Record::set` would store it. False, and nothing set, for any other text and for a number that does not fit.
    static bool setPlainNumber(Record& row, int position, QStringView text);
    /// Room for this many more bytes of text, so that filling a row allocates once.
    static void reserve(Record& row, qsizetype bytes) { row.data_.reserve(row.data_.size() + bytes); }
    static void setRecno(Record& row, RecNo recno) { row.recno_ = recno; }

    /// One bit for each field, and a last one for the deletion mark.
    static QBitArray touched(const Record& row);
    static bool isTouched(const Record& row, int position)
    {
        return row.data_.at(fieldCount(row) * kCellSize + position) != 0;
    }
    static void touch(Record& row, int position) { row.data_[fieldCount(row) * kCellSize + position] = 1; }
    static void clearTouched(Record& row);
    static void clearTouched(char* block, qsizetype fieldCount)
    {
        std::memset(block + fieldCount * kCellSize, 0, fieldCount);
    }
    /// Copies the number, the deletion mark and, by name, which fields were set.
    static void copyState(const Record& from, Record& to);
    /// Copies what `which` (as from `touched`) names between two rows of one table.
    static void copy(const Record& from, Record& to, const QBitArray& which);

    static qint64 numberOf(QDate date);
    static qint64 numberOf(DateTime moment);
    static QDate dateOf(qint64 number);
    static DateTime dateTimeOf(qint64 number);

private:
    static constexpr qsizetype kCellSize = sizeof(qint64);

    static qsizetype fieldCount(const Record& row) { return row.definition_->fields.size(); }
    static void dropUnusedBytes(Record& row);
    static void makeRoom(Record& row, int position);
};

} // namespace zepir
