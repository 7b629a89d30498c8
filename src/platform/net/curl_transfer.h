#pragma once

#include "platform/core/error.h"
#include "platform/net/connection.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <curl/curl.h>
#include <memory>
#include <vector>

namespace zepir {

/// What the transfers call of libcurl. The library is loaded at the first transfer: with the many libraries that it
/// brings, loading it at the start of the program would delay every start.
struct CurlFunctions {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

/// Throws Failure where the library cannot be loaded.
const CurlFunctions& curlFunctions();

/// One libcurl transfer with what every protocol of ours needs: verified certificates, time limits, the proxy and
/// Czech errors. The protocols (HTTP, SMTP, FTP) set their own options on it.
class CurlTransfer {
public:
    /// `protocols` lists the schemes that the address may have: "http,https".
    CurlTransfer(const QString& url, const char* protocols, const NetConnection& connection);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    template <class T>
    void set(CURLoption option, T value)
    {
        curlFunctions().easy_setopt(handle(), option, value);
    }
    void setText(CURLoption option, const QString& text);
    /// For headers and recipients; the list lives as long as the transfer.
    void setList(CURLoption option, const QByteArrayList& items);

    /// Blocks until the end. The error's number is libcurl's code.
    Status perform();
    /// The last HTTP, SMTP or FTP status.
    int responseCode() const;
    CURL* handle() const { return handle_.get(); }

private:
    void useProxy(const Proxy& proxy);
    static int watch(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> lists_;
    char detail_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
    std::chrono::milliseconds patience_;
    std::function<void()> whileWaiting_;
    std::chrono::steady_clock::time_point lastActivity_;
    curl_off_t transferred_ = 0;
};

} // namespace zepir
