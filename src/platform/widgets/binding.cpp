#include "platform/widgets/binding.h"

#include <memory>

namespace zepir {

Binding::Binding(Getter get, Setter set, Description description)
    : get_(std::move(get)), set_(std::move(set)), description_(std::move(description))
{
}

Binding Binding::holding(Value initial)
{
    const auto held = std::make_shared<Value>(std::move(initial));
    return {[held] { return *held; }, [held](const Value& value) { *held = value; }, {}};
}

Value Binding::get() const
{
    return get_ ? get_() : Value();
}

void Binding::set(const Value& value) const
{
    if (set_)
        set_(converted(value, typeOf(get())));
}

} // namespace zepir
