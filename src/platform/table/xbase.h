#pragma once

#include "platform/core/codepage.h"
#include "platform/core/error.h"
#include "platform/core/value.h"

#include <QList>

#include <memory>
#include <optional>

namespace zepir {

/// A field of an xBase table, as its header declares it.
struct XBaseField {
    QString name;
    char type = 'C'; ///< C N F D L M I B Y T, and the memos G and P
    int width = 0;
    int decimals = 0;
    int offset = 0;     ///< in the row, after the deletion mark
    uchar flags = 0;    ///< of Visual FoxPro: 0x02 may be NULL, 0x04 binary
    int nullBit = -1;   ///< in `_NullFlags`, where it may be NULL
    int lengthBit = -1; ///< in `_NullFlags`, of a `V` or `Q` shorter than its width

    bool isMemo() const;
    /// Bytes rather than text: a `Q`, or a memo that is binary by its type or flag.
    bool isBinary() const;
};

/// How a memo is read.
enum class MemoReading {
    AsDeclared, ///< bytes where the field is binary by its type or flag
    AsText,     ///< a text memo decoded by the table's code page, though flagged binary, as it goes into text
};

/// A table file of the older xBase programs (dBase III to 5, FoxPro, Visual FoxPro), read only and with no index.
/// Opening checks the header and the length of the file, so rows can then be read by number. Text is decoded by the
/// code page that the header names, else as IBM852, in which those programs kept Czech text. A header that counts
/// fewer rows than the file holds is refused, as reading only those would lose the rest unseen; so is one that counts
/// more, with the number `TableError::kRowCount`, and `repairXBaseFile` mends a copy of either.
class XBaseTable {
public:
    /// A missing file, one that is not a plain file, or one that is no such table or is cut short, is refused with a
    /// Czech text naming it.
    static Result<XBaseTable> open(const QString& path);

    const QString& path() const;
    const QList<XBaseField>& fields() const;
    /// The position of a field in any case, or -1.
    int indexOf(const QString& name) const;
    /// Rows marked deleted included.
    qint64 rowCount() const;
    CodePage codePage() const;

    /// Rows are numbered from 0.
    bool isDeleted(qint64 row) const;
    /// Nothing where the bytes hold no value of the field's type. Text loses its trailing blanks and NULs; an empty
    /// number or date, and a NULL, give the field's empty value. A memo that its file does not hold throws Failure.
    std::optional<Value> value(qint64 row, int field, MemoReading memo = MemoReading::AsDeclared) const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

/// The code page of an xBase header's language mark.
CodePage codePageOfMark(uchar mark);

} // namespace zepir
