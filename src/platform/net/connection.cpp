#include "platform/net/connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <future>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zepir {

bool hostResolves(const QString& host, std::chrono::milliseconds timeout)
{
    // The resolver has no time limit of its own, so a slow look-up is left to finish alone.
    std::packaged_task<bool()> lookUp([name = host.toStdString()] {
        addrinfo* addresses = nullptr;
        if (::getaddrinfo(name.c_str(), nullptr, nullptr, &addresses) != 0)
            return false;
        ::freeaddrinfo(addresses);
        return true;
    });
    auto answer = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return answer.wait_for(timeout) == std::future_status::ready && answer.get();
}

QString firstIpv4Address(const QString& host, std::chrono::milliseconds timeout)
{
    if (host.isEmpty())
        return {};
    // As above, a slow look-up is left to finish alone.
    std::packaged_task<QString()> lookUp([name = host.toStdString()] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* addresses = nullptr;
        if (::getaddrinfo(name.c_str(), nullptr, &hints, &addresses) != 0)
            return QString();
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(addresses->ai_addr)->sin_addr, text, sizeof text);
        ::freeaddrinfo(addresses);
        return QString::fromLatin1(text);
    });
    auto answer = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return answer.wait_for(timeout) == std::future_status::ready ? answer.get() : QString();
}

bool tcpConnects(const QString& address, int port, std::chrono::milliseconds timeout)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(uint16_t(port));
    if (::inet_pton(AF_INET, address.toLatin1().constData(), &target.sin_addr) != 1)
        return false;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{socket, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&waiting, 1, int(timeout.count())) == 1 &&
                    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(socket);
    return connected;
}

} // namespace zepir
