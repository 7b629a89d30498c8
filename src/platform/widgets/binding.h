#pragma once

#include "platform/core/value.h"

#include <QString>

#include <concepts>
#include <functional>
#include <type_traits>

namespace zepir {

/// A type that a control can edit. An enumeration is edited as its number.
template <class T>
concept Bindable = std::same_as<T, QString> || std::same_as<T, int> || std::same_as<T, Decimal> ||
    std::same_as<T, bool> || std::same_as<T, QDate> || std::same_as<T, DateTime> ||
    (std::is_enum_v<T> && !std::is_const_v<T>);

/// What a control shows and edits. Wherever one is asked for, write
///
///     ldOd                           a variable, which must outlive the control
///     {ucty, UCTY::hciv}             a field of a cursor's current row, with its caption, mask and width
///     uziconfig.lZibInternet         a live setting
///     {copy, uziconfig.lZibInternet} a setting in a dialog's private copy
///     [this] { return total(); }     a computed value, which cannot be edited
///
/// A module makes its own kind of source bindable by declaring `Binding bindingOf(Owner&, const Key&)`.
class Binding {
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    /// What the source knows of itself; a control takes from it whatever its window does not say.
    struct Description {
        QString table;
        QString name;
        QString caption;
        QString comment;
        QString mask;
        int maxLength = 0;
        /// True while the source can take no value, as a cursor without a current row.
        std::function<bool()> isClosed;
    };

    /// Bound to nothing.
    Binding() = default;
    Binding(Getter get, Setter set, Description description);

    template <Bindable T>
    Binding(T& variable) : isVariable_(true)
    {
        using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
        get_ = [&variable] { return Value(static_cast<Stored>(variable)); };
        set_ = [&variable](const Value& value) { variable = static_cast<T>(as<Stored>(value)); };
    }

    template <std::invocable Function>
    requires std::copy_constructible<Function> Binding(Function compute) : get_([compute] { return Value(compute()); })
    {
    }

    template <class Setting>
    requires requires(Setting& setting) { setting.set(setting()); }
    Binding(Setting& setting)
        : get_([&setting] { return Value(setting()); }),
          set_([&setting](const Value& value) { setting.set(as<std::decay_t<decltype(setting())>>(value)); })
    {
        description_.name = setting.name();
        if constexpr (requires { setting.maxLength(); })
            description_.maxLength = setting.maxLength();
    }

    template <class Owner, class Key>
    Binding(Owner& owner, const Key& key) : Binding(bindingOf(owner, key))
    {
    }

    /// Keeps the value itself; read it back with Control::value().
    static Binding holding(Value initial);

    bool isBound() const { return bool(get_); }
    bool isWritable() const { return set_ && !(description_.isClosed && description_.isClosed()); }
    /// A dialog puts its variables back on Storno; other sources have their own way to discard a change.
    bool isVariable() const { return isVariable_; }
    const Description& description() const { return description_; }

    Value get() const;
    /// Whole and decimal numbers are converted to what the source holds.
    void set(const Value& value) const;

private:
    Getter get_;
    Setter set_;
    Description description_;
    bool isVariable_ = false;
};

} // namespace zepir
