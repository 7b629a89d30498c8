#include "platform/expr/scope.h"

#include <utility>

namespace zepir {

int Scope::columnOf(const QString&, const QString&) const
{
    return -1;
}

Scope::Reader Scope::readerOf(const QString&, const QString&) const
{
    return {};
}

NamedValues& NamedValues::set(const QString& name, Value value)
{
    return set(name, Reader([value = std::move(value)] { return value; }));
}

NamedValues& NamedValues::set(const QString& name, Reader reader)
{
    readers_.insert(name.toLower(), std::move(reader));
    return *this;
}

int NamedValues::columnOf(const QString& alias, const QString& name) const
{
    const bool own = readers_.contains(qualifiedName(alias, name).toLower());
    return outer_ && !own ? outer_->columnOf(alias, name) : -1;
}

Scope::Reader NamedValues::readerOf(const QString& alias, const QString& name) const
{
    if (Reader reader = readers_.value(qualifiedName(alias, name).toLower()))
        return reader;
    return outer_ ? outer_->readerOf(alias, name) : Reader();
}

QString qualifiedName(const QString& alias, const QString& name)
{
    return alias.isEmpty() ? name : alias + '.' + name;
}

} // namespace zepir
