#include "sibling/lookup/lookup_columns.h"

#include "sibling/forms/form_definition.h"
#include "sibling/lookup/list_forms.h"

namespace zepir::sibling {

const FormDefinition* listFormOf(const QString& list)
{
    if (const FormDefinition* own = formDefinition(list.trimmed()))
        return own;
    return lookupListForm(list.trimmed());
}

std::optional<LookupColumns> dej_sloupce(const QString& list)
{
    const FormDefinition* form = listFormOf(list);
    if (!form)
        return std::nullopt;
    const TableDef& table = form->table;
    LookupColumns found{&table, form->caption.trimmed(), {}};
    if (found.cCaption.isEmpty())
        found.cCaption = table.comment.trimmed().isEmpty() ? table.name.toLower() : table.comment.trimmed();

    for (const FormDefinition::Column& declared : form->columns) {
        LookupColumn column;
        const QString source = declared.field.trimmed().toLower().remove('"');
        const qsizetype point = source.indexOf('.');
        column.cTable = point < 0 ? table.name.toLower() : source.left(point);
        column.cField = point < 0 ? source : source.mid(point + 1).section('.', 0, 0);
        column.cControlSource = column.cTable + '.' + column.cField;
        // The lookup opens its main table alone, so a column of another table or an expression has nothing to show.
        if (column.cTable != table.name.toLower() || !table.hasField(column.cField))
            continue;
        column.cHeader1_Caption = declared.caption.section('=', 0, 0).remove('"');
        column.nWidth = declared.chars;
        column.cType = table.field(column.cField).type;
        if (table.hasTag(column.cField))
            column.Tag = column.cField;
        found.oCol.push_back(column);
    }
    if (found.oCol.empty())
        return std::nullopt;
    return found;
}

} // namespace zepir::sibling
