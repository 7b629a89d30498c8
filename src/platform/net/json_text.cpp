#include "platform/net/json_text.h"

#include <nlohmann/json.hpp>

namespace zepir {

QString memberText(const nlohmann::ordered_json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return {};
    return QString::fromStdString(found->is_string() ? found->get<std::string>() : found->dump());
}

} // namespace zepir
