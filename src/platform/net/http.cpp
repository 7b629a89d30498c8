#include "platform/net/http.h"

#include "platform/net/curl_transfer.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr long kMaxRedirects = 10;

struct Receiver {
    qint64 maxBytes;
    HttpResponse response = {};
    bool tooLong = false;

    static size_t body(char* data, size_t, size_t size, void* state)
    {
        auto& self = *static_cast<Receiver*>(state);
        self.tooLong = self.response.body.size() + qint64(size) > self.maxBytes;
        if (self.tooLong)
            return 0;
        self.response.body.append(data, qsizetype(size));
        return size;
    }

    static size_t header(char* data, size_t, size_t size, void* state)
    {
        auto& headers = static_cast<Receiver*>(state)->response.headers;
        const QByteArray line(data, qsizetype(size));
        if (line.startsWith("HTTP/"))
            headers.clear(); // those of a redirect or of the proxy
        else if (const qsizetype colon = line.indexOf(':'); colon > 0)
            headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
        return size;
    }
};

void followRedirects(CurlTransfer& transfer, const HttpRequest& request)
{
    const bool secure = request.url.startsWith("https:", Qt::CaseInsensitive);
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, kMaxRedirects);
    transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
}

void setMethod(CurlTransfer& transfer, const HttpRequest& request)
{
    if (request.method == "GET" || request.method == "HEAD") {
        transfer.set(CURLOPT_NOBODY, long(request.method == "HEAD"));
        followRedirects(transfer, request);
        return;
    }
    if (request.followRedirects) {
        followRedirects(transfer, request);
        transfer.set(CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
    }
    transfer.set(CURLOPT_CUSTOMREQUEST, request.method.constData());
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    transfer.set(CURLOPT_POSTFIELDS, request.body.constData());
}

bool hasLineBreak(const QByteArray& header)
{
    return header.contains('\r') || header.contains('\n');
}

} // namespace

Result<HttpResponse> httpSend(const HttpRequest& request)
{
    if (std::ranges::any_of(request.headers, hasLineBreak))
        return Error{0, "Hlavička požadavku obsahuje nepovolený znak."};
    Receiver receiver{request.maxBytes};
    CurlTransfer transfer(request.url, "http,https", request.connection);
    setMethod(transfer, request);
    transfer.setList(CURLOPT_HTTPHEADER, request.headers + QByteArrayList{"Expect:"});
    transfer.set(CURLOPT_WRITEFUNCTION, Receiver::body);
    transfer.set(CURLOPT_WRITEDATA, &receiver);
    transfer.set(CURLOPT_HEADERFUNCTION, Receiver::header);
    transfer.set(CURLOPT_HEADERDATA, &receiver);
    if (const Status done = transfer.perform(); !done)
        return receiver.tooLong ? Error{done.error().number, "Odpověď serveru je příliš dlouhá."} : done.error();
    receiver.response.status = transfer.responseCode();
    return std::move(receiver.response);
}

Result<QByteArray> httpFetch(const HttpRequest& request)
{
    const auto response = httpSend(request);
    if (!response)
        return response.error();
    if (!response->ok())
        return Error{response->status, QString("Server odpověděl chybou %1.").arg(response->status)};
    return response->body;
}

} // namespace zepir
