#pragma once

#include "platform/expr/field_ref.h"

#include <QString>

namespace zepir {

/// A field of a declared table, as the compiler sees it: `UCTY::hciv` is a `Field<UCTY, QString>`.
/// `T` is QString, int, Decimal, bool, QDate, DateTime or QByteArray.
template <class Table, class T>
struct Field : TypedFieldRef<T> {
    constexpr Field(int position, const char* tableName, const char* fieldName)
        : TypedFieldRef<T>(tableName, fieldName), index(position)
    {
    }

    int index;
};

/// A tag (index) of a declared table: `UCTY::tags::hciv`.
template <class Table>
struct Tag {
    int index;
    const char* name;
};

/// Names a field in a call: by handle, by position, or by name in any letter case.
/// It only borrows the name, so it is a parameter type and is never stored.
struct AnyField {
    template <class Table, class T>
    constexpr AnyField(Field<Table, T> field) : index(field.index), name(field.name)
    {
    }
    constexpr AnyField(int position) : index(position) {}
    constexpr AnyField(const char* fieldName) : name(fieldName) {}
    AnyField(const QString& fieldName) : name(fieldName) {}

    int index = -1;
    QAnyStringView name;
};

/// Names a tag in a call, as AnyField names a field. A field's handle stands for the tag of the same name.
struct AnyTag {
    template <class Table>
    constexpr AnyTag(Tag<Table> tag) : name(tag.name)
    {
    }
    template <class Table, class T>
    constexpr AnyTag(Field<Table, T> field) : name(field.name)
    {
    }
    constexpr AnyTag(const char* tagName) : name(tagName) {}
    AnyTag(const QString& tagName) : name(tagName) {}

    QAnyStringView name;
};

} // namespace zepir
