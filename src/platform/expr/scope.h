#pragma once

#include "platform/core/value.h"

#include <QHash>
#include <QString>

#include <functional>

namespace zepir {

/// The row in hand while an expression is evaluated.
class ExprRow {
public:
    /// `column` is what `Scope::columnOf` answered.
    virtual Value valueAt(int column) const = 0;

protected:
    ~ExprRow() = default;
};

/// Says what the names of an expression mean. It is asked once per name, when the expression is bound.
///
/// In `oapp.opub.cmesto` the name is the last part and the alias all before it. Both are blind to case.
class Scope {
public:
    using Reader = std::function<Value()>;

    virtual ~Scope() = default;

    /// The column of the row in hand, or -1.
    virtual int columnOf(const QString& alias, const QString& name) const;
    /// Reads anything else (a setting, a public value, a field of another cursor); empty for an unknown name.
    virtual Reader readerOf(const QString& alias, const QString& name) const;
};

/// A scope of values under plain or dotted names. What it does not know, it asks of the outer scope.
class NamedValues : public Scope {
public:
    explicit NamedValues(const Scope* outer = nullptr) : outer_(outer) {}

    /// The value is taken when an expression is bound; a reader is called at every evaluation.
    NamedValues& set(const QString& name, Value value);
    NamedValues& set(const QString& name, Reader reader);

    int columnOf(const QString& alias, const QString& name) const override;
    Reader readerOf(const QString& alias, const QString& name) const override;

private:
    const Scope* outer_;
    QHash<QString, Reader> readers_;
};

/// "alias.name", or the name alone.
QString qualifiedName(const QString& alias, const QString& name);

} // namespace zepir
