#include "framework/selection/criteria.h"

#include "framework/ui/kody/texts.h"
#include "platform/core/text.h"

namespace zepir {
namespace {

constexpr int kStoredText = 64;

const std::vector<Relation> kNumbers = {{"Je roven", "="},         {"Je větší než", ">"},  {"Je menší než", "<"},
                                        {"Je aspoň", ">="},        {"Je maximálně", "<="}, {"Je prázdné", "EMPTY("},
                                        {"Je naplněné", "!EMPTY("}};
const std::vector<Relation> kMemo = {{"FullText", "IN"}, {"~FullText~", "LIKE"}};
const std::vector<Relation> kTexts = {
    {"Je přesně", "=="},      {"Není přesně", "!=="},     {"Začíná na", "="}, {"Nezačíná na", "!="},
    {"Obsahuje", "$"},        {"Neobsahuje", "!$"},       {"Už Od", ">="},    {"Až Do", "<="},
    {"Je prázdné", "EMPTY("}, {"Je naplněné", "!EMPTY("}, {"FullText", "IN"}, {"~FullText~", "LIKE"}};
const std::vector<Relation> kMoments = {
    {"Je", "="},    {"Není", "!="},   {"Je Od", ">="},          {"Je do", "<="},
    {"Je po", ">"}, {"Je před", "<"}, {"Je prázdné", "EMPTY("}, {"Je naplněné", "!EMPTY("}};
const std::vector<Relation> kLogicals = {
    {"Je", "="}, {"Není", "!="}, {"Je prázdné", "EMPTY("}, {"Je naplněné", "!EMPTY("}};
const std::vector<Relation> kNone;

bool isFullText(const QString& code)
{
    return code == "IN" || code == "LIKE";
}

bool offers(QChar type, const QString& code)
{
    const std::vector<Relation>& offered = relationsOf(type);
    return std::ranges::any_of(offered, [&](const Relation& relation) { return relation.code == code; });
}

QString fieldNameOf(const Param& param)
{
    return param.field.section('.', 1).toUpper();
}

Expr fieldOf(const Param& param)
{
    return Expr::field(param.field.section('.', 0, 0), fieldNameOf(param));
}

Expr idOf(const QString& table)
{
    return Expr::field(table, "ID");
}

/// A comparison of the field with the value, or the constant true for a code that the type lacks.
std::optional<Expr> comparison(const Param& param)
{
    const Expr field = fieldOf(param);
    const QString& code = param.vztah;
    if (code == "EMPTY(")
        return isBlank(field);
    if (code == "!EMPTY(")
        return !isBlank(field);

    const Value value = param.typ == 'C' ? Value(rtrim(as<QString>(param.value))) : param.value;
    if (param.typ == 'C') {
        const QString text = as<QString>(value);
        const Expr prefix = Expr::call(Fn::Left, {field, Expr::constant(int(text.size()))}) == Expr::constant(text);
        if (code == "==")
            return field == Expr::constant(text);
        // Unlike its positive, it ignores letter case.
        if (code == "!==")
            return !(Expr::call(Fn::Upper, {field}) == Expr::call(Fn::Upper, {Expr::constant(text)}));
        if (code == "=")
            return prefix;
        if (code == "!=")
            return !prefix;
        if (code == "$")
            return contains(field, text);
        if (code == "!$")
            return !contains(field, text);
    }
    const Expr constant = Expr::constant(value);
    if (code == "=")
        return field == constant;
    if (code == "!=")
        return field != constant;
    if (code == ">")
        return field > constant;
    if (code == "<")
        return field < constant;
    if (code == ">=")
        return field >= constant;
    if (code == "<=")
        return field <= constant;
    return std::nullopt;
}

} // namespace

QChar typeLetter(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Character:
    case FieldType::Varchar:
        return 'C';
    case FieldType::Memo:
        return 'M';
    case FieldType::Numeric:
        return 'N';
    case FieldType::Integer:
        return 'I';
    case FieldType::Date:
        return 'D';
    case FieldType::DateTime:
        return 'T';
    case FieldType::Logical:
        return 'L';
    default:
        return '?';
    }
}

const std::vector<Relation>& relationsOf(QChar type)
{
    switch (type.unicode()) {
    case 'I':
    case 'N':
        return kNumbers;
    case 'M':
        return kMemo;
    case 'C':
        return kTexts;
    case 'D':
    case 'T':
        return kMoments;
    case 'L':
        return kLogicals;
    default:
        return kNone;
    }
}

Value emptyValueOf(QChar type)
{
    switch (type.unicode()) {
    case 'N':
    case 'I':
        return Decimal();
    case 'D':
        return QDate();
    case 'T':
        return DateTime();
    case 'L':
        return false;
    default:
        return QString();
    }
}

Value Param::storedValue(QChar type, const Value& value)
{
    const Value empty = emptyValueOf(type);
    switch (type.unicode()) {
    case 'N':
    case 'I':
        return isNumeric(typeOf(value)) ? as<Decimal>(value).rounded(4) : empty;
    case 'C':
    case 'M':
        return typeOf(value) == ValueType::Text ? Value(as<QString>(value).left(kStoredText)) : empty;
    default:
        return typeOf(value) == typeOf(empty) ? value : empty;
    }
}

FullTextPlan fullTextPlanOf(const std::vector<Param>& params, const QStringList& tables)
{
    FullTextPlan plan;
    for (const Param& param : params) {
        if (!isFullText(param.vztah))
            continue;
        const QString text = normalizuj(as<QString>(param.value));
        if (text.size() < kShortestWord)
            plan.lValid = false;
        const bool like = param.vztah == "LIKE";
        if (param.table == "*") {
            for (const QString& table : tables)
                plan.lookups.push_back({table.toUpper(), {}, text, like});
        } else {
            plan.lookups.push_back({param.table.toUpper(), fieldNameOf(param), text, like});
        }
    }
    return plan;
}

Expr conditionOf(const std::vector<Param>& params, const QStringList& tables,
                 const std::function<std::vector<Value>(int)>& found)
{
    // AND binds more tightly than OR: a sum of products.
    std::vector<Expr> alternatives;
    Expr product;
    bool any = false;
    int lookup = 0;
    for (size_t index = 0; index < params.size(); ++index) {
        const Param& param = params[index];
        std::optional<Expr> condition;
        if (isFullText(param.vztah) && (param.table == "*" || offers(param.typ, param.vztah))) {
            if (param.table == "*") {
                std::vector<Expr> either;
                for (const QString& table : tables)
                    either.push_back(inList(idOf(table), found(lookup++)));
                condition = either.empty() ? Expr::constant(false) : either.front();
                for (size_t other = 1; other < either.size(); ++other)
                    condition = *condition || either[other];
            } else {
                condition = inList(idOf(param.table), found(lookup++));
            }
        } else if (offers(param.typ, param.vztah)) {
            condition = comparison(param);
        }
        if (condition) {
            product = product && *condition;
            any = true;
        }
        const bool last = index + 1 == params.size();
        if (any && (last || param.orNext)) {
            alternatives.push_back(product);
            product = Expr();
            any = false;
        }
    }
    if (alternatives.empty())
        return {};
    Expr result = alternatives.front();
    for (size_t index = 1; index < alternatives.size(); ++index)
        result = result || alternatives[index];
    return result;
}

} // namespace zepir
