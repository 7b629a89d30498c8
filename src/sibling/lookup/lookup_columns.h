#pragma once

#include "platform/table/definition.h"

#include <QString>

#include <optional>
#include <vector>

namespace zepir::sibling {

struct FormDefinition;

/// One column of the fast lookup, as the list's full form declares it and the table completes it.
struct LookupColumn {
    QString cControlSource; ///< "table.field", in small letters
    QString cHeader1_Caption;
    int nWidth = 0; ///< in characters; 0 takes the field's
    bool lVisible = true;
    QString cTable;
    QString cField;
    FieldType cType = FieldType::Character;
    QString Tag; ///< the field's name when the main table has a tag of that name, else empty
};

/// The lookup's table, caption and columns.
struct LookupColumns {
    const TableDef* table = nullptr;
    QString cCaption;
    std::vector<LookupColumn> oCol;
};

/// The declaration of the list's full form: a host form's, else one of `lookupListForms()`; null when there is none.
const FormDefinition* listFormOf(const QString& list);

/// Reads the columns from the list's full form, in their declared order, and completes them from the table: a column of
/// another table or of a field that the table lacks is dropped, a column without a caption keeps an empty header, and
/// a form without a caption takes the table's comment, else its name. Nothing when the list has no full form or the
/// form no usable column.
std::optional<LookupColumns> dej_sloupce(const QString& list);

} // namespace zepir::sibling
