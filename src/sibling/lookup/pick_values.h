#pragma once

#include "framework/context/picker.h"

#include <optional>
#include <vector>

namespace zepir::sibling {

/// Reads and writes the named values of the transfer object that a caller hands to a list. A value that the object
/// does not carry reads empty.
class PickValues {
public:
    explicit PickValues(prenosy& transfer) : transfer_(transfer) {}

    bool has(const QString& name) const { return transfer_.row.contains(name); }
    Value value(const QString& name) const;
    /// A value of any kind as text, as the user reads it.
    QString text(const QString& name) const;
    Decimal number(const QString& name) const;
    /// True only for a logical value that is on.
    bool flag(const QString& name) const;
    /// The caller's condition of that name; nothing when it is absent or lets every row through.
    std::optional<Expr> condition(const QString& name) const;
    /// Writes only a value that the object carries; the hand-back adds none.
    void write(const QString& name, const Value& value);
    /// Writes the value whether or not the object carries it.
    void put(const QString& name, const Value& value) { transfer_.row[name] = value; }

    prenosy& transfer() const { return transfer_; }

private:
    prenosy& transfer_;
};

/// The row of a per-list table that names the list, compared in capitals and whole; null when none does.
template <class Row>
const Row* rowOfList(const std::vector<Row>& rows, const QString& list)
{
    const QString name = list.trimmed().toUpper();
    for (const Row& row : rows) {
        if (row.names.contains(name))
            return &row;
    }
    return nullptr;
}

/// "Begins with" as the lists test it: the value over the length of the literal only.
bool beginsWith(const QString& value, const QString& literal);

} // namespace zepir::sibling
