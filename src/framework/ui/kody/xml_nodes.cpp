#include "framework/ui/kody/xml_nodes.h"

namespace zepir {
namespace {

QString textOf(const Value& value)
{
    switch (typeOf(value)) {
    case ValueType::Logical:
        return as<bool>(value) ? "true" : "false";
    case ValueType::DateTime:
    case ValueType::Bytes:
        return {};
    default:
        return toDisplay(value).trimmed();
    }
}

} // namespace

pugi::xml_node xml_createnode(pugi::xml_node parent, const char* name, const Value& value, bool skipEmpty)
{
    if (skipEmpty && isEmpty(value))
        return {};
    pugi::xml_node element = parent.append_child(name);
    element.text() = textOf(value).toUtf8().constData();
    return element;
}

} // namespace zepir
