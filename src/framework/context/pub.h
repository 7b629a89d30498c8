#pragma once

#include "platform/core/no_case.h"
#include "platform/core/value.h"

#include <optional>
#include <type_traits>

namespace zepir {

/// The typed key of a public value: `inline constexpr Public<QString> cTitulek{"cTitulek"};`
template <typename T>
struct Public {
    using Type = T;
    const char* name;
};

/// Named values that one step of the work leaves for later steps and for report templates.
class pub {
public:
    pub();

    /// The empty value while none has been set.
    template <typename T>
    T get(Public<T> key) const
    {
        const auto found = find(key.name);
        return found ? as<T>(*found) : T{};
    }
    template <typename T>
    void set(Public<T> key, const std::type_identity_t<T>& value)
    {
        AddProperty(key.name, value);
    }
    template <typename T>
    bool has(Public<T> key) const
    {
        return values_.contains(key.name);
    }

    /// Adds the value, or replaces the one of that name in any case.
    void AddProperty(const QString& name, Value value) { values_[name] = std::move(value); }
    std::optional<Value> find(const QString& name) const;
    /// As it is when a practice starts.
    void clear() { *this = pub(); }

private:
    NoCaseMap<Value> values_;
};

/// The public values of the framework.
namespace publics {
/// False once a step of a chain was cancelled or has failed.
inline constexpr Public<bool> lRetVal{"lRetVal"};
/// The heading of a listing that several windows share.
inline constexpr Public<QString> cTitulek{"cTitulek"};
inline constexpr Public<QString> UcetniMena{"UcetniMena"};
/// The recipient that the print dialog offers.
inline constexpr Public<QString> cExportEmailAddress{"cExportEmailAddress"};
inline constexpr Public<bool> lEmailSent{"lEmailSent"};
} // namespace publics

} // namespace zepir
