#include "platform/table/internal/shortlist.h"

#include "platform/table/internal/cells.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_table.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr size_t kMostRows = 1000;
// Where one row in fifty passes, a walk fills its page soon enough.
constexpr size_t kSampleRows = 100;
constexpr size_t kCommonOneIn = 50;

bool readsTheClock(const Expr& node)
{
    const bool isNow = node.op() == Op::Call && node.operands().empty();
    return isNow || std::ranges::any_of(node.operands(), readsTheClock);
}

/// A row of a query that selects `fields`.
class QueryRow final : public ExprRow {
public:
    QueryRow(const Statement& query, const StoredTable& table, const std::vector<int>& fields)
        : query_(query), fields_(fields), scratch_(table.blank())
    {
    }

    Value valueAt(int field) const override
    {
        const int column = int(std::ranges::find(fields_, field) - fields_.begin());
        const FieldDef& definition = scratch_.definition().fields[field];
        if (Cells::holdsBytes(definition))
            return definition.isText() ? Value(query_.text(column)) : Value(query_.bytes(column).toByteArray());
        Cells::setNumber(scratch_, field, query_.number(column));
        return scratch_.value(field);
    }

private:
    const Statement& query_;
    const std::vector<int>& fields_;
    mutable Record scratch_;
};

/// A pattern for LIKE that lets through at least the texts that contain `part` (or begin with it), blind to case as
/// the evaluator is. LIKE folds only ASCII letters, so any other letter, and the ASCII ones that a non-ASCII letter
/// folds to (the long s, the Kelvin sign), stand for any one character.
std::optional<QString> likePatternOf(QStringView part, bool inside)
{
    if (part.isEmpty())
        return std::nullopt;
    QString pattern = inside ? "%" : "";
    for (const QChar character : part) {
        if (character.isSurrogate())
            return std::nullopt;
        const char16_t code = character.unicode();
        if (code >= 0x80 || QStringLiteral("kKsS").contains(character))
            pattern += '_';
        else if (code == '%' || code == '_' || code == '\\')
            pattern += u'\\' + QString(character);
        else
            pattern += character;
    }
    return pattern + '%';
}

} // namespace

std::vector<Shortlist::Likeness> Shortlist::likenessOf(const Expr& condition, const Scope& table)
{
    std::vector<Shortlist::Likeness> likeness;
    for (const Expr& part : conjuncts(condition)) {
        if (part.op() != Op::Call || (part.function() != Fn::Contains && part.function() != Fn::StartsWith))
            continue;
        const Expr& subject = part.operands().at(0);
        const Expr& sought = part.operands().at(1);
        if (subject.op() != Op::Field || sought.op() != Op::Constant)
            continue;
        const auto* text = std::get_if<QString>(&sought.value());
        const int field = table.columnOf(subject.alias(), subject.name());
        if (const auto pattern = text ? likePatternOf(*text, part.function() == Fn::Contains) : std::nullopt;
            pattern && field >= 0) {
            // A blank is left out too, as a stored text and the value read back may differ in their trailing blanks.
            const bool exact = std::ranges::none_of(*text, [](QChar character) {
                return character.unicode() >= 0x80 || QStringLiteral("kKsS%_\\ ").contains(character);
            });
            likeness.push_back({field, *pattern, exact});
        }
    }
    return likeness;
}

std::shared_ptr<Shortlist> Shortlist::of(const Expr& condition, const Scope& table)
{
    std::vector<int> fields;
    for (const Expr& field : fieldsOf(condition))
        fields.push_back(table.columnOf(field.alias(), field.name()));
    std::ranges::sort(fields);
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    if (fields.empty() || fields.front() < 0 || readsTheClock(condition))
        return nullptr;
    return std::shared_ptr<Shortlist>(
        new Shortlist(Evaluator::bind(condition, table).orThrow(), fields, likenessOf(condition, table)));
}

const QByteArray* Shortlist::numbers(const StoredTable& table, bool worthAPass)
{
    if (givenUp_ || (!revision_ && !worthAPass))
        return nullptr;
    const qint64 dataVersion = table.sqlite().numberOf("PRAGMA data_version");
    if (revision_ == table.revision() && dataVersion_ == dataVersion)
        return &numbers_;

    if (!catchUp(table, dataVersion)) {
        revision_.reset();
        if (!worthAPass)
            return nullptr;
        // Should the pass fail, the walk meets the same error if it comes to that row.
        givenUp_ = !attempt([&]() -> Result<bool> { return collect(table); }).valueOr(false);
    }
    givenUp_ = givenUp_ || rows_.size() > kMostRows;
    if (givenUp_)
        return nullptr;

    revision_ = table.revision();
    dataVersion_ = dataVersion;
    QByteArrayList numbers;
    for (const RecNo row : rows_)
        numbers << QByteArray::number(row);
    numbers_ = '[' + numbers.join(',') + ']';
    return &numbers_;
}

/// The rows that this connection has written meanwhile simply join the list, since every walk tests its rows anyway.
bool Shortlist::catchUp(const StoredTable& table, qint64 dataVersion)
{
    const auto written = revision_ && dataVersion_ == dataVersion ? table.writtenSince(*revision_) : std::nullopt;
    if (written)
        rows_.insert(written->begin(), written->end());
    return written.has_value();
}

bool Shortlist::collect(const StoredTable& table)
{
    const auto& definitions = table.definition().fields;
    QByteArray columns;
    for (const int field : fields_)
        columns += quoted(definitions[field].name) + ',';
    QByteArrayList likes;
    QByteArrayList patterns;
    for (const Likeness& like : likeness_) {
        if (Cells::holdsBytes(definitions[like.field]) && definitions[like.field].isText()) {
            likes << quoted(definitions[like.field].name) + " LIKE ? ESCAPE '\\'";
            patterns << like.pattern.toUtf8();
        }
    }
    const QByteArray where = likes.isEmpty() ? QByteArray() : " WHERE " + likes.join(" AND ");
    Statement query(table.sqlite(), "SELECT " + columns + "_recno FROM " + table.sqlName() + " NOT INDEXED" + where);
    for (const QByteArray& pattern : patterns)
        query.bindText(pattern);
    const QueryRow row(query, table, fields_);
    rows_.clear();
    for (size_t read = 1; query.step(); ++read) {
        if (!test_.test(row))
            continue;
        rows_.insert(query.number(int(fields_.size())));
        // Rows that SQLite has sifted say nothing of how common a passing row is.
        const bool isCommon = where.isEmpty() && rows_.size() >= kSampleRows && rows_.size() * kCommonOneIn > read;
        if (rows_.size() > kMostRows || isCommon)
            return false;
    }
    return true;
}

} // namespace zepir
