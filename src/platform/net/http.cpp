#include "platform/net/http.h"

#include "platform/net/curl_transfer.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace zepir {
namespace {

constexpr int kMaxRedirects = 10;

struct Receiver {
    qint64 maxBytes;
    QFile* file = nullptr;
    HttpResponse response = {};
    qint64 received = 0;
    bool tooLong = false;
    bool unwritten = false;

    static size_t body(char* data, size_t, size_t size, void* state)
    {
        auto& self = *static_cast<Receiver*>(state);
        self.tooLong = self.received + qint64(size) > self.maxBytes;
        if (self.tooLong)
            return 0;
        self.received += qint64(size);
        if (!self.file) {
            self.response.body.append(data, qsizetype(size));
            return size;
        }
        self.unwritten = self.file->write(data, qint64(size)) != qint64(size);
        return self.unwritten ? 0 : size;
    }

    static size_t header(char* data, size_t, size_t size, void* state)
    {
        auto& headers = static_cast<Receiver*>(state)->response.headers;
        const QByteArray line(data, qsizetype(size));
        if (line.startsWith("HTTP/"))
            headers.clear(); // those of the proxy
        else if (const qsizetype colon = line.indexOf(':'); colon > 0)
            headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
        return size;
    }
};

bool hasLineBreak(const QByteArray& header)
{
    return header.contains('\r') || header.contains('\n');
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& one, const QUrl& other)
{
    return one.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0 &&
           one.host().compare(other.host(), Qt::CaseInsensitive) == 0 &&
           one.port(one.scheme() == "https" ? 443 : 80) == other.port(other.scheme() == "https" ? 443 : 80);
}

Error notAllowed()
{
    return Error{CURLE_UNSUPPORTED_PROTOCOL, "Adresa nebo odpověď serveru má nepovolený tvar."};
}

Result<HttpResponse> sendOnce(const HttpRequest& request, QFile* file)
{
    Receiver receiver{request.maxBytes, file};
    if (file && (!file->resize(0) || !file->seek(0)))
        return Error{0, "Nemohu zapsat soubor " + file->fileName() + '.'};
    CurlTransfer transfer(request.url, "http,https", request.connection);
    if (request.method == "GET" || request.method == "HEAD") {
        transfer.set(CURLOPT_NOBODY, long(request.method == "HEAD"));
    } else {
        transfer.set(CURLOPT_CUSTOMREQUEST, request.method.constData());
        transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        transfer.set(CURLOPT_POSTFIELDS, request.body.constData());
    }
    transfer.setList(CURLOPT_HTTPHEADER, request.headers + QByteArrayList{"Expect:"});
    transfer.set(CURLOPT_WRITEFUNCTION, Receiver::body);
    transfer.set(CURLOPT_WRITEDATA, &receiver);
    transfer.set(CURLOPT_HEADERFUNCTION, Receiver::header);
    transfer.set(CURLOPT_HEADERDATA, &receiver);
    if (const Status done = transfer.perform(); !done) {
        if (receiver.unwritten)
            return Error{0, "Nemohu zapsat soubor " + file->fileName() + '.'};
        return receiver.tooLong ? Error{done.error().number, "Odpověď serveru je příliš dlouhá."} : done.error();
    }
    receiver.response.status = transfer.responseCode();
    return std::move(receiver.response);
}

/// The request that a redirect asks for, or an error where it may not be followed. On another server nothing of the
/// caller's goes along: neither its headers, which may hold a token, nor its body; a request with a body goes there
/// as a plain GET, as after a 303.
Result<HttpRequest> redirected(const HttpRequest& request, int status, const QByteArray& location)
{
    const QUrl from(request.url);
    const QUrl to = from.resolved(QUrl::fromEncoded(location));
    const QString scheme = to.scheme().toLower();
    if (!to.isValid() || (scheme != "https" && (scheme != "http" || from.scheme().toLower() == "https")))
        return notAllowed();
    HttpRequest next = request;
    next.url = to.toString(QUrl::FullyEncoded);
    const bool keepsBody = request.method != "GET" && request.method != "HEAD";
    if (!sameOrigin(from, to)) {
        // 307 and 308 ask for the same request again, which would carry the body to the other server.
        if (keepsBody && (status == 307 || status == 308))
            return Error{0, "Server přesměroval požadavek na jiný server."};
        next.headers.clear();
        if (keepsBody)
            next = HttpRequest{.url = next.url, .connection = request.connection, .maxBytes = request.maxBytes};
    }
    return next;
}

} // namespace

Result<HttpResponse> httpSend(const HttpRequest& request)
{
    if (std::ranges::any_of(request.headers, hasLineBreak))
        return Error{0, "Hlavička požadavku obsahuje nepovolený znak."};
    std::optional<QFile> file;
    if (!request.saveTo.isEmpty()) {
        file.emplace(request.saveTo);
        if (!file->open(QIODevice::ReadWrite))
            return Error{0, "Nemohu založit soubor " + request.saveTo + '.'};
    }
    HttpRequest current = request;
    const bool follows = request.method == "GET" || request.method == "HEAD" || request.followRedirects;
    for (int hops = 0;; ++hops) {
        Result<HttpResponse> response = sendOnce(current, file ? &*file : nullptr);
        if (!response || !follows || !isRedirect(response->status) || !response->headers.contains("location"))
            return response;
        if (hops == kMaxRedirects)
            return Error{CURLE_TOO_MANY_REDIRECTS, "Server požadavek stále přesměrovává."};
        Result<HttpRequest> next = redirected(current, response->status, response->headers.value("location"));
        if (!next)
            return next.error();
        current = std::move(*next);
    }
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
