#pragma once

#include "platform/core/collation.h"
#include "platform/core/error.h"
#include "platform/core/value.h"
#include "platform/table/field.h"

#include <QList>
#include <QString>

namespace zepir {

/// The type of a field; its value is the letter that declarations and dialogs show.
enum class FieldType : char {
    Character = 'C', ///< QString, cut to the width
    Varchar = 'V',   ///< as Character
    Memo = 'M',      ///< QString of any length, kept as it is
    Numeric = 'N',   ///< Decimal; the width counts the sign and the decimal point
    Integer = 'I',   ///< int
    Logical = 'L',   ///< bool
    Date = 'D',      ///< QDate
    DateTime = 'T',  ///< DateTime, to the second
    General = 'G',   ///< QByteArray
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Character;
    int width = 0; ///< of C, V and N only
    int decimals = 0;
    QString caption = {};
    QString mask = {};
    QString comment = {};

    bool isText() const
    {
        return type == FieldType::Character || type == FieldType::Varchar || type == FieldType::Memo;
    }
    ValueType valueType() const
    {
        switch (type) {
        case FieldType::Numeric:
            return ValueType::Number;
        case FieldType::Integer:
            return ValueType::Integer;
        case FieldType::Logical:
            return ValueType::Logical;
        case FieldType::Date:
            return ValueType::Date;
        case FieldType::DateTime:
            return ValueType::DateTime;
        case FieldType::General:
            return ValueType::Bytes;
        default:
            return ValueType::Text;
        }
    }
    bool operator==(const FieldDef&) const = default;
};

/// One piece of a tag's key. A key of one number, date or logical keeps that type. Every other key is text, made of
/// its pieces padded to their widths: numbers aligned right, dates as yyyymmdd[hhmmss], logicals as ".T." or ".F.".
struct KeyPart {
    enum class Kind {
        Field,
        Upper,      ///< the text of `field` in capitals
        Choice,     ///< `whenEqual` while the number in `field` is `equals`, else `otherwise`
        Deleted,    ///< the deletion mark
        NotDeleted, ///< its negation
    };

    QString field = {};
    int length = 0; ///< only the first characters of a text, or the width of a number; 0 is the field's own width
    Kind kind = Kind::Field;
    int equals = 0;
    QString whenEqual = {};
    QString otherwise = {};

    bool operator==(const KeyPart&) const = default;
};

enum class TagKind {
    Plain,
    Primary,   ///< no two rows, deleted ones included, may share a key
    Candidate, ///< as Primary
    Unique,    ///< rows may share a key, but the tag shows only the first of them
};

struct TagDef {
    QString name;
    QList<KeyPart> parts = {}; ///< none: the field that has the tag's name
    Collation collation = Collation::Machine;
    TagKind kind = TagKind::Plain;
    bool descending = false;
    QString keyText = {}; ///< the key as it was declared, for showing

    /// `parts`, or the one part that the name stands for.
    QList<KeyPart> keyParts() const;
    bool operator==(const TagDef&) const = default;
};

/// The one declaration of a table. Cheap to copy.
struct TableDef {
    QString name;
    QList<FieldDef> fields = {};
    QList<TagDef> tags = {};
    QString comment = {};
    QString rowRule = {}; ///< the name given to registerRowRule, or empty
    /// The area of rights that owns the rows, as the product names it; not stored, as it is no part of the structure.
    QString area = {};
    /// A field that names the table of the record that each row belongs to, whose area then owns the row.
    QString areaBy = {};
    /// The integer field by whose runs of equal values the rows are stored packed, a chunk for each run, or empty for
    /// rows stored one by one. Only a table of integers is packed; it has no SQLite index of its own.
    QString packedBy = {};

    bool isPacked() const { return !packedBy.isEmpty(); }

    /// The position of a field or tag, or -1.
    int indexOf(AnyField field) const;
    int tagIndexOf(AnyTag tag) const;
    bool hasField(AnyField field) const { return indexOf(field) >= 0; }
    bool hasTag(AnyTag tag) const { return tagIndexOf(tag) >= 0; }
    /// As above, but a name that the table lacks throws Failure.
    int positionOf(AnyField field) const;
    int tagPositionOf(AnyTag tag) const;
    const FieldDef& field(AnyField field) const { return fields[positionOf(field)]; }
    const TagDef& tag(AnyTag tag) const { return tags[tagPositionOf(tag)]; }

    /// Refuses repeated or reserved names, impossible widths and keys on unknown fields.
    Status validate() const;
    /// Whether rows and keys are stored alike; captions, masks and comments do not count.
    bool hasStructureOf(const TableDef& other) const;
    bool operator==(const TableDef&) const = default;
};

} // namespace zepir
