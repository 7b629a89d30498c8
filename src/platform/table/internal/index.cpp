#include "platform/table/internal/index.h"

#include "platform/core/overloaded.h"
#include "platform/core/text.h"
#include "platform/table/internal/cells.h"
#include "platform/table/internal/sqlite.h"

#include <QVarLengthArray>

#include <algorithm>

namespace zepir {
namespace {

using Kind = KeyPart::Kind;

/// Beyond every stored number.
constexpr qint64 kHuge = 2'000'000'000'000'000'000;

int naturalWidth(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Integer:
        return 11;
    case FieldType::Logical:
        return 3;
    case FieldType::Date:
        return 8;
    case FieldType::DateTime:
        return 14;
    default:
        return field.width;
    }
}

/// The least bytes that follow all those beginning with `prefix`.
std::optional<Key> pastPrefix(QByteArray prefix)
{
    while (prefix.endsWith('\xff'))
        prefix.chop(1);
    if (prefix.isEmpty())
        return {};
    ++prefix.back();
    return Key{0, prefix};
}

} // namespace

KeyRange KeyRange::intersected(const KeyRange& other) const
{
    return {std::max(low, other.low), high && other.high ? std::min(high, other.high) : high ? high : other.high};
}

QByteArray indexNameOf(const TableDef& table, const TagDef& tag)
{
    return quoted(table.name + u'.' + tag.name);
}

Index::Index(const TableDef& table, const TagDef& tag) : tag_(tag), sqlName_(indexNameOf(table, tag))
{
    for (const KeyPart& part : tag.keyParts())
        pieces_.push_back(pieceOf(table, part));
    const Piece& first = pieces_.front();
    const bool isNumber =
        pieces_.size() == 1 && !first.field.isText() && first.part.length == 0 && first.part.kind != Kind::Choice;
    storage_ = isNumber ? Storage::Number : Storage::SortKey;
    hasOwnColumn_ = !isNumber || first.part.kind == Kind::NotDeleted;
    column_ = quoted(hasOwnColumn_ ? "_key_" + tag.name : first.field.name);
    isOfTexts_ = std::ranges::all_of(pieces_, [](const Piece& piece) {
        return piece.position >= 0 && (piece.part.kind == Kind::Field || piece.part.kind == Kind::Upper) &&
               piece.field.isText() && Cells::holdsBytes(piece.field);
    });
    for (const Piece& piece : pieces_)
        width_ += piece.width;
}

Index::Index(const TableDef& table, int field)
    : pieces_{pieceOf(table, {table.fields[field].name})},
      storage_(Cells::holdsBytes(table.fields[field]) ? Storage::PlainText : Storage::Number),
      column_(quoted(table.fields[field].name))
{
}

Index::Piece Index::pieceOf(const TableDef& table, const KeyPart& part)
{
    const bool isMark = part.kind == Kind::Deleted || part.kind == Kind::NotDeleted;
    const int position = isMark ? -1 : table.positionOf(part.field);
    const FieldDef field = isMark ? FieldDef{"_deleted", FieldType::Logical} : table.fields[position];
    if (part.kind == Kind::Choice)
        return {part, position, field, int(std::max(part.whenEqual.size(), part.otherwise.size()))};
    return {part, position, field, part.length > 0 ? part.length : naturalWidth(field)};
}

bool Index::reads(int position) const
{
    return std::ranges::any_of(pieces_, [position](const Piece& piece) { return piece.position == position; });
}

int Index::leadingField() const
{
    const Piece& first = pieces_.front();
    return first.part.kind == Kind::Field && first.field.isText() == isText() ? first.position : -1;
}

bool Index::isWholeField() const
{
    return pieces_.size() == 1 && leadingField() >= 0 && pieces_.front().part.length == 0;
}

bool Index::isDeletionMark() const
{
    return tag_ && tag_->kind != TagKind::Primary && tag_->kind != TagKind::Candidate && pieces_.size() == 1 &&
           pieces_.front().part.kind == KeyPart::Kind::Deleted;
}

QByteArray Index::partialCondition() const
{
    return isDeletionMark() ? " WHERE _deleted" : QByteArray();
}

Value Index::valueOf(const Piece& piece, const Record& row)
{
    if (piece.position < 0)
        return row.isDeleted() == (piece.part.kind == Kind::Deleted);
    if (piece.part.kind == Kind::Choice)
        return row.get<Decimal>(piece.position) == piece.part.equals ? piece.part.whenEqual : piece.part.otherwise;
    return row.value(piece.position);
}

QString Index::textOf(const Piece& piece, const Value& value)
{
    const bool hasTime = piece.field.type == FieldType::DateTime;
    const auto number = [&](Decimal n) { return n.toString(piece.field.decimals).rightJustified(piece.width); };
    const auto text = [&](const QString& t) {
        const QString cut = piece.part.length > 0 ? t.left(piece.width) : t;
        return piece.part.kind == Kind::Upper ? cut.toUpper() : cut;
    };
    return std::visit(Overloaded{
                          [&](const QString& t) { return text(t); },
                          [&](int n) { return number(n); },
                          [&](Decimal n) { return number(n); },
                          [](bool yes) { return QString(yes ? ".T." : ".F."); },
                          [&](QDate date) { return hasTime ? ttos(DateTime(date)) : dtos(date); },
                          [&](DateTime moment) { return hasTime ? ttos(moment) : dtos(moment.date()); },
                          [](const QByteArray& bytes) { return QString::fromLatin1(bytes); },
                      },
                      value);
}

QString Index::textOf(const Record& row) const
{
    QString text;
    text.reserve(width_);
    qsizetype width = 0;
    for (const Piece& piece : pieces_) {
        if (text.size() < width)
            text.resize(width, u' ');
        text += textOf(piece, valueOf(piece, row));
        width += piece.width;
    }
    return text;
}

QByteArray Index::sortKeyOf(const Record& row) const
{
    if (isOfTexts_) {
        // ASCII is the same in UTF-8 and in the code page, so such texts are put together as `textOf` puts them, with
        // no conversion: most keys of names are made so.
        QByteArray encoded;
        encoded.reserve(width_);
        qsizetype width = 0;
        bool ascii = true;
        for (const Piece& piece : pieces_) {
            QByteArrayView bytes = Cells::bytes(row, piece.position);
            if (piece.part.length > 0)
                bytes = bytes.first(std::min(bytes.size(), qsizetype(piece.width)));
            ascii = std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; });
            if (!ascii)
                break;
            if (encoded.size() < width)
                encoded.resize(width, ' ');
            const qsizetype from = encoded.size();
            encoded.append(bytes);
            if (piece.part.kind == Kind::Upper) {
                for (char* c = encoded.data() + from; c != encoded.data() + encoded.size(); ++c)
                    *c = (*c >= 'a' && *c <= 'z') ? char(*c - 'a' + 'A') : *c;
            }
            width += piece.width;
        }
        if (ascii)
            return sortKeyOfEncoded(std::move(encoded), collation());
    }
    return sortKey(textOf(row), collation());
}

Key Index::keyOf(const Record& row) const
{
    const Piece& first = pieces_.front();
    if (storage_ == Storage::SortKey) {
        // A sort key is dear to make, and rows that follow each other often have the same one.
        QVarLengthArray<char, 256> source;
        for (const Piece& piece : pieces_) {
            const bool isBytes = piece.position >= 0 && Cells::holdsBytes(piece.field);
            const QByteArrayView bytes = isBytes ? Cells::bytes(row, piece.position) : QByteArrayView();
            const qint64 cell = piece.position < 0 ? row.isDeleted()
                                : isBytes          ? bytes.size()
                                                   : Cells::number(row, piece.position);
            source.append(reinterpret_cast<const char*>(&cell), sizeof cell);
            source.append(bytes.data(), bytes.size());
        }
        if (QByteArrayView(source.data(), source.size()) != lastSource_) {
            lastKey_ = {0, sortKeyOf(row)};
            // Resized in place, so that the block is allocated only when the source outgrows it.
            lastSource_.resize(source.size());
            std::copy(source.begin(), source.end(), lastSource_.data());
        }
        return lastKey_;
    }
    if (storage_ == Storage::PlainText)
        return {0, Cells::bytes(row, first.position).toByteArray()};
    return {first.position < 0 ? std::get<bool>(valueOf(first, row)) : Cells::number(row, first.position)};
}

Value Index::valueOf(const Record& row) const
{
    return storage_ == Storage::SortKey ? rtrim(textOf(row)) : valueOf(pieces_.front(), row);
}

void Index::bind(Statement& statement, const Key& key) const
{
    if (storage_ == Storage::Number)
        statement.bind(key.number);
    else if (storage_ == Storage::SortKey)
        statement.bindBlob(key.bytes);
    else
        statement.bindText(key.bytes);
}

Key Index::after(const Key& key) const
{
    return isText() ? Key{0, QByteArray(key.bytes).append('\0')} : Key{key.number + 1};
}

bool Index::isSingle(const KeyRange& range) const
{
    if (!range.low || !range.high)
        return false;
    const Key& low = *range.low;
    const Key& high = *range.high;
    if (!isText())
        return high.number == low.number + 1 && high.bytes.isEmpty();
    return high.number == 0 && high.bytes.size() == low.bytes.size() + 1 && high.bytes.endsWith('\0') &&
           high.bytes.startsWith(low.bytes);
}

KeyRange Index::equalTo(const QList<Value>& pieces) const
{
    if (pieces.isEmpty() || size_t(pieces.size()) > pieces_.size())
        refuseType();
    if (storage_ == Storage::Number)
        return numberRange(pieces.front());
    if (pieces_.front().field.isText() && typeOf(pieces.front()) != ValueType::Text)
        refuseType();
    if (storage_ == Storage::PlainText)
        return only({0, rtrim(std::get<QString>(pieces.front())).toUtf8()});

    QString text;
    qsizetype width = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (i < size_t(pieces.size())) {
            // The last text may run on into the following pieces; no other may.
            if (!isBlank(QStringView(text).mid(width)))
                return KeyRange::none();
            text.resize(width, u' ');
            text += textOf(pieces_[i], pieces[qsizetype(i)]).leftJustified(pieces_[i].width);
        }
        width += pieces_[i].width;
    }
    return text.size() >= width ? only({0, sortKey(text, collation())}) : startingWith(text);
}

/// A value that the field cannot hold gives an empty range at its place, so that it still bounds a comparison.
KeyRange Index::numberRange(const Value& value) const
{
    const FieldDef& field = pieces_.front().field;
    const ValueType type = typeOf(value);
    if (field.type == FieldType::Logical && type == ValueType::Logical)
        return only({std::get<bool>(value)});
    if (isNumeric(field.valueType()) && isNumeric(type)) {
        const Decimal limit = Decimal::fromScaled(kHuge, field.decimals);
        const Decimal number = std::clamp(as<Decimal>(value), -limit, limit);
        const Decimal nearest = number.rounded(field.decimals);
        const qint64 scaled = nearest.toScaled(field.decimals);
        return {Key{scaled + (nearest < number)}, Key{scaled + (nearest <= number)}};
    }
    if (type != ValueType::Date && type != ValueType::DateTime)
        refuseType();
    const DateTime moment = as<DateTime>(value);
    if (field.type == FieldType::DateTime)
        return only({Cells::numberOf(moment)});
    if (field.type != FieldType::Date)
        refuseType();
    const qint64 day = Cells::numberOf(moment.date());
    return {Key{day + (moment != DateTime(moment.date()))}, Key{day + 1}};
}

KeyRange Index::startingWith(const QString& prefix) const
{
    if (storage_ != Storage::SortKey)
        refuseType();
    // Keys have no trailing blanks, so "ab " has to take in the key "ab" as well.
    const QString text = pieces_.front().part.kind == Kind::Upper && pieces_.size() == 1 ? prefix.toUpper() : prefix;
    return {Key{0, prefixKey(rtrim(text), collation())}, pastPrefix(prefixKey(text, collation()))};
}

KeyRange Index::aroundField(const QString& text) const
{
    return pieces_.size() == 1 ? equalTo({text}) : aroundFieldPrefix(text.leftJustified(pieces_.front().width));
}

KeyRange Index::aroundFieldPrefix(const QString& prefix) const
{
    QString start = prefix.left(pieces_.front().width);
    // An H that follows would turn the C into another letter.
    if (start.endsWith(u'c', Qt::CaseInsensitive))
        start.chop(1);
    return startingWith(start);
}

void Index::refuseType() const
{
    const QString name = tag_ ? tag_->name : pieces_.front().field.name;
    throw Failure(kErrorTypeMismatch, QString("Hledaná hodnota neodpovídá typu klíče %1.").arg(name));
}

} // namespace zepir
