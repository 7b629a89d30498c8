#include "framework/context/registry.h"

#include "framework/context/guard.h"
#include "framework/context/sezeni.h"
#include "platform/core/error.h"

namespace zepir {

void FormRegistry::add(const QString& name, Factory factory, Kind kind)
{
    entries_[name] = {std::move(factory), kind};
}

bool FormRegistry::contains(const QString& name) const
{
    return entries_.contains(name);
}

const FormRegistry::Entry& FormRegistry::at(const QString& name) const
{
    const auto found = entries_.find(name);
    if (found == entries_.end())
        throw Failure(1, "Formulář " + name + " nenalezen.");
    return found->second;
}

void ActionRegistry::add(const QString& name, std::function<void()> action)
{
    actions_[name] = std::move(action);
}

bool ActionRegistry::contains(const QString& name) const
{
    return actions_.contains(name);
}

bool ActionRegistry::run(const QString& name) const
{
    const auto found = actions_.find(name);
    if (found == actions_.end())
        return false;
    guarded([&] {
        if (passesWindowGate())
            found->second();
    });
    return true;
}

FormRegistry& forms()
{
    static FormRegistry registry;
    return registry;
}

ActionRegistry& menuActions()
{
    static ActionRegistry registry;
    return registry;
}

NoCaseMap<NumberKeeper>& numberKeepers()
{
    static NoCaseMap<NumberKeeper> keepers;
    return keepers;
}

} // namespace zepir
