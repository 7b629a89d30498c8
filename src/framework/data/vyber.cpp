#include "framework/data/vyber.h"

#include "framework/context/msg.h"
#include "framework/sys/table_comments.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/core/no_case.h"

namespace zepir {

vyber::vyber(const TableDef& table, const QStringList& withheld, bool warnsWhenNone) : lcrealalias(table.name)
{
    // Whichever dialog builds it, what the user may not see is no criterion.
    const QStringList hidden = withheld + withheldFieldsOf(table);
    for (const FieldDef& field : offeredFields(table)) {
        if (field.type != FieldType::General && field.type != FieldType::Varchar &&
            !hidden.contains(field.name, Qt::CaseInsensitive))
            paPolozky.emplace_back(field);
    }
    if (paPolozky.empty() && warnsWhenNone)
        msg::varovani("Pro tuto evidenci není povoleno žádné výběrové kritérium!", "Bohužel!");
}

Value vyber::omezeni(const QString& field) const
{
    for (const Criterion& criterion : paPolozky) {
        if (equalsNoCase(criterion.field.name, field.trimmed()) && !criterion.Skrt)
            return criterion.Klic;
    }
    return QString();
}

} // namespace zepir
