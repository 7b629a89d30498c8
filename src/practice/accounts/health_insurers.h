#pragma once

#include "platform/table/record.h"
#include "platform/widgets/choice.h"
#include "tables/pojistov.h"

#include <vector>

namespace zepir {

/// The health insurers proper, by code; the list also holds other payers, with codes from 299 up.
std::vector<RecordOf<POJISTOV>> healthInsurers();

/// The same for a drop-down list.
std::vector<Choice> healthInsurerChoices();

} // namespace zepir
