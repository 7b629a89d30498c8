#include "framework/data/criterion.h"

#include "platform/core/text.h"

namespace zepir {
namespace {

constexpr int kBoundPlaces = 3;
constexpr int kWidestPrefixField = 14;

/// Nothing while no value has been typed.
using Test = std::optional<Expr>;

Value emptyKlic(const FieldDef& field)
{
    switch (field.valueType()) {
    case ValueType::Logical:
        return QString(kNevybirat);
    case ValueType::DateTime:
        return QDate();
    default:
        return emptyValue(field.valueType());
    }
}

QString typedText(const Criterion& criterion, const Value& box)
{
    return is_empty_by_mask(as<QString>(box), criterion.field.mask) ? QString() : rtrim(as<QString>(box));
}

Test textTest(const Expr& field, const QString& text, TextTest test)
{
    if (text.isEmpty())
        return std::nullopt;
    if (test == TextTest::Exact)
        return field == text;
    return test == TextTest::Inside ? contains(field, text.trimmed()) : startsWith(field, text);
}

/// The upper bound lets through all that begins with it.
Expr textRange(const Expr& field, QString low, QString high)
{
    if (compareCzech(low.trimmed(), high.trimmed()) > 0)
        low.swap(high);
    return field >= low && (field <= high || startsWith(field, high));
}

Test numberTest(const Expr& field, const Criterion& criterion)
{
    const Decimal low = as<Decimal>(criterion.Klic).rounded(kBoundPlaces);
    const Decimal high = as<Decimal>(criterion.KlicPlus).rounded(kBoundPlaces);
    if (low.isZero() && high.isZero())
        return std::nullopt;
    // An empty box reads as 0, which above a positive lower bound can only mean "no limit".
    return high.isZero() && low > 0 ? field >= low : between(field, low, high);
}

Test dateTest(const Expr& field, const Criterion& criterion)
{
    const QDate from = as<QDate>(criterion.Klic);
    const QDate to = as<QDate>(criterion.KlicPlus);
    if (from.isNull() && to.isNull())
        return std::nullopt;
    return (from.isNull() ? Expr() : field >= from) && (to.isNull() ? Expr() : field < to.addDays(1));
}

Expr conditionOf(const Criterion& criterion, const Test& textual, bool mayAskForEmpty)
{
    const Expr field = Expr::field(criterion.field.name);
    const ValueType type = criterion.field.valueType();
    if (type == ValueType::Logical) {
        const QString choice = as<QString>(criterion.Klic);
        return choice == kZaskrtnuto ? field : choice == kNezaskrtnuto ? !field : Expr();
    }
    const Test test = type == ValueType::Text ? textual
                      : isNumeric(type)       ? numberTest(field, criterion)
                                              : dateTest(field, criterion);
    if (test)
        return criterion.Skrt ? !*test : *test;
    return criterion.Skrt && mayAskForEmpty ? isBlank(field) : Expr();
}

} // namespace

Criterion::Criterion(FieldDef ofField) : field(std::move(ofField)), Klic(emptyKlic(field)), KlicPlus(Klic) {}

bool is_empty_by_mask(const QString& value, const QString& mask)
{
    for (qsizetype at = 0; at < value.size(); ++at) {
        const bool isSeparator = (value[at] == '-' || value[at] == '/') && at < mask.size() && mask[at] == value[at];
        if (value[at] != ' ' && !isSeparator)
            return false;
    }
    return true;
}

Expr recordCondition(const Criterion& criterion, TextTest test)
{
    if (!criterion.field.isText())
        return conditionOf(criterion, {}, true);
    const Expr field = Expr::field(criterion.field.name);
    const QString low = typedText(criterion, criterion.Klic);
    const QString high = typedText(criterion, criterion.KlicPlus);
    if (criterion.field.type == FieldType::Memo)
        return conditionOf(criterion, textTest(field, low, TextTest::Inside), false);
    const bool isRange = !low.isEmpty() && !high.isEmpty();
    return conditionOf(criterion, isRange ? textRange(field, low, high) : textTest(field, low + high, test), true);
}

bool lineSearchesWithin(const FieldDef& field)
{
    return field.isText() && (field.type == FieldType::Memo || field.width > kWidestPrefixField);
}

Expr lineCondition(const Criterion& criterion)
{
    if (!criterion.field.isText())
        return conditionOf(criterion, {}, false);
    const Test test = textTest(Expr::field(criterion.field.name), typedText(criterion, criterion.Klic),
                               lineSearchesWithin(criterion.field) ? TextTest::Inside : TextTest::Prefix);
    return conditionOf(criterion, test, true);
}

} // namespace zepir
