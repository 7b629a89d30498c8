#pragma once

#include "support/server/loopback_server.h"

#include <QByteArrayList>

#include <mutex>
#include <vector>

namespace zepir {

/// A mail server that keeps what it is given. It refuses every recipient whose address holds "nikdo".
class SmtpServer {
public:
    enum class Security { Plain, StartTls, Tls };
    static constexpr char kChallenge[] = "<1@test>";

    struct Delivery {
        bool secured = false;
        QByteArray login; ///< "user:password"; by CRAM-MD5 the answer to `kChallenge`
        QByteArray sender;
        QByteArrayList recipients;
        QByteArray message;

        /// The decoded body of the part whose headers hold `header`.
        QByteArray part(const QByteArray& header) const;
    };

    /// Its certificate is trusted only after trust().
    explicit SmtpServer(Security security = Security::StartTls);

    int port() const { return server_.port(); }
    void trust() const { server_.trust(); }
    std::vector<Delivery> deliveries() const;
    /// How many times a client began to log in, whether it then sent a mail or not.
    int logins() const;

private:
    void serve(Peer& peer);
    void receive(Peer& peer, Delivery delivery);

    const Security security_;
    mutable std::mutex mutex_;
    std::vector<Delivery> deliveries_;
    int logins_ = 0;
    LoopbackServer server_;
};

} // namespace zepir
