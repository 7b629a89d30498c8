#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace zepir {

/// Without a host and without `system` the connection is direct.
struct Proxy {
    bool system = false; ///< the one that the desktop names in `https_proxy` and its kin
    QString host = {};
    int port = 0;
    QString user = {};
    QString password = {};
};

/// How a server is reached, whatever the protocol.
struct NetConnection {
    Proxy proxy = {};
    /// The longest wait for the connection, and then for the server's next bytes.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
    /// The whole transfer, against a server that keeps dripping.
    std::chrono::milliseconds limit = std::chrono::minutes(10);
    /// Called now and then while the transfer waits, so that a waiting window can move; it must not take input.
    std::function<void()> whileWaiting = {};
};

/// Whether the name gives an address within the time.
bool hostResolves(const QString& host, std::chrono::milliseconds timeout);

/// The dotted text of the host's first IPv4 address; empty when it has none or the look-up takes longer.
QString firstIpv4Address(const QString& host, std::chrono::milliseconds timeout);
/// Whether a TCP connection to the address opens within the time. It is closed again at once.
bool tcpConnects(const QString& address, int port, std::chrono::milliseconds timeout);

} // namespace zepir
