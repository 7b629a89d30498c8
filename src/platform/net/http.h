#pragma once

#include "platform/core/error.h"
#include "platform/net/connection.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QString>

namespace zepir {

/// GET and HEAD follow redirects, but never from https to http.
struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    QByteArrayList headers = {}; ///< whole lines: "Content-Type: text/xml"
    QByteArray body = {};
    NetConnection connection = {};
    qint64 maxBytes = 512 << 20; ///< a longer answer is an error
    /// Whether a POST follows redirects too, again never from https to http.
    bool followRedirects = false;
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
