#pragma once

#include "platform/table/record.h"

#include <optional>
#include <vector>

namespace zepir {

class Statement;

/// A row's key in one index: a number or bytes, whichever the index holds.
struct Key {
    qint64 number = 0;
    QByteArray bytes = {};

    friend bool operator==(const Key&, const Key&) = default;
    friend std::strong_ordering operator<=>(const Key& a, const Key& b)
    {
        return a.number != b.number ? a.number <=> b.number : a.bytes.compare(b.bytes) <=> 0;
    }
};

/// From `low` up to, but without, `high`.
struct KeyRange {
    std::optional<Key> low = {};
    std::optional<Key> high = {};

    static KeyRange none() { return {Key(), Key()}; }
    bool isEmpty() const { return low && high && *low >= *high; }
    bool contains(const Key& key) const { return (!low || *low <= key) && (!high || key < *high); }
    KeyRange intersected(const KeyRange& other) const;
};

/// Turns rows and sought values into the keys of one column, which SQLite compares without any help from us. That is
/// the field's own column for a number, date or logical, and a hidden column of sort keys for a tag on text.
class Index {
public:
    /// A tag.
    Index(const TableDef& table, const TagDef& tag);
    /// A field's own column, not indexed. For text it answers only exact equality.
    Index(const TableDef& table, int field);

    /// Null for a field's own column.
    const TagDef* tag() const { return tag_ ? &*tag_ : nullptr; }
    /// Quoted, as are the other SQL names.
    const QByteArray& sqlName() const { return sqlName_; }
    const QByteArray& column() const { return column_; }
    bool hasOwnColumn() const { return hasOwnColumn_; }
    bool isText() const { return storage_ != Storage::Number; }
    Collation collation() const { return tag_ ? tag_->collation : Collation::Machine; }
    /// The field whose unchanged value the key begins with, or -1; `isWholeField` if the key is nothing else.
    int leadingField() const;
    bool isWholeField() const;
    /// A tag on the deletion mark alone. Its SQLite index holds the deleted rows only: the others, nearly all of the
    /// table, stand in stored order under one key, which SQLite reads from the table as fast, and a full index of them
    /// would cost every row written a further entry.
    bool isDeletionMark() const;
    /// What limits the rows of its SQLite index, or nothing.
    QByteArray partialCondition() const;

    /// Whether the key reads the field at this position; -1 is the deletion mark.
    bool reads(int position) const;
    Key keyOf(const Record& row) const;
    Value valueOf(const Record& row) const;
    void bind(Statement& statement, const Key& key) const;

    /// The least key that is greater.
    Key after(const Key& key) const;
    /// Whether the range holds one key only; as `*range.high == after(*range.low)`, but without making that key.
    bool isSingle(const KeyRange& range) const;
    KeyRange only(const Key& key) const { return {key, after(key)}; }
    /// The keys that have these leading pieces.
    KeyRange equalTo(const QList<Value>& pieces) const;
    KeyRange startingWith(const QString& prefix) const;
    /// These take in every row whose leading field equals, or begins with, the text, and maybe some more.
    KeyRange aroundField(const QString& text) const;
    KeyRange aroundFieldPrefix(const QString& prefix) const;

private:
    enum class Storage { Number, SortKey, PlainText };
    struct Piece {
        KeyPart part;
        int position; ///< -1 for the deletion mark
        FieldDef field;
        int width;
    };

    static Piece pieceOf(const TableDef& table, const KeyPart& part);
    static Value valueOf(const Piece& piece, const Record& row);
    static QString textOf(const Piece& piece, const Value& value);
    QString textOf(const Record& row) const;
    QByteArray sortKeyOf(const Record& row) const;
    KeyRange numberRange(const Value& value) const;
    [[noreturn]] void refuseType() const;

    std::optional<TagDef> tag_;
    std::vector<Piece> pieces_;
    Storage storage_;
    bool hasOwnColumn_ = false;
    bool isOfTexts_ = false; ///< every piece is a text field's, as it stands or in capitals
    qsizetype width_ = 0;    ///< of the pieces' texts together
    QByteArray column_;
    QByteArray sqlName_;
    // The last sort key made, and the cells that it was made of, with each text's size and bytes in place of its cell.
    // A connection is used by one thread at a time.
    mutable QByteArray lastSource_;
    mutable Key lastKey_;
};

/// Quoted, as SQL knows the tag.
QByteArray indexNameOf(const TableDef& table, const TagDef& tag);

using IndexPtr = std::shared_ptr<const Index>;

/// Where a row stands in an order. Rows with equal keys go by rank: stored rows by number, then new ones.
struct Place {
    Key key;
    qint64 rank;

    static constexpr qint64 kFirstNewRank = qint64(1) << 48;
    static qint64 rankOf(RecNo recno) { return recno < 0 ? kFirstNewRank - recno : recno; }
    /// A null order is the stored one.
    static Place of(const Index* order, const Record& row)
    {
        return {order ? order->keyOf(row) : Key(), rankOf(row.recno())};
    }
    friend auto operator<=>(const Place&, const Place&) = default;
};

} // namespace zepir
