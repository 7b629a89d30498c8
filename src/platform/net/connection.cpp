#include "platform/net/connection.h"

#include <future>
#include <netdb.h>
#include <thread>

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

} // namespace zepir
