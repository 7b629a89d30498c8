#include "practice/codelists/update/versions.h"

#include "practice/codelists/update/published_list.h"

#include <pugixml.hpp>

namespace zepir {
namespace {

constexpr int kVersionLength = 5;

void offer(OfferedVersions& offered, const QString& list, const QString& version)
{
    const QString best = offered.value(list, kNoVersion);
    offered[list] = leadingNumber(version) > leadingNumber(best) ? version : best;
}

bool isFileOf(const QString& list, const QString& fileName)
{
    const auto names = [&](const QString& name) { return fileName.contains(name + u'.', Qt::CaseInsensitive); };
    return names(list) && !(list == "LEKY" && names("AMBULEKY"));
}

QString childText(pugi::xml_node entry, QLatin1String name)
{
    const auto isNamed = [&](pugi::xml_node child) {
        return name.compare(QLatin1String(child.name()), Qt::CaseInsensitive) == 0;
    };
    return QString::fromUtf8(entry.find_child(isNamed).text().get()).trimmed();
}

} // namespace

int leadingNumber(QStringView text)
{
    text = text.trimmed();
    const auto end = std::ranges::find_if_not(text, [](QChar c) { return c.isDigit(); });
    return text.first(end - text.begin()).toInt();
}

Result<OfferedVersions> zjistiver(const QStringList& fileNames, const std::vector<PublishedList>& lists)
{
    if (fileNames.isEmpty())
        return Error{0, "Zadaný adresář je prázdný!"};
    OfferedVersions offered;
    for (const QString& file : fileNames) {
        const QString version = file.section(u'.', 1).left(kVersionLength).remove(u' ');
        for (const PublishedList& list : lists) {
            if (isFileOf(list.name, file) && version <= "99999")
                offer(offered, list.name, version);
        }
    }
    if (offered.isEmpty())
        return Error{0, "V zadaném adresáři není žádný použitelný číselník!"};
    return offered;
}

std::optional<std::vector<WebListEntry>> dej_zib_ciselniky(const QByteArray& xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), size_t(xml.size())))
        return std::nullopt;
    std::vector<WebListEntry> entries;
    for (const pugi::xpath_node& found : document.document_element().select_nodes(".//zib_ciselniky[*]")) {
        const auto text = [&](const char* name) { return childText(found.node(), QLatin1String(name)); };
        entries.push_back({text("nazev"), leadingNumber(text("verze")), text("typ")});
    }
    return entries;
}

Result<OfferedVersions> zjistiweb(const std::vector<WebListEntry>& entries, const QString& edition,
                                  const std::vector<PublishedList>& lists)
{
    if (std::ranges::count(entries, edition, &WebListEntry::typ) == 0)
        return Error{0, "Seznam použitelných číselníků je prázdný!"};
    OfferedVersions offered;
    for (const WebListEntry& entry : entries) {
        if (entry.typ == edition && std::ranges::count(lists, entry.nazev, &PublishedList::name) > 0)
            offer(offered, entry.nazev, QString::number(entry.verze));
    }
    if (offered.isEmpty())
        return Error{0, "Na webu není žádný použitelný číselník!"};
    return offered;
}

} // namespace zepir
