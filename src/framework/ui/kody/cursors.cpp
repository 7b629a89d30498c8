#include "framework/ui/kody/cursors.h"

#include "framework/context/msg.h"
#include "framework/context/uniq.h"
#include "platform/core/text.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/printer.h"

namespace zepir {
namespace {

constexpr const char* kSeriesTitle = "Generování nového čísla";

QString blanksLike(const QString& number)
{
    return QString(number.size(), ' ');
}

} // namespace

bool jedin(const Cursor& cursor, const KeyValues& value, AnyTag tag)
{
    for (const Record& row : cursor.allRows().withKey(tag, value)) {
        if (row.recno() != cursor.recno())
            return false;
    }
    return true;
}

Decimal secti(const Rows& rows, const Expr& expression)
{
    Record current(rows.definition());
    NamedValues fields;
    for (const FieldDef& field : rows.definition().fields)
        fields.set(field.name, [&current, name = field.name] { return current.value(name); });
    const Evaluator addend = Evaluator::bind(expression, fields).orThrow();
    Decimal sum;
    for (const Record& row : rows) {
        current = row;
        sum += as<Decimal>(addend.value());
    }
    return sum;
}

Rows currentGroup(const Cursor& cursor)
{
    if (!cursor.order() || cursor.eof())
        return cursor.rows().where(Expr::constant(false));
    QList<Value> key;
    for (const KeyPart& part : cursor.order()->keyParts())
        key << (part.field.isEmpty() ? Value(part.kind == KeyPart::Kind::NotDeleted) : cursor.value(part.field));
    return cursor.rows().withKey(cursor.order()->name, KeyValues(key));
}

QString dejfiltr(const Cursor& cursor)
{
    return cursor.filter().isAlwaysTrue() ? QString() : toText(cursor.filter());
}

Status zibappend(Cursor& cursor)
{
    return statusOf([&] { cursor.append(cursor.blank().set("id", nove_id(cursor.definition().name))); });
}

QString gennejbl(const QString& number, int fixedLength)
{
    QString next = rtrim(number);
    qsizetype firstDigit = next.size();
    while (firstDigit > fixedLength && isDigits(next.mid(firstDigit - 1, 1)))
        --firstDigit;
    if (firstDigit == next.size()) {
        msg::info("Počet pevných míst je roven celé délce čísla. Nemůžu nové číslo vytvořit automaticky.",
                  kSeriesTitle);
        return blanksLike(number);
    }
    // Digit by digit, as the number may be longer than any integer.
    for (qsizetype i = next.size() - 1; i >= firstDigit; --i) {
        const bool carries = next[i] == '9';
        next[i] = carries ? u'0' : char16_t(next[i].unicode() + 1);
        if (!carries)
            break;
    }
    return padr(next, int(number.size()));
}

QString dejnejbl(const Cursor& cursor, const QString& last, AnyTag tag)
{
    if (isBlank(last))
        return {};
    QString candidate = gennejbl(last);
    while (!isBlank(candidate) && cursor.allRows().withKey(tag, candidate).exists()) {
        candidate = gennejbl(candidate);
        if (candidate == last)
            candidate = blanksLike(last);
    }
    if (isBlank(candidate))
        msg::info("Všechna čísla v dané řadě jsou již vyčerpána.", kSeriesTitle);
    return candidate;
}

int issynch(const Rows& synch, const QString& controlPath, const QString& controlSource, const QString& form)
{
    QStringList linked;
    for (const Record& row : synch)
        linked << row.get<QString>("nadriz");
    const QStringList names = {controlPath, form + '.' + controlSource, form + '.' + controlSource.section('.', 0, 0),
                               controlSource, controlSource.section('.', 1)};
    for (int rule = 0; rule < names.size(); ++rule) {
        if (!names[rule].isEmpty() && linked.contains(names[rule], Qt::CaseInsensitive))
            return rule + 1;
    }
    return 0;
}

} // namespace zepir
