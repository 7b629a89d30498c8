#pragma once

#include "support/server/loopback_server.h"

#include <QByteArrayList>
#include <QMap>

#include <mutex>
#include <vector>

namespace zepir {

/// A web server with canned answers; a path without one gets 404.
class HttpServer {
public:
    enum class Security { Plain, Tls, UntrustedTls };

    struct Request {
        QByteArray method;
        QByteArray target;                    ///< path and query
        QMap<QByteArray, QByteArray> headers; ///< by name in small letters
        QByteArray body;
    };

    explicit HttpServer(Security security = Security::Tls);

    /// For `setInstallation("hosts/...", server.host())`.
    QString host() const { return server_.host(); }
    int port() const { return server_.port(); }
    QString url(const QString& path) const;

    void answer(const QByteArray& path, const QByteArray& body, int status = 200, const QByteArrayList& headers = {});
    /// For a server that hangs or lies.
    void answerWith(const QByteArray& path, std::function<void(Peer&)> script);
    std::vector<Request> requests() const;

private:
    void serve(Peer& peer);

    const Security security_;
    mutable std::mutex mutex_;
    QMap<QByteArray, std::function<void(Peer&)>> answers_;
    std::vector<Request> requests_;
    LoopbackServer server_;
};

} // namespace zepir
