#include "framework/context/pub.h"

namespace zepir {

pub::pub()
{
    set(publics::UcetniMena, "CZK");
}

std::optional<Value> pub::find(const QString& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace zepir
