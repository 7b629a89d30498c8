#include "support/server/http_server.h"

namespace zepir {

HttpServer::HttpServer(Security security) : security_(security), server_([this](Peer& peer) { serve(peer); })
{
    if (security == Security::Tls)
        server_.trust();
}

QString HttpServer::url(const QString& path) const
{
    return (security_ == Security::Plain ? "http://" : "https://") + host() + path;
}

void HttpServer::answer(const QByteArray& path, const QByteArray& body, int status, const QByteArrayList& headers)
{
    const QByteArrayList head = QByteArrayList{"HTTP/1.1 " + QByteArray::number(status) + " -", "Connection: close",
                                               "Content-Length: " + QByteArray::number(body.size())} +
                                headers;
    answerWith(path, [=](Peer& peer) { peer.write(head.join("\r\n") + "\r\n\r\n" + body); });
}

void HttpServer::answerWith(const QByteArray& path, std::function<void(Peer&)> script)
{
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(script);
}

std::vector<HttpServer::Request> HttpServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::serve(Peer& peer)
{
    if (security_ != Security::Plain && !peer.startTls())
        return;
    const QByteArrayList start = peer.readLine().split(' ');
    if (start.size() != 3)
        return;
    Request request{start[0], start[1]};
    for (QByteArray line; !(line = peer.readLine().trimmed()).isEmpty();)
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    request.body = peer.read(request.headers.value("content-length").toLongLong());

    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    const auto script = answers_.value(request.target.split('?').first());
    lock.unlock();
    if (script)
        script(peer);
    else
        peer.write("HTTP/1.1 404 -\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
}

} // namespace zepir
