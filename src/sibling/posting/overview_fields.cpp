#include "sibling/posting/overview_fields.h"

#include "sibling/posting/overview.h"

namespace zepir::sibling::overview {

QString text(const Record& row, const QString& field)
{
    if (!row.definition().hasField(field))
        return {};
    const Value value = row.value(field);
    if (std::holds_alternative<QString>(value))
        return std::get<QString>(value).trimmed();
    return isNumeric(typeOf(value)) ? QString::number(as<Decimal>(value).toInt()) : QString();
}

Decimal number(const Record& row, const QString& field)
{
    if (!row.definition().hasField(field))
        return {};
    const Value value = row.value(field);
    return isNumeric(typeOf(value)) ? as<Decimal>(value) : Decimal();
}

int integer(const Record& row, const QString& field)
{
    return number(row, field).toInt();
}

bool logical(const Record& row, const QString& field)
{
    if (!row.definition().hasField(field))
        return false;
    const Value value = row.value(field);
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

QDate date(const Record& row, const QString& field)
{
    if (!row.definition().hasField(field))
        return {};
    const Value value = row.value(field);
    if (const auto* day = std::get_if<QDate>(&value))
        return *day;
    if (const auto* moment = std::get_if<DateTime>(&value))
        return moment->isNull() ? QDate() : moment->date();
    return {};
}

bool differ(const Decimal& a, const Decimal& b)
{
    return a != b && a.rounded(2) != b.rounded(2);
}

bool outside(const QDate& day, const QDate& from, const QDate& to)
{
    return !day.isValid() || day < from || day > to;
}

void markFindings(std::vector<Record>& rows, const QStringList& found)
{
    if (found.isEmpty())
        return;
    QString joined;
    for (const QString& finding : found)
        joined = prehl_bug(joined, finding);
    rows.back().set("cchyba", joined.left(255));
    for (Record& row : rows)
        row.set("lchyba", true);
}

std::vector<Record> selected(const Database& database, const QString& evidence, const Expr& condition)
{
    if (!database.hasTable(evidence))
        return {};
    const TableDef definition = database.storedDefinition(evidence);
    for (const Expr& field : fieldsOf(condition)) {
        if (field.alias().isEmpty() && !definition.hasField(field.name()))
            return {};
    }
    return database.rows(evidence).where(condition).inStoredOrder().toList();
}

} // namespace zepir::sibling::overview
