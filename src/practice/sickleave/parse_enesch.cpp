#include "practice/sickleave/parse_enesch.h"

#include "platform/os/installation.h"
#include "tables/curneschop.h"

#include <pugixml.hpp>

namespace zepir {

namespace {

constexpr InstallationKey<QString> kSchemaAddress{"ikr/schemaAddress"};
constexpr char kReplyPath[] = "/nem/DZDPN20-V2";
constexpr char kTypesV2[] = "urn:cz:isvs:cssz:schemas:IkrMessageTypes:v2";
constexpr char kTypesV1[] = "urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1";

QString localName(const pugi::xml_node& node)
{
    const QString name = QString::fromUtf8(node.name());
    return name.mid(name.indexOf(u':') + 1);
}

/// The URI that the node's prefix stands for where it is.
QString uriOf(const pugi::xml_node& node)
{
    const QString name = QString::fromUtf8(node.name());
    const qsizetype colon = name.indexOf(u':');
    const QByteArray attribute = colon < 0 ? QByteArray("xmlns") : ("xmlns:" + name.left(colon)).toUtf8();
    for (pugi::xml_node at = node; at; at = at.parent())
        if (const pugi::xml_attribute declared = at.attribute(attribute.constData()))
            return QString::fromUtf8(declared.value());
    return {};
}

bool isReplyNamespace(const QString& uri)
{
    const QString address = installation(kSchemaAddress).trimmed();
    return address.isEmpty() ? uri.endsWith(kReplyPath) : uri == address + kReplyPath;
}

bool is(const pugi::xml_node& node, const char* name, const char* uri)
{
    return node.type() == pugi::node_element && localName(node) == name && uriOf(node) == uri;
}

pugi::xml_node child(const pugi::xml_node& parent, const char* name, const char* uri)
{
    for (const pugi::xml_node& node : parent.children())
        if (is(node, name, uri))
            return node;
    return {};
}

QString textOf(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

QDate dateOf(const pugi::xml_node& node)
{
    return node ? QDate::fromString(textOf(node).left(10), Qt::ISODate) : QDate();
}

void append(Cursor& cursor, const QString& kind, const pugi::xml_node& info)
{
    const pugi::xml_node employee = child(info, "Zamestnanec", kTypesV2);
    const pugi::xml_node employment = child(info, "Zamestnani", kTypesV2);
    RecordOf<CURNESCHOP> row(cursor.blank());
    row.set(CURNESCHOP::vznikuko, kind);
    row.set(CURNESCHOP::doklad, textOf(child(info, "CisloRozhodnuti", kTypesV2)).left(18));
    row.set(CURNESCHOP::jmeno, textOf(child(employee, "Jmeno", kTypesV1)).left(15));
    row.set(CURNESCHOP::prijmeni, textOf(child(employee, "Prijmeni", kTypesV1)).left(20));
    row.set(CURNESCHOP::rod_cis, textOf(child(employee, "RodneCislo", kTypesV1)).left(13));
    row.set(CURNESCHOP::druh_cin, textOf(child(employment, "KodDruhuCinnosti", kTypesV1)).left(1));
    row.set(CURNESCHOP::nemod, dateOf(child(info, "DatumNeschopenOd", kTypesV2)));
    if (kind == "U")
        row.set(CURNESCHOP::nemdo, dateOf(child(info, "DatumNeschopenDo", kTypesV2)));
    cursor.append(row);
}

} // namespace

ENeschReply Parse_ENesch(const QString& reply)
{
    pugi::xml_document document;
    const QByteArray bytes = reply.toUtf8();
    if (!document.load_buffer(bytes.constData(), std::size_t(bytes.size()),
                              pugi::parse_default | pugi::parse_ws_pcdata))
        return {.result = 3};
    ENeschReply read{.result = 0, .curNeschop = Cursor::temporary(CURNESCHOP::definition())};
    read.curNeschop->setAlias("curNeschop");
    const pugi::xml_node root = document.document_element();
    if (localName(root) != "DZDPNOdpoved" || !isReplyNamespace(uriOf(root)))
        return read;
    for (const char* kind : {"VznikDpnInfo", "UkonceniDpnInfo"})
        for (const pugi::xml_node& notification : root.children())
            if (localName(notification) == "Notifikace" && isReplyNamespace(uriOf(notification)))
                for (const pugi::xml_node& info : notification.children())
                    if (is(info, kind, kTypesV2))
                        append(*read.curNeschop, kind[0] == 'V' ? "V" : "U", info);
    read.curNeschop->first();
    return read;
}

} // namespace zepir
