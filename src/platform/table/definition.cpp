#include "platform/table/definition.h"

#include "platform/table/errors.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zepir {
namespace {

constexpr int kWidestNumber = 20;

char16_t foldedAscii(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

/// Names are ASCII, so their sizes agree in every encoding, and case is folded letter by letter: row rules look names
/// up for every row written. Anything else is compared as Unicode folds case.
bool isNamed(const QString& name, QAnyStringView wanted)
{
    if (name.size() != wanted.size())
        return false;
    bool isAscii = true;
    const bool isSame = wanted.visit([&](auto view) {
        const QChar* ours = name.constData();
        for (qsizetype i = 0; i < view.size(); ++i) {
            char16_t unit = 0;
            if constexpr (std::is_same_v<decltype(view), QStringView>)
                unit = view[i].unicode();
            else if constexpr (std::is_same_v<decltype(view), QLatin1StringView>)
                unit = view[i].unicode();
            else
                unit = char16_t(uchar(view[i]));
            // Names are mostly asked for as they are spelled.
            if (unit == ours[i].unicode() && unit <= 0x7f)
                continue;
            if (unit > 0x7f || ours[i].unicode() > 0x7f) {
                isAscii = false;
                return false;
            }
            if (foldedAscii(unit) != foldedAscii(ours[i].unicode()))
                return false;
        }
        return true;
    });
    return isAscii ? isSame : QAnyStringView::compare(name, wanted, Qt::CaseInsensitive) == 0;
}

template <typename Definition>
int indexByName(const QList<Definition>& definitions, QAnyStringView name)
{
    const auto found = std::ranges::find_if(definitions, [&](const auto& each) { return isNamed(each.name, name); });
    return found == definitions.end() ? -1 : int(found - definitions.begin());
}

/// A hash of an ASCII name as `isNamed` compares it, its case folded, or nothing for a name that is not ASCII.
std::optional<quint32> hashOfName(QAnyStringView name)
{
    quint32 hash = 2166136261u;
    const bool isAscii = name.visit([&](auto view) {
        for (qsizetype i = 0; i < view.size(); ++i) {
            char16_t unit = 0;
            if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
                unit = char16_t(uchar(view[i]));
            else
                unit = view[i].unicode();
            if (unit > 0x7f)
                return false;
            hash = (hash ^ foldedAscii(unit)) * 16777619u;
        }
        return true;
    });
    return isAscii ? std::optional(hash) : std::nullopt;
}

/// The positions of a list of fields by their names. It keeps a copy of the list, so that the list it was made for
/// lives as long as it does and cannot be changed in place: a list shared with the copy is the list it indexes.
struct NameIndex {
    QList<FieldDef> fields;
    std::vector<int> slots;
    // Names beyond ASCII fold as Unicode does, which a scan compares.
    bool isAscii = true;

    explicit NameIndex(const QList<FieldDef>& indexed) : fields(indexed)
    {
        std::size_t size = 8;
        while (size < std::size_t(fields.size()) * 2)
            size *= 2;
        slots.assign(size, -1);
        // Read through a constant list: a write would part the copy from the list that it stands for.
        const QList<FieldDef>& names = fields;
        for (int position = int(names.size()) - 1; position >= 0 && isAscii; --position) {
            const std::optional<quint32> hash = hashOfName(names[position].name);
            isAscii = hash.has_value();
            std::size_t slot = hash.value_or(0) & (size - 1);
            // Of two fields with one name the first is found, as a scan from the front finds it.
            while (isAscii && slots[slot] >= 0 && !isNamed(names[slots[slot]].name, names[position].name))
                slot = (slot + 1) & (size - 1);
            slots[slot] = position;
        }
    }

    int find(QAnyStringView name) const
    {
        const std::optional<quint32> hash = hashOfName(name);
        if (!isAscii || !hash)
            return indexByName(fields, name);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = *hash & mask; slots[slot] >= 0; slot = (slot + 1) & mask) {
            if (isNamed(fields[slots[slot]].name, name))
                return slots[slot];
        }
        return -1;
    }
};

/// A name not found, or found where the last position of that name no longer holds it, is looked up in the list's
/// index rather than by a scan: a posting asks each line for fields that its table lacks.
int indexInList(const QList<FieldDef>& fields, QAnyStringView name)
{
    thread_local std::unordered_map<const void*, NameIndex> indexes;
    const auto found = indexes.find(fields.constData());
    if (found != indexes.end() && found->second.fields.isSharedWith(fields))
        return found->second.find(name);
    // The lists of the tables in use are few; those of tables made and dropped go with the rest now and then.
    if (indexes.size() >= 512)
        indexes.clear();
    else if (found != indexes.end())
        indexes.erase(found);
    return indexes.try_emplace(fields.constData(), fields).first->second.find(name);
}

/// Names go into SQL, and the columns that the engine adds begin with an underscore.
bool isValidName(const QString& name, bool mayBeginWithUnderscore = false)
{
    static const QRegularExpression shape(R"(\A[A-Za-z0-9_]+\z)");
    return shape.match(name).hasMatch() && (mayBeginWithUnderscore || !name.startsWith(u'_'));
}

bool hasValidWidth(const FieldDef& field)
{
    if (field.type == FieldType::Numeric) {
        return field.width > 0 && field.width <= kWidestNumber && field.decimals >= 0 &&
               field.decimals <= Decimal::kPlaces && (field.decimals == 0 || field.decimals < field.width);
    }
    return field.width > 0 || (field.type != FieldType::Character && field.type != FieldType::Varchar);
}

bool isValidPart(const TableDef& table, const KeyPart& part)
{
    if (part.kind == KeyPart::Kind::Deleted || part.kind == KeyPart::Kind::NotDeleted)
        return true;
    if (!table.hasField(part.field) || part.length < 0)
        return false;
    const FieldDef& field = table.field(part.field);
    if (part.kind == KeyPart::Kind::Choice)
        return isNumeric(field.valueType());
    return field.type != FieldType::General && (field.type != FieldType::Memo || part.length > 0) &&
           (part.kind != KeyPart::Kind::Upper || field.isText());
}

} // namespace

QList<KeyPart> TagDef::keyParts() const
{
    return parts.isEmpty() ? QList<KeyPart>{{name}} : parts;
}

int TableDef::indexOf(AnyField field) const
{
    const bool inRange = field.index >= 0 && field.index < fields.size();
    if (field.name.isEmpty())
        return inRange ? field.index : -1;
    if (inRange && isNamed(fields[field.index].name, field.name))
        return field.index;
    // Row rules and postings name the same few fields for every row: the last position found for a name in a table is
    // tried first, and it counts only if the field there has that name. One name is looked up in several tables, and
    // a record's copy of its table shares the table's list of fields.
    struct Guess {
        const void* fields = nullptr;
        const void* name = nullptr;
        int position = -1;
    };
    thread_local std::array<Guess, 256> guesses;
    const void* const list = fields.constData();
    // Literals lie a few bytes apart: the pair's bits are spread before a slot is taken from the top ones.
    const quint64 key = (quint64(quintptr(field.name.data())) ^ (quint64(quintptr(list)) << 17)) * 0x9E3779B97F4A7C15u;
    Guess& guess = guesses[key >> 56];
    if (guess.fields == list && guess.name == field.name.data() && guess.position < fields.size() &&
        isNamed(fields[guess.position].name, field.name))
        return guess.position;
    const int position = fields.size() < 8 ? indexByName(fields, field.name) : indexInList(fields, field.name);
    if (position >= 0)
        guess = {list, field.name.data(), position};
    return position;
}

int TableDef::tagIndexOf(AnyTag tag) const
{
    return indexByName(tags, tag.name);
}

int TableDef::positionOf(AnyField field) const
{
    const int position = indexOf(field);
    if (position < 0) {
        const QString wanted = field.name.isEmpty() ? QString::number(field.index) : field.name.toString();
        throw Failure(TableError::kUnknownField, QString("Tabulka %1 nemá položku %2.").arg(name, wanted));
    }
    return position;
}

int TableDef::tagPositionOf(AnyTag tag) const
{
    const int position = tagIndexOf(tag);
    if (position < 0)
        throw Failure(TableError::kUnknownTag, QString("Tabulka %1 nemá index %2.").arg(name, tag.name.toString()));
    return position;
}

Status TableDef::validate() const
{
    const auto wrong = [this](const QString& what) {
        return Error{TableError::kStructure, QString("Chybná struktura tabulky %1: %2.").arg(name, what)};
    };
    if (!isValidName(name, true))
        return wrong("nepřípustný název");
    if (fields.isEmpty())
        return wrong("chybí položky");
    // Valid names are ASCII, so their lower case stands for every case; a look-up of each would be quadratic.
    QSet<QString> seen;
    const auto isRepeated = [&seen](const QString& name) {
        const qsizetype before = seen.size();
        seen.insert(name.toLower());
        return seen.size() == before;
    };
    for (const FieldDef& each : fields) {
        if (!isValidName(each.name) || isRepeated(each.name))
            return wrong("nepřípustný nebo opakovaný název položky " + each.name);
        if (!QLatin1String("CVMNILDTG").contains(QLatin1Char(char(each.type))) || !hasValidWidth(each))
            return wrong("nepřípustný typ nebo šířka položky " + each.name);
    }
    seen.clear();
    for (const TagDef& each : tags) {
        if (!isValidName(each.name, true) || isRepeated(each.name))
            return wrong("nepřípustný nebo opakovaný název indexu " + each.name);
        if (!std::ranges::all_of(each.keyParts(), [this](const KeyPart& part) { return isValidPart(*this, part); }))
            return wrong("nepřípustný klíč indexu " + each.name);
    }
    if (!areaBy.isEmpty() && !hasField(areaBy))
        return wrong("oblast podle neznámé položky " + areaBy);
    if (isPacked()) {
        const auto isNumber = [](const FieldDef& field) {
            return field.type == FieldType::Integer || field.type == FieldType::Logical;
        };
        if (!hasField(packedBy) || field(packedBy).type != FieldType::Integer)
            return wrong("sbalení podle neznámé nebo neceločíselné položky " + packedBy);
        if (!std::ranges::all_of(fields, isNumber))
            return wrong("sbalit lze jen tabulku celých čísel");
    }
    return {};
}

bool TableDef::hasStructureOf(const TableDef& other) const
{
    const auto inKey = [&](const QString& field) {
        for (const QList<TagDef>* keyed : {&tags, &other.tags})
            for (const TagDef& tag : *keyed)
                for (const KeyPart& part : tag.keyParts())
                    if (isNamed(part.field, field))
                        return true;
        return false;
    };
    // The store keeps a number's value whatever its width, so a declaration that widens a number takes the file
    // that an older program wrote, unless a key is made of the number's digits.
    const auto sameField = [&](const FieldDef& a, const FieldDef& b) {
        return isNamed(a.name, b.name) && a.type == b.type && a.decimals == b.decimals &&
               (a.width == b.width || (a.type == FieldType::Numeric && !inKey(a.name)));
    };
    const auto sameTag = [](const TagDef& a, const TagDef& b) {
        return isNamed(a.name, b.name) && a.keyParts() == b.keyParts() && a.collation == b.collation &&
               a.kind == b.kind && a.descending == b.descending;
    };
    return (fields.isSharedWith(other.fields) || std::ranges::equal(fields, other.fields, sameField)) &&
           (tags.isSharedWith(other.tags) || std::ranges::equal(tags, other.tags, sameTag));
}

} // namespace zepir
