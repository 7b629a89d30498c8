#include "support/server/smtp_server.h"

namespace zepir {
namespace {

QByteArray addressIn(const QByteArray& command)
{
    return command.first(command.indexOf('>')).sliced(command.indexOf('<') + 1);
}

QByteArray loginBy(const QByteArray& method, Peer& peer)
{
    const auto ask = [&peer](const QByteArray& challenge) {
        peer.write("334 " + challenge.toBase64() + "\r\n");
        return QByteArray::fromBase64(peer.readLine());
    };
    if (method == "PLAIN")
        return ask({}).mid(1).replace('\0', ':');
    if (method == "CRAM-MD5")
        return ask(SmtpServer::kChallenge);
    const QByteArray user = ask("Username:");
    return user + ':' + ask("Password:");
}

} // namespace

QByteArray SmtpServer::Delivery::part(const QByteArray& header) const
{
    const qsizetype at = message.indexOf(header);
    const QByteArray rest = at < 0 ? QByteArray() : message.mid(message.indexOf("\r\n\r\n", at));
    return QByteArray::fromBase64(rest.contains("--") ? rest.first(rest.indexOf("--")) : rest);
}

SmtpServer::SmtpServer(Security security) : security_(security), server_([this](Peer& peer) { serve(peer); }) {}

std::vector<SmtpServer::Delivery> SmtpServer::deliveries() const
{
    const std::lock_guard lock(mutex_);
    return deliveries_;
}

int SmtpServer::logins() const
{
    const std::lock_guard lock(mutex_);
    return logins_;
}

void SmtpServer::serve(Peer& peer)
{
    Delivery delivery{.secured = security_ == Security::Tls};
    if (delivery.secured && !peer.startTls())
        return;
    peer.write("220 test\r\n");
    for (QByteArray line; !(line = peer.readLine()).isEmpty();) {
        if (line.startsWith("EHLO")) {
            peer.write(security_ == Security::StartTls && !delivery.secured
                           ? "250-test\r\n250 STARTTLS\r\n"
                           : "250-test\r\n250 AUTH PLAIN LOGIN CRAM-MD5\r\n");
        } else if (line.startsWith("STARTTLS")) {
            peer.write("220 go on\r\n");
            if (!(delivery.secured = peer.startTls()))
                return;
        } else if (line.startsWith("AUTH ")) {
            {
                const std::lock_guard lock(mutex_);
                ++logins_;
            }
            delivery.login = loginBy(line.sliced(5).trimmed(), peer);
            peer.write("235 welcome\r\n");
        } else if (line.startsWith("MAIL")) {
            delivery.sender = addressIn(line);
            peer.write("250 ok\r\n");
        } else if (line.startsWith("RCPT")) {
            delivery.recipients << addressIn(line);
            peer.write(line.contains("nikdo") ? "550 no such user\r\n" : "250 ok\r\n");
        } else if (line.startsWith("DATA")) {
            receive(peer, delivery);
        } else {
            return peer.write("221 bye\r\n");
        }
    }
}

void SmtpServer::receive(Peer& peer, Delivery delivery)
{
    peer.write("354 go on\r\n");
    for (QByteArray line; (line = peer.readLine()) != ".\r\n";) {
        if (line.isEmpty())
            return;
        delivery.message += line;
    }
    const std::lock_guard lock(mutex_);
    deliveries_.push_back(std::move(delivery));
    peer.write("250 taken\r\n");
}

} // namespace zepir
