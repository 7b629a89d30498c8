#include "framework/sys/updates.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/sys/text.h"
#include "framework/sys/web.h"
#include "platform/core/codepage.h"
#include "platform/net/http.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"

#include <QStringDecoder>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace zepir {
namespace {

using namespace std::chrono_literals;

constexpr InstallationKey<QString> kNewsHost{"hosts/news"};
constexpr int kMessageMs = 3000;

QByteArray asUtf8(const QByteArray& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    return (utf8.hasError() ? decode(text) : decoded).toUtf8();
}

Release releaseOf(const pugi::xml_node& element)
{
    QMap<QString, QString> values;
    for (const pugi::xml_node& child : element.children())
        values[QString(child.name()).toLower()] = QString(child.text().get()).trimmed();
    return {
        .id = leadingNumber(values["id"]).toInt(),
        .produkt = values["produkt"].left(64),
        .datum = sys_dej_datum(values["datum"]),
        .verze = values["verze"].left(16),
        .anotace = values["anotace"].left(64),
        .popis = values["popis"],
        // An address cut short would open another page, so the addresses keep their length.
        .url_prod = values["url_prod"],
        .url_down = values["url_down"],
        .email = values["email"].left(64),
    };
}

Result<QByteArray> downloaded(const QString& url)
{
    const QString file = sys_wget(url);
    if (file.isEmpty())
        return Error{kListNotDownloaded, "Nepodařilo se připojení na Internet."};
    const QByteArray bytes = readFile(file).valueOr({});
    (void)eraseFile(file);
    return bytes;
}

QString textOf(const nlohmann::json& item, const char* member)
{
    return item.contains(member) && item[member].is_string() ? QString::fromStdString(item[member]).trimmed()
                                                             : QString();
}

QString updatesText(size_t count)
{
    if (count == 1)
        return "aktualizaci programu.";
    return count <= 4 ? QString("další %1 aktualizace programu.").arg(count) : "mnoho dalších aktualizací programu.";
}

Result<bool> showUpdates(bool confirmCurrent)
{
    const zib2000& product = *oApp.oMojeAplikace;
    const auto url = installationUrl(
        kNewsHost, "/api/news/updates?productCode=" + sys_get_url_encode(product.cNazevProduktu) + "&version=0.0.0");
    ZEPIR_TRY(url);
    const auto news = sys_get_json_versions(product.cVerzeProduktu, *url);
    ZEPIR_TRY(news);
    if (!news->empty()) {
        msg::info("Používáte neaktuální verzi tohoto programu.\rVýrobce vydal " + updatesText(news->size()),
                  "Existuje nová verze programu", kMessageMs, msg::Picture::Exclamation);
        sys_gobrowser(news->front().externalurl);
    } else if (confirmCurrent) {
        msg::info("Vše je v pořádku. Používáte aktuální verzi tohoto programu.", "Informace o verzi programu",
                  kMessageMs, "OKAY");
    }
    return !news->empty();
}

} // namespace

Result<std::vector<Release>> sys_dej_zibprodukty()
{
    const auto folder = installationUrl(kMakersHost, "/download/xml/");
    ZEPIR_TRY(folder);
    const auto list = downloaded(*folder + "zibprodukty.xml");
    ZEPIR_TRY(list);
    ZEPIR_TRY(downloaded(*folder + "zibprodukty_schema.XSD"));
    return sys_dej_zibprods(*list);
}

Result<std::vector<Release>> sys_dej_zibprods(const QByteArray& xml)
{
    const QByteArray text = asUtf8(xml);
    pugi::xml_document document;
    if (!document.load_buffer(text.constData(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return Error{kListNotReadable, "Nepodařilo se zpracovat odpověď z Internetu."};
    std::vector<Release> releases;
    for (const pugi::xpath_node& found : document.document_element().select_nodes(".//zibprodukty[node()]"))
        releases.push_back(releaseOf(found.node()));
    std::ranges::stable_sort(releases, {}, &Release::datum);
    return releases;
}

Result<std::vector<UpdateNews>> sys_get_json_versions(const QString& version, const QString& url)
{
    if (!sys_isinternet())
        return Error{0, "Nepodařilo se připojení na Internet."};
    // The check runs while a practice starts, so it must not keep the user for long.
    const auto body = httpFetch({.url = url, .connection = {.patience = 5s, .limit = 15s}, .maxBytes = 8 << 20});
    ZEPIR_TRY(body);
    return newerVersionsIn(*body, version);
}

Result<std::vector<UpdateNews>> newerVersionsIn(const QByteArray& answer, const QString& version)
{
    const auto reply = nlohmann::json::parse(answer.toStdString(), nullptr, false);
    if (!reply.contains("success") || reply["success"] != true || !reply.contains("data") || !reply["data"].is_array())
        return Error{0, "Nepodařilo se zpracovat odpověď z Internetu."};

    std::vector<UpdateNews> newer;
    for (const nlohmann::json& item : reply["data"]) {
        const UpdateNews news{get_str_ver(textOf(item, "productVersion")), textOf(item, "externalUrl")};
        const QString published = textOf(item, "publishedAt");
        if (news.verze > get_str_ver(version) && !news.externalurl.isEmpty() && !published.isEmpty() &&
            !sys_dej_datcas(published).isNull())
            newer.push_back(news);
    }
    std::ranges::stable_sort(newer, {}, &UpdateNews::verze);
    return newer;
}

bool sys_show_updates(bool confirmCurrent)
{
    return showUpdates(confirmCurrent).valueOr(false);
}

void showUpdatesOnRequest(bool confirmCurrent)
{
    if (const Result<bool> shown = showUpdates(confirmCurrent); !shown)
        msg::info(shown.error().text, "Informace o verzi programu");
}

} // namespace zepir
