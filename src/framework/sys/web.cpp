#include "framework/sys/web.h"

#include "framework/context/aplikace.h"
#include "framework/context/dlgcommnews.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/sys/passwords.h"
#include "framework/sys/updates.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/os/temp.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace zepir {
namespace {

using namespace std::chrono_literals;

constexpr InstallationKey<QString> kPrivacyHost{"hosts/privacy"};
constexpr InstallationKey<QString> kMapHost{"hosts/map"};
constexpr InstallationKey<QStringList> kProbeHosts{"network/probeHosts"};
constexpr const char* kSeriousProblem = "Závažný problém!";

struct Page {
    const char* code;
    const char* commonPath;
    const char* productPath = nullptr; ///< none: the page is the same for every product
    InstallationKey<QString> host = kMakersHost;
};

constexpr Page kPages[] = {
    {"ZIBGDPR", "/", nullptr, kPrivacyHost},
    {"ZIBSOFT", ""},
    {"ZIBPART", "/partneri/"},
    {"ZIBWEB", "/o-nas/", "/nexo-zepir/o-nas/"},
    {"ZIBSKOL", "/skoleni/", "/nexo-zepir/skoleni/"},
    {"ZIBFAQ", "/podpora/", "/nexo-zepir/faq/"},
    {"ZIBCENY", "/cenik/", "/nexo-zepir/cenik/"},
    {"ZIBDOWN", "/ke-stazeni/", "/nexo-zepir/ke-stazeni/"},
};

void openOnHost(InstallationKey<QString> host, const QString& path)
{
    if (const Result<QString> url = installationUrl(host, path))
        (void)openWebAddress(*url);
    else
        msg::info(url.error().text);
}

void openPage(const Page& page)
{
    const int section = oApp.oMojeAplikace->iwebapl;
    if (!page.productPath || section == 1)
        openOnHost(page.host, page.commonPath);
    else if (section == 8 || section == 9)
        openOnHost(page.host, page.productPath);
}

Result<QByteArray> fetch(const QString& address, bool waitWindow)
{
    std::optional<dlgcommnews> waiting;
    if (waitWindow)
        waiting.emplace();
    // Packages of forms and tips: far smaller than this.
    return httpFetch({.url = address, .connection = configuredConnection(), .maxBytes = 64 << 20});
}

} // namespace

NetConnection configuredConnection()
{
    return {.proxy =
                Proxy{aplconfig.lZibMsieProxy(), aplconfig.cZibProxy().trimmed(), aplconfig.nZibProxyPort().toInt(),
                      aplconfig.cZibProxyUser().trimmed(), sys_decrypt_string(aplconfig.cZibProxyPwd().trimmed())},
            .whileWaiting = &dlgcommnews::tickShown};
}

void sys_goweb(const QString& codeOrAddress, const QString& suffix)
{
    if (codeOrAddress == "UPDATE")
        return showUpdatesOnRequest(!suffix.isEmpty());
    for (const Page& page : kPages) {
        if (codeOrAddress == page.code)
            return openPage(page);
    }
    const QString address = codeOrAddress.trimmed() + suffix;
    // People write their web address without a scheme.
    (void)openWebAddress(address.startsWith("www.", Qt::CaseInsensitive) ? "https://" + address : address);
}

void sys_go_mapa_url(const QString& firm, const QString& street, const QString& town)
{
    static const QRegularExpression postcodeAndDistrict("[0-9,+/-]");
    const QString term = joinFilled(
        {QString(firm).remove(','), QString(street).remove(','), QString(town).remove(postcodeAndDistrict)}, ",");
    openOnHost(kMapHost, "/?q=" + mapSearchTerm(term));
}

QString mapSearchTerm(const QString& term)
{
    // Blanks and commas as the map expects them, letters as they are. The characters that would end the question or
    // begin another one are encoded too, so that a firm named "A & B" is looked for whole.
    static const QString kBreaksTheQuery = "%&#+?=";
    QString encoded;
    for (const QChar character : term) {
        if (character == u' ')
            encoded += "%20";
        else if (character == u',')
            encoded += "%2C";
        else if (kBreaksTheQuery.contains(character) || character.unicode() < 0x20)
            encoded += QString::fromLatin1(QByteArray(1, char(character.unicode())).toPercentEncoding());
        else
            encoded += character;
    }
    return encoded;
}

bool sys_gobrowser(const QString& address)
{
    if (!isWebAddress(address))
        return false;
    if (!oApp.oSession || !forms().contains("frmwebview"))
        return openWebAddress(address).ok();
    oApp.oSession->spustoform("frmwebview", address.trimmed());
    return true;
}

QByteArray sys_download(const QString& address, const DownloadOptions& options)
{
    const Result<QByteArray> body = fetch(address, options.waitWindow);
    if (!body && options.reportFailure)
        msg::fatalchyba("Chyba při práci s objektem Chilkat.Http.\n" + body.error().text, kSeriousProblem);
    return body.valueOr({});
}

QString sys_wget(const QString& address)
{
    const QString name = fileNameOf(QUrl(address).path());
    const QString target = privateTempFolder() + baseNameOf(name) + uniqueName() + '.' + extensionOf(name);
    std::optional<dlgcommnews> waiting(std::in_place);
    // Straight to the file, so that a large one is never held in memory.
    const Result<QByteArray> body = httpFetch(
        {.url = address, .connection = configuredConnection(), .maxBytes = qint64(1) << 31, .saveTo = target});
    waiting.reset();
    if (body)
        return target;
    QFile::remove(target);
    const Status saved = body.error();
    msg::fatalchyba("Chyba při stahování souboru z Internetu.\n" + saved.error().text, kSeriousProblem);
    return {};
}

bool sys_isinternet()
{
    const Proxy proxy = configuredConnection().proxy;
    const QStringList hosts = installation(kProbeHosts).mid(0, 3);
    return proxy.system || !proxy.host.isEmpty() || hosts.isEmpty() ||
           std::ranges::any_of(hosts, [](const QString& host) { return hostResolves(host, 500ms); });
}

QString sys_get_etag(const QString& address)
{
    const auto response = httpSend({address.section('?', 0, 0), "HEAD"});
    return response && response->status == 200 ? QString::fromLatin1(response->headers.value("etag")).remove('"')
                                               : QString();
}

QString sys_get_url_encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace zepir
