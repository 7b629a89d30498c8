#include "framework/selection/zibxml.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/os/files.h"

#include <sstream>

namespace zepir {
namespace {

const char* const kRoot = "ZepirData";
const QString kDeclaration = R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes"?>)";

} // namespace

std::unique_ptr<pugi::xml_document> xml::nacticxml(const QString& text)
{
    auto document = std::make_unique<pugi::xml_document>();
    if (text.trimmed().isEmpty()) {
        document->append_child(kRoot);
        return document;
    }
    const QByteArray bytes = text.toUtf8();
    if (!document->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        return nullptr;
    return document;
}

QString xml::defaultText(const FieldDef& field, const Value& value)
{
    switch (typeOf(value)) {
    case ValueType::Logical:
        return as<bool>(value) ? ".T." : ".F.";
    case ValueType::Text: {
        const QString text = as<QString>(value);
        return field.type == FieldType::Character ? text.leftJustified(field.width, ' ') : text;
    }
    case ValueType::Number:
        return toDisplay(value, field.decimals);
    case ValueType::Date:
    case ValueType::DateTime:
        return isEmpty(value) ? QString() : toDisplay(value);
    default:
        return toDisplay(value);
    }
}

pugi::xml_node xml::vloztabulku(const Record& row, pugi::xml_node place, const QString& name,
                                const QStringList& fieldNames)
{
    pugi::xml_node node = place.append_child(name.toUpper().toUtf8().constData());
    const TableDef& table = row.definition();
    for (int index = 0; index < int(table.fields.size()); ++index) {
        const FieldDef& field = table.fields[index];
        const QString element = index < fieldNames.size() ? fieldNames[index] : field.name.toUpper();
        node.append_child(element.toUtf8().constData())
            .append_child(pugi::node_pcdata)
            .set_value(defaultText(field, row.value(index)).toUtf8().constData());
    }
    return node;
}

Status xml::ulozxml(const pugi::xml_document& document, const QString& file)
{
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const QString body = QString::fromStdString(text.str());
    if (Status written = writeFile(file, encode(kDeclaration + '\n' + body)); !written)
        return written;
    if (!fileExists(file))
        return Error{0, "Soubor " + file + " se nepodařilo zapsat."};
    return {};
}

Status zibxml::alias2xml(const Rows& rows, const QString& alias, const QString& file, const QStringList& fieldNames)
{
    const std::unique_ptr<pugi::xml_document> document = nacticxml();
    pugi::xml_node root = document->first_child();
    for (const Record& row : rows)
        vloztabulku(row, root, alias, fieldNames);
    return ulozxml(*document, file);
}

} // namespace zepir
