#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

namespace zepir {

/// A member of a service's answer as text: a string as it stands, any other value as JSON, and nothing for a member
/// that is missing or null.
QString memberText(const nlohmann::ordered_json& object, const char* key);

} // namespace zepir
