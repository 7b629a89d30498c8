#pragma once

#include "practice/codelists/update/published_list.h"

namespace zepir {

inline constexpr char kAgencyUpdateTitle[] = "Aktualizace číselníků SUKL";

/// The drug agency's lists, which "Aktualizace číselníků SUKL" loads as the code-list update loads the insurers'.
const std::vector<PublishedList>& agencyLists();

} // namespace zepir
