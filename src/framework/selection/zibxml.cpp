#include "framework/selection/zibxml.h"

#include "platform/core/codepage.h"
#include "platform/core/no_case.h"
#include "platform/core/text.h"
#include "platform/os/files.h"

#include <QRegularExpression>

#include <sstream>

namespace zepir {
namespace {

const char* const kRoot = "ZepirData";
const QString kDeclaration = R"(<?xml version="1.0" encoding="Windows-1250" standalone="yes"?>)";

/// A mapped cursor's columns: text of 15 characters, then of 50, then a memo.
constexpr int kNarrow = 15;
constexpr int kWide = 50;
constexpr int kLongestColumnName = 10;
const QStringList kLinkColumns = {"XMLId", "XMLHlava", "XMLTableId", "XMLTable"};

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

bool isText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool isNone(const NodeOrName& node)
{
    if (const auto* name = std::get_if<QString>(&node))
        return name->isEmpty();
    return !std::get<pugi::xml_node>(node);
}

pugi::xml_node firstBelow(pugi::xml_node place, const QString& name)
{
    const std::string wanted = utf8(name);
    return place.find_node(
        [&](pugi::xml_node node) { return node.type() == pugi::node_element && node.name() == wanted; });
}

/// The column name for a node: its first ten capitals, or on a clash eight of them and a number.
QString freeColumnName(const QString& nodeName, const TableDef& table)
{
    const QString whole = nodeName.left(kLongestColumnName);
    if (!table.hasField(whole))
        return whole;
    for (int clash = 1; clash <= 99; ++clash) {
        const QString suffix = clash < 10 ? "_" + QString::number(clash) : QString::number(clash);
        const QString name = nodeName.left(kLongestColumnName - 2) + suffix;
        if (!table.hasField(name))
            return name;
    }
    throw Failure(0, "Prvek " + nodeName + " nemá v tabulce volný název sloupce.");
}

FieldDef integer(const char* name)
{
    return FieldDef{.name = name, .type = FieldType::Integer};
}

TableDef registryDefinition()
{
    return TableDef{.name = "XMLTables",
                    .fields = {integer("zanoreni"), integer("XMLId"),
                               FieldDef{.name = "nazev", .type = FieldType::Character, .width = 20}, integer("pocet")},
                    .tags = {TagDef{.name = "nazev"}}};
}

TableDef mappedDefinition(const QString& name)
{
    return TableDef{.name = name,
                    .fields = {integer("XMLId"), integer("XMLHlava"), integer("XMLTableId"),
                               FieldDef{.name = "XMLTable", .type = FieldType::Character, .width = 20}}};
}

/// The encoding that a file's declaration names, in capitals; empty without one.
QString declaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])");
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(200)));
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

} // namespace

xml::xml() : loose_(std::make_unique<pugi::xml_document>()) {}

xml::~xml() = default;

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

std::unique_ptr<pugi::xml_document> xml::nactifxml(const QString& file)
{
    if (!fileExists(file))
        return nullptr;
    const Result<QByteArray> bytes = readFile(file);
    if (!bytes)
        return nullptr;
    auto document = std::make_unique<pugi::xml_document>();
    QByteArray content = *bytes;
    const QString encoding = declaredEncoding(content);
    if (encoding == "WINDOWS-1250" || encoding == "CP1250") {
        // The parser knows no code page of its own: the text goes to it as UTF-8, under a declaration that says so.
        QString decoded = decode(content);
        decoded.replace(QRegularExpression(R"(encoding\s*=\s*["'][^"']+["'])"), R"(encoding="UTF-8")");
        content = decoded.toUtf8();
    }
    const pugi::xml_parse_result parsed = document->load_buffer(content.constData(), size_t(content.size()));
    if (!parsed || !document->document_element())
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

std::vector<pugi::xml_node> xml::najdinode(pugi::xml_node place, const QString& name, bool firstOnly)
{
    std::vector<pugi::xml_node> nodes;
    const std::string wanted = utf8(name);
    for (pugi::xml_node node = place.first_child(); node;) {
        if (node.type() == pugi::node_element && node.name() == wanted) {
            nodes.push_back(node);
            if (firstOnly)
                break;
        }
        // Document order: down first, then along, then up and along.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != place && !node.next_sibling())
            node = node.parent();
        node = node && node != place ? node.next_sibling() : pugi::xml_node();
    }
    return nodes;
}

pugi::xml_node xml::found(pugi::xml_node place, const NodeOrName& node) const
{
    if (const auto* name = std::get_if<QString>(&node))
        return name->isEmpty() ? pugi::xml_node() : firstBelow(place, *name);
    return std::get<pugi::xml_node>(node);
}

pugi::xml_node xml::smaznode(pugi::xml_node place, const NodeOrName& node)
{
    const pugi::xml_node removed = found(place, node);
    if (!removed)
        return {};
    if (removed.parent() != place)
        throw Failure(0, "Uzel " + text(removed.name()) + " nelze odstranit: není přímo v uzlu " + text(place.name()) +
                             ".");
    const pugi::xml_node kept = loose_->append_copy(removed);
    place.remove_child(removed);
    return kept;
}

pugi::xml_node xml::zkopirujnode(const NodeOrName& node, pugi::xml_node place)
{
    const pugi::xml_node original = found(place, node);
    return original ? loose_->append_copy(original) : pugi::xml_node();
}

pugi::xml_node xml::adopt(pugi::xml_node place, pugi::xml_node node, const NodeOrName& predecessor)
{
    pugi::xml_node before;
    if (!isNone(predecessor)) {
        before = found(place, predecessor);
        if (before && before.parent() != place)
            throw Failure(0, "Uzel " + text(before.name()) + ", před který se má vkládat, není přímo v uzlu " +
                                 text(place.name()) + ".");
    }
    pugi::xml_node inserted = before ? place.insert_copy_before(node, before) : place.append_copy(node);
    if (!inserted)
        throw Failure(0, "Uzel " + text(node.name()) + " nelze vložit do uzlu " + text(place.name()) + ".");
    if (node.root() == loose_->root())
        node.parent().remove_child(node);
    return inserted;
}

pugi::xml_node xml::vloznode(pugi::xml_node place, pugi::xml_node node, const NodeOrName& predecessor)
{
    if (!node)
        throw Failure(0, "Do uzlu " + text(place.name()) + " není co vložit.");
    for (pugi::xml_node above = place; above; above = above.parent()) {
        if (above == node)
            throw Failure(0, "Uzel " + text(node.name()) + " nelze vložit sám do sebe.");
    }
    if (node.root() == place.root()) {
        // A node of the same document moves, as it would in any document object.
        const pugi::xml_node kept = loose_->append_copy(node);
        node.parent().remove_child(node);
        return adopt(place, kept, predecessor);
    }
    return adopt(place, node, predecessor);
}

pugi::xml_node xml::presunnode(pugi::xml_node source, const NodeOrName& node, const NodeOrName& predecessor,
                               pugi::xml_node target, bool copy)
{
    const pugi::xml_node taken = copy ? zkopirujnode(node, source) : smaznode(source, node);
    if (!taken)
        return {};
    return vloznode(target ? target : source, taken, predecessor);
}

pugi::xml_node xml::vytvornode(const QString& name, int type)
{
    switch (type) {
    case 1:
        return loose_->append_child(utf8(name).c_str());
    case 3:
        return loose_->append_child(pugi::node_pcdata);
    default:
        throw Failure(0, QString("Uzel typu %1 nelze vytvořit.").arg(type));
    }
}

void xml::vlozatribut(pugi::xml_node node, const QString& name, const QString& value)
{
    const std::string attributeName = utf8(name);
    pugi::xml_attribute attribute = node.attribute(attributeName.c_str());
    if (!attribute)
        attribute = node.append_attribute(attributeName.c_str());
    attribute.set_value(utf8(value).c_str());
}

void xml::vlozdata(pugi::xml_node node, const QString& data)
{
    if (isText(node)) {
        node.set_value(utf8(data).c_str());
        return;
    }
    pugi::xml_node first = node.first_child();
    if (!isText(first))
        first = node.append_child(pugi::node_pcdata);
    first.set_value(utf8(data).c_str());
}

pugi::xml_node xml::vlozdatanode(pugi::xml_node place, const QString& name, const QString& data,
                                 const NodeOrName& predecessor)
{
    pugi::xml_node made = vytvornode(name);
    made.append_child(pugi::node_pcdata).set_value(utf8(data).c_str());
    return vloznode(place, made, predecessor);
}

pugi::xml_node xml::vloztabulku(const Cursor& alias, pugi::xml_node place, const XmlRecordNode& how)
{
    const TableDef& table = alias.definition();
    const Record& row = alias.record();
    std::vector<int> fields;
    if (!how.fields || how.allBut) {
        QStringList left;
        for (const QString& name : how.fields.value_or(QStringList()))
            left << name.trimmed().toUpper();
        for (int index = 0; index < int(table.fields.size()); ++index) {
            if (!left.contains(table.fields[index].name.toUpper()))
                fields.push_back(index);
        }
    } else {
        for (const QString& name : *how.fields) {
            if (const int index = table.indexOf(name.trimmed()); index >= 0)
                fields.push_back(index);
        }
    }
    pugi::xml_node into = place;
    if (how.into) {
        for (pugi::xml_node child = place.first_child(); child;) {
            const pugi::xml_node next = child.next_sibling();
            if (isText(child))
                place.remove_child(child);
            child = next;
        }
    } else {
        const QString name = how.name.trimmed().isEmpty() ? alias.alias().toUpper() : how.name;
        into = vloznode(place, vytvornode(name), how.predecessor);
    }
    for (const int index : fields) {
        const FieldDef& field = table.fields[index];
        vlozdatanode(into, field.name.toUpper(), defaultText(field, row.value(index)),
                     how.into ? how.predecessor : NodeOrName());
    }
    return into;
}

pugi::xml_node xml::vytvorelement(const QString& name, const Value& data, pugi::xml_node target)
{
    const QString prefix = name.contains(':') ? name.section(':', 0, 0) : QString();
    QString elementName = name;
    std::vector<std::pair<QString, QString>> attributes;
    if (prefix.isEmpty() && name.left(13) == "SchvalovaniUZ") {
        elementName = "SchvalovaniUZ";
        attributes = {
            {"xsi:schemaLocation", "urn:cz:isvs:micr:schemas:SchvalovaniUZ:v1 CV5_SchvalovaniUZ.xsd"},
            {"xmlns", "urn:cz:isvs:micr:schemas:SchvalovaniUZ:v1"},
            {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
            {"xmlns:acc", "urn:cz:isvs:micr:schemas:AccountTypes:v1"},
            {"xmlns:cmn", "urn:cz:isvs:micr:schemas:CommonTypes:v1"},
            {"xmlns:bus", "urn:cz:isvs:micr:schemas:BusinessTypes:v2"},
            {"xmlns:stm", "urn:cz:isvs:micr:schemas:StatementTypes:v1"},
        };
    } else if (!prefix.isEmpty()) {
        if (!namespaces.contains(prefix))
            throw Failure(0, "Pro předponu " + prefix + " prvku " + name + " není zaregistrován jmenný prostor.");
        // The namespace is declared where it is not yet in force.
        const QString declaration = "xmlns:" + prefix;
        bool declared = false;
        for (pugi::xml_node above = target; above && !declared; above = above.parent())
            declared = text(above.attribute(utf8(declaration).c_str()).value()) == namespaces[prefix];
        if (!declared)
            attributes.emplace_back(declaration, namespaces[prefix]);
    }
    pugi::xml_node element = target ? target.append_child(utf8(elementName).c_str()) : vytvornode(elementName);
    for (const auto& [attribute, value] : attributes)
        element.append_attribute(utf8(attribute).c_str()).set_value(utf8(value).c_str());
    QString content;
    switch (typeOf(data)) {
    case ValueType::Text:
        content = as<QString>(data).trimmed().isEmpty() ? QString() : as<QString>(data);
        break;
    case ValueType::Integer:
    case ValueType::Number:
        content = toDisplay(data).trimmed();
        break;
    case ValueType::Logical:
        content = as<bool>(data) ? ".T." : QString();
        break;
    default:
        content = isEmpty(data) ? QString() : toDisplay(data).trimmed();
        break;
    }
    if (!content.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(utf8(content).c_str());
    return element;
}

void xml::dejtable(pugi::xml_node start, int parentRow, int parentCursor, const QString& parentName, int depth)
{
    // Measured without recursion, so that a document of any depth is refused before its first row: the elements below
    // the start count, which the mapping recurses into.
    int deepest = 0;
    std::vector<std::pair<pugi::xml_node, int>> pending = {{start, 0}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        if (std::max(depth, -1) + 1 + deepest > kDeepestMapping)
            throw Failure(0, QString("Dokument XML je vnořen hlouběji než do %1 úrovní, takový nelze převzít.")
                                 .arg(kDeepestMapping));
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                pending.emplace_back(child, level + 1);
        }
    }
    mapSubtree(start, parentRow, parentCursor, parentName, depth);
}

void xml::mapSubtree(pugi::xml_node start, int parentRow, int parentCursor, const QString& parentName, int depth)
{
    if (!start.first_child())
        return;
    const int level = depth + 1;
    bool newRow = true;
    const QString table = "XML" + text(start.name()).toUpper();
    for (pugi::xml_node child = start.first_child(); child; child = child.next_sibling()) {
        for (const pugi::xml_attribute attribute : start.attributes()) {
            dejtablevloz(table, text(attribute.name()), text(attribute.value()), level, newRow, parentRow, parentCursor,
                         parentName);
            newRow = false;
        }
        const QString childName = text(child.name());
        if (!child.first_child()) {
            dejtablevloz(table, childName, {}, level, newRow, parentRow, parentCursor, parentName);
        } else if (isText(child.first_child())) {
            dejtablevloz(table, childName, text(child.first_child().value()), level, newRow, parentRow, parentCursor,
                         parentName);
        } else {
            Mapped& own = mapped(table, level);
            if (newRow)
                appendRow(own, parentRow, parentCursor, parentName);
            const int row = own.row;
            dejtablevloz(table, childName, QString::number(row), level, false, parentRow, parentCursor, parentName);
            mapSubtree(child, row, registryId(table), table, level);
            // The child's elements may have moved this cursor: it stands on this element's row again.
            Mapped& again = mapped(table, level);
            again.row = row;
            again.cursor.locate(again.cursor.allRows().matching("XMLId", row));
        }
        newRow = false;
    }
}

xml::Mapped& xml::mapped(const QString& name, int depth)
{
    if (!registry_)
        registry_.emplace(Cursor::temporary(registryDefinition()));
    const QString key = name.toUpper();
    if (const auto known = cursors_.find(key); known != cursors_.end())
        return known->second;
    registry_->append(registry_->blank()
                          .set("zanoreni", depth)
                          .set("XMLId", int(registry_->allRows().count()) + 1)
                          .set("nazev", key)
                          .set("pocet", 0));
    Mapped made{Cursor::temporary(mappedDefinition(key)), {}};
    for (const QString& link : kLinkColumns)
        made.columns.emplace_back(link, link.toUpper());
    return cursors_.emplace(key, std::move(made)).first->second;
}

int xml::registryId(const QString& name) const
{
    const std::optional<Record> row =
        registry_ ? registry_->allRows().matching("nazev", name.toUpper()).first() : std::nullopt;
    return row ? row->get<int>("XMLId") : 0;
}

int xml::appendRow(Mapped& table, int parentRow, int parentCursor, const QString& parentName)
{
    Cursor& registry = *registry_;
    registry.locate(registry.allRows().matching("nazev", table.cursor.definition().name));
    const int id = registry.get<int>("pocet");
    table.cursor.append(table.cursor.blank()
                            .set("XMLId", id)
                            .set("XMLHlava", parentRow)
                            .set("XMLTableId", parentCursor)
                            .set("XMLTable", parentName.toUpper()));
    registry.set("pocet", id + 1);
    table.row = id;
    return id;
}

void xml::rebuild(Mapped& table, const TableDef& definition)
{
    Cursor changed = Cursor::temporary(definition);
    for (const Record& row : table.cursor.allRows())
        changed.append(row);
    changed.locate(changed.allRows().matching("XMLId", table.row));
    table.cursor = std::move(changed);
}

QString xml::columnFor(Mapped& table, const QString& nodeName)
{
    for (const auto& [column, node] : table.columns) {
        if (node == nodeName)
            return column;
    }
    const QString column = freeColumnName(nodeName, table.cursor.definition());
    TableDef definition = table.cursor.definition();
    definition.fields.append(FieldDef{.name = column, .type = FieldType::Character, .width = kNarrow});
    rebuild(table, definition);
    table.columns.emplace_back(column, nodeName);
    return column;
}

void xml::dejtablevloz(const QString& cursorName, const QString& nodeName, const QString& value, int depth, bool newRow,
                       int parentRow, int parentCursor, const QString& parentName)
{
    const QString name = nodeName.toUpper();
    // Stored text keeps to the application's code page.
    const QString stored = toRepertoire(value.trimmed());
    Mapped& table = mapped(cursorName, depth);
    if (newRow)
        appendRow(table, parentRow, parentCursor, parentName);
    const QString column = columnFor(table, name);
    const FieldDef& field = table.cursor.definition().field(column);
    if (field.type != FieldType::Memo && (stored.size() > kWide || (stored.size() > kNarrow && field.width < kWide))) {
        TableDef definition = table.cursor.definition();
        FieldDef& widened = definition.fields[definition.positionOf(column)];
        if (stored.size() > kWide)
            widened = FieldDef{.name = column, .type = FieldType::Memo};
        else
            widened.width = kWide;
        rebuild(table, definition);
    }
    if (table.cursor.eof() || table.cursor.get<int>("XMLId") != table.row)
        table.cursor.locate(table.cursor.allRows().matching("XMLId", table.row));
    table.cursor.set(column, stored);
}

const Cursor* xml::cursor(const QString& name) const
{
    if (equalsNoCase(name, "XMLTables"))
        return registry_ ? &*registry_ : nullptr;
    const auto known = cursors_.find(name.toUpper());
    return known == cursors_.end() ? nullptr : &known->second.cursor;
}

void xml::zruskurzory()
{
    cursors_.clear();
    registry_.reset();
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
