#pragma once

#include "platform/expr/expr.h"
#include "platform/table/definition.h"

namespace zepir {

/// The choices for a logical field.
inline constexpr char kNevybirat[] = "Nevybírat";
inline constexpr char kNezaskrtnuto[] = "Ne - nezaškrtnuto";
inline constexpr char kZaskrtnuto[] = "Ano - zaškrtnuto";

/// What the user has asked of one field in a filter dialog.
struct Criterion {
    /// With nothing asked yet.
    explicit Criterion(FieldDef ofField);

    FieldDef field;
    /// Turns the test round; with no value it asks for an empty field.
    bool Skrt = false;
    /// The value or the lower bound: a date also for a date-time field, and one of the choices for a logical one.
    Value Klic;
    Value KlicPlus; ///< the upper bound
};

/// How a typed text is looked for in a field.
enum class TextTest { Prefix, Inside, Exact };

/// Whether the text holds nothing but blanks and the mask's own dashes and slashes.
bool is_empty_by_mask(const QString& value, const QString& mask);

// A criterion that asks nothing gives the constant true. What was typed enters only as a value.

/// The condition on an agenda's records.
Expr recordCondition(const Criterion& criterion, TextTest test);

/// Whether a filter of lines looks for a typed text anywhere in the field rather than at its start.
bool lineSearchesWithin(const FieldDef& field);
/// The condition on lines: a text has no range there, and only a text can be asked to be empty.
Expr lineCondition(const Criterion& criterion);

} // namespace zepir
