#pragma once

#include "support/server/loopback_server.h"

#include <QByteArrayList>
#include <QMap>
#include <QSet>

#include <mutex>

namespace zepir {

/// A plain FTP server that keeps its folders and files in memory and refuses TLS, and a file named plny.csv.
class FtpServer {
public:
    FtpServer();

    int port() const { return server_.port(); }
    /// "/export/daily"
    QSet<QString> folders() const;
    /// By full path.
    QMap<QString, QByteArray> files() const;
    /// Every command, as received.
    QByteArrayList commands() const;

private:
    void serve(Peer& peer);

    mutable std::mutex mutex_;
    QSet<QString> folders_{"/"};
    QMap<QString, QByteArray> files_;
    QByteArrayList commands_;
    LoopbackServer server_;
};

} // namespace zepir
