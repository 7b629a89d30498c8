#include "platform/net/curl_transfer.h"

#include "platform/os/installation.h"
#include "platform/os/shared_library.h"

namespace zepir {
namespace {

constexpr InstallationKey<QString> kCaFile{"network/caFile"};

CURL* newHandle()
{
    const CurlFunctions& curl = curlFunctions();
    static const bool ready = curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURL* handle = ready ? curl.easy_init() : nullptr;
    if (!handle)
        throw Failure(0, "Nelze použít síťovou knihovnu.");
    return handle;
}

QString reasonOf(CURLcode code)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "Adresa nebo odpověď serveru má nepovolený tvar";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Proxy server nebyl nalezen";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Server nebyl nalezen";
    case CURLE_COULDNT_CONNECT:
        return "K serveru se nelze připojit";
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK:
        return "Server neodpověděl včas";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "Certifikát serveru není důvěryhodný";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
        return "Nepodařilo se navázat zabezpečené spojení";
    case CURLE_LOGIN_DENIED:
        return "Server odmítl přihlášení";
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
        return "Odpověď serveru není úplná";
    case CURLE_TOO_MANY_REDIRECTS:
        return "Server požadavek stále přesměrovává";
    default:
        return "Přenos dat se nezdařil";
    }
}

} // namespace

const CurlFunctions& curlFunctions()
{
    return functionsOf<CurlFunctions>("libcurl.so.4", "přenosy po síti", [](const SharedLibrary& curl, auto& found) {
        curl.find(found.global_init, "curl_global_init", found.easy_init, "curl_easy_init", found.easy_setopt,
                  "curl_easy_setopt", found.easy_perform, "curl_easy_perform", found.easy_getinfo, "curl_easy_getinfo",
                  found.easy_cleanup, "curl_easy_cleanup", found.slist_append, "curl_slist_append",
                  found.slist_free_all, "curl_slist_free_all");
    });
}

CurlTransfer::CurlTransfer(const QString& url, const char* protocols, const NetConnection& connection)
    : handle_(newHandle(), curlFunctions().easy_cleanup), patience_(connection.patience),
      whileWaiting_(connection.whileWaiting)
{
    setText(CURLOPT_URL, url);
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_ERRORBUFFER, detail_);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    set(CURLOPT_CONNECTTIMEOUT_MS, long(connection.patience.count()));
    set(CURLOPT_TIMEOUT_MS, long(connection.limit.count()));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, watch);
    set(CURLOPT_XFERINFODATA, this);
    if (const QString authorities = installation(kCaFile); !authorities.isEmpty())
        setText(CURLOPT_CAINFO, authorities);
    useProxy(connection.proxy);
}

void CurlTransfer::setText(CURLoption option, const QString& text)
{
    set(option, text.toUtf8().constData());
}

void CurlTransfer::setList(CURLoption option, const QByteArrayList& items)
{
    curl_slist* list = nullptr;
    for (const QByteArray& item : items)
        list = curlFunctions().slist_append(list, item.constData());
    lists_.emplace_back(list, curlFunctions().slist_free_all);
    set(option, list);
}

Status CurlTransfer::perform()
{
    lastActivity_ = std::chrono::steady_clock::now();
    const CURLcode code = curlFunctions().easy_perform(handle());
    if (code == CURLE_OK)
        return {};
    const bool detailed = detail_[0] != '\0' && code != CURLE_ABORTED_BY_CALLBACK;
    return Error{code, reasonOf(code) + (detailed ? " (" + QString::fromUtf8(detail_) + ")" : QString()) + '.'};
}

int CurlTransfer::responseCode() const
{
    long code = 0;
    curlFunctions().easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    return int(code);
}

void CurlTransfer::useProxy(const Proxy& proxy)
{
    if (proxy.system)
        return;
    setText(CURLOPT_PROXY, proxy.host); // an empty one also overrides the environment
    if (proxy.host.isEmpty())
        return;
    set(CURLOPT_NOPROXY, "");
    set(CURLOPT_PROXYPORT, long(proxy.port));
    if (!proxy.user.isEmpty()) {
        set(CURLOPT_PROXYAUTH, CURLAUTH_ANY);
        setText(CURLOPT_PROXYUSERNAME, proxy.user);
        setText(CURLOPT_PROXYPASSWORD, proxy.password);
    }
}

// Real time, not the program's clock: a test that stops the clock must not wait for ever.
int CurlTransfer::watch(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (transfer.whileWaiting_)
        transfer.whileWaiting_();
    const auto now = std::chrono::steady_clock::now();
    if (received + sent != transfer.transferred_) {
        transfer.transferred_ = received + sent;
        transfer.lastActivity_ = now;
    }
    return now - transfer.lastActivity_ > transfer.patience_;
}

} // namespace zepir
