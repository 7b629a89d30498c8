#pragma once

#include "support/base/temp_folder.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

struct ssl_st;
struct ssl_ctx_st;

namespace zepir {

/// One accepted connection, as the server's script sees it.
class Peer {
public:
    Peer(int socket, ssl_ctx_st* tls);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool startTls();
    /// With its line end; empty once the client has gone.
    QByteArray readLine();
    QByteArray read(qsizetype count);
    void write(const QByteArray& bytes);
    /// Says nothing until the client gives up.
    void hang();

private:
    bool receive();

    int socket_;
    ssl_ctx_st* tls_;
    ssl_st* session_ = nullptr;
    QByteArray pending_;
};

/// A server on 127.0.0.1 that runs a script, on a thread of its own, for one connection after another.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(Peer&)> script);
    ~LoopbackServer();

    int port() const { return port_; }
    QString host() const { return QString("127.0.0.1:%1").arg(port_); }
    /// Makes the program trust this server's self-signed certificate.
    void trust() const;

private:
    void makeCertificate();
    void serve();

    std::function<void(Peer&)> script_;
    TempFolder folder_;
    ssl_ctx_st* tls_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

} // namespace zepir
