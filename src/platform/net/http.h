#pragma once

#include "platform/core/error.h"
#include "platform/net/connection.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QString>

namespace zepir {

/// GET and HEAD follow redirects, but never from https to http; a redirect to another server takes none of the
/// caller's headers, and a request with a body goes there as a plain GET.
struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    QByteArrayList headers = {}; ///< whole lines: "Content-Type: text/xml"
    QByteArray body = {};
    NetConnection connection = {};
    /// A longer answer is an error. The default fits the answer of a service; a download sets its own.
    qint64 maxBytes = 8 << 20;
    /// Whether a POST follows redirects too, again never from https to http.
    bool followRedirects = false;
    /// Where the body goes, instead of into memory; the file is made anew.
    QString saveTo = {};
};

struct HttpResponse {
    int status = 0;
    QMap<QByteArray, QByteArray> headers; ///< by name in small letters
    QByteArray body;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Fails only when no whole answer came; the status is the caller's to judge.
Result<HttpResponse> httpSend(const HttpRequest& request);

/// The body of an answer with a 2xx status; any other is an error whose number is the status.
Result<QByteArray> httpFetch(const HttpRequest& request);

} // namespace zepir
