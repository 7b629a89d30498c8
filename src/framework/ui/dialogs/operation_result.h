#pragma once

#include "framework/context/pub.h"

namespace zepir {

class Record;

namespace publics {
/// The id of the log row whose errors are being shown.
inline constexpr Public<int> nAktId{"nAktId"};
/// Other wording for the headline of the result, and for the title of its print.
inline constexpr Public<QString> NazevVysledkuOperace{"NazevVysledkuOperace"};
inline constexpr Public<QString> NazevSestavyChyb{"NazevSestavyChyb"};
} // namespace publics

/// Tells the user that the run with this row of the operation log had errors, and lists them if he asks.
void showOperationResult(const Record& logRow);

} // namespace zepir
