#include "support/server/ftp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zepir {
namespace {

/// A listener for one passive data connection.
struct DataPort {
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;

    DataPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener, generic, size) == 0 && ::listen(listener, 1) == 0 &&
            ::getsockname(listener, generic, &size) == 0)
            port = ntohs(address.sin_port);
    }
    ~DataPort() { ::close(listener); }

    QByteArray receiveAll() const
    {
        const int socket = ::accept(listener, nullptr, nullptr);
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t got; (got = ::read(socket, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, qsizetype(got));
        ::close(socket);
        return bytes;
    }
};

QString joined(const QString& folder, const QString& name)
{
    return name.startsWith('/') ? name : (folder == "/" ? "/" : folder + '/') + name;
}

} // namespace

FtpServer::FtpServer() : server_([this](Peer& peer) { serve(peer); }) {}

QSet<QString> FtpServer::folders() const
{
    const std::lock_guard lock(mutex_);
    return folders_;
}

QMap<QString, QByteArray> FtpServer::files() const
{
    const std::lock_guard lock(mutex_);
    return files_;
}

QByteArrayList FtpServer::commands() const
{
    const std::lock_guard lock(mutex_);
    return commands_;
}

void FtpServer::serve(Peer& peer)
{
    QString folder = "/";
    std::unique_ptr<DataPort> data;
    peer.write("220 test\r\n");
    for (QByteArray line; !(line = peer.readLine()).isEmpty();) {
        const QByteArray command = line.trimmed();
        const QByteArray verb = command.split(' ').first().toUpper();
        const QString argument = QString::fromUtf8(command.mid(verb.size()).trimmed());
        std::unique_lock lock(mutex_);
        commands_ << command;
        if (verb == "USER") {
            peer.write("331 password\r\n");
        } else if (verb == "PASS") {
            peer.write("230 in\r\n");
        } else if (verb == "PWD") {
            peer.write("257 \"" + folder.toUtf8() + "\"\r\n");
        } else if (verb == "CWD") {
            const QString target = argument == "/" ? "/" : joined(folder, argument);
            if (folders_.contains(target)) {
                folder = target;
                peer.write("250 ok\r\n");
            } else {
                peer.write("550 missing\r\n");
            }
        } else if (verb == "MKD") {
            folders_.insert(joined(folder, argument));
            peer.write("257 made\r\n");
        } else if (verb == "TYPE") {
            peer.write("200 ok\r\n");
        } else if (verb == "EPSV") {
            data = std::make_unique<DataPort>();
            peer.write("229 passive (|||" + QByteArray::number(data->port) + "|)\r\n");
        } else if (verb == "STOR" && argument == "plny.csv") {
            peer.write("552 Disk je plny\r\n");
        } else if (verb == "STOR" && data) {
            peer.write("150 go\r\n");
            lock.unlock();
            const QByteArray bytes = data->receiveAll();
            lock.lock();
            files_[joined(folder, argument)] = bytes;
            data.reset();
            peer.write("226 stored\r\n");
        } else if (verb == "QUIT") {
            peer.write("221 bye\r\n");
            return;
        } else {
            peer.write("502 not here\r\n");
        }
    }
}

} // namespace zepir
