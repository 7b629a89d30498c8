#pragma once

#include "platform/core/value.h"

#include <QString>

#include <optional>
#include <span>

namespace zepir {

/// The closed list of functions; none of them changes anything. docs/expressions.md describes each.
enum class Fn {
    // clang-format off
    // any type
    Iif, Empty, Evl, Between, InList, Min, Max, Text,
    // text
    Trim, LTrim, AllTrim, Upper, Lower, Len, Left, Right, Substr, PadL, PadR, PadC, Replicate, StrTran, At, Chr,
    StartsWith, Contains, Matches, Join, Psc,
    // numbers
    Str, Val, Round, Int, Abs, Mod,
    // dates
    Date, DateTime, Year, Month, Day, Dow, GoMonth, Dtoc, Dtos, Ttoc, Ttod, Time,
    // clang-format on
};

/// How a function is written, how many arguments it takes and what it computes.
struct Function {
    Fn id;
    const char* name;
    int minArguments;
    int maxArguments;
    Value (*apply)(std::span<const Value> arguments);
};

const Function& functionOf(Fn id);

/// Finds a function by its name, in any letter case.
std::optional<Fn> findFunction(const QString& name);

} // namespace zepir
