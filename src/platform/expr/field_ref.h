#pragma once

namespace zepir {

/// Names one field of one table. The table layer's field handles derive from it.
struct FieldRef {
    constexpr FieldRef(const char* tableName, const char* fieldName) : table(tableName), name(fieldName) {}

    const char* table;
    const char* name;
};

/// A field whose values are `T`, so that the compiler refuses to compare it with a value of another kind.
template <class T>
struct TypedFieldRef : FieldRef {
    using Type = T;
    using FieldRef::FieldRef;
};

} // namespace zepir
