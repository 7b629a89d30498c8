#pragma once

#include "platform/core/value.h"

#include <pugixml.hpp>

namespace zepir {

/// Adds an element that holds the value as text. With `skipEmpty` an empty value adds none and gives a null node.
pugi::xml_node xml_createnode(pugi::xml_node parent, const char* name, const Value& value, bool skipEmpty = false);

} // namespace zepir
