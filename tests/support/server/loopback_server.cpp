#include "support/server/loopback_server.h"

#include "support/os/desktop.h"

#include <arpa/inet.h>
#include <csignal>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zepir {

Peer::Peer(int socket, ssl_ctx_st* tls) : socket_(socket), tls_(tls) {}

Peer::~Peer()
{
    if (session_)
        SSL_shutdown(session_);
    SSL_free(session_);
    ::close(socket_);
}

bool Peer::startTls()
{
    session_ = SSL_new(tls_);
    SSL_set_fd(session_, socket_);
    return SSL_accept(session_) == 1;
}

QByteArray Peer::readLine()
{
    while (!pending_.contains('\n') && receive()) {
    }
    return read(pending_.indexOf('\n') + 1);
}

QByteArray Peer::read(qsizetype count)
{
    while (pending_.size() < count && receive()) {
    }
    const QByteArray bytes = pending_.left(count);
    pending_.remove(0, count);
    return bytes;
}

void Peer::write(const QByteArray& bytes)
{
    if (session_)
        SSL_write(session_, bytes.constData(), int(bytes.size()));
    else
        ::send(socket_, bytes.constData(), bytes.size(), 0);
}

void Peer::hang()
{
    while (receive()) {
    }
}

bool Peer::receive()
{
    char block[16384];
    const ssize_t size = session_ ? SSL_read(session_, block, sizeof block) : ::recv(socket_, block, sizeof block, 0);
    if (size > 0)
        pending_.append(block, size);
    return size > 0;
}

LoopbackServer::LoopbackServer(std::function<void(Peer&)> script) : script_(std::move(script))
{
    std::signal(SIGPIPE, SIG_IGN);
    makeCertificate();
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer()
{
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
    SSL_CTX_free(tls_);
}

void LoopbackServer::trust() const
{
    setInstallation("network/caFile", folder_ / "ca.pem");
}

void LoopbackServer::makeCertificate()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_sign(certificate, key, EVP_sha256());

    tls_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(tls_, certificate);
    SSL_CTX_use_PrivateKey(tls_, key);
    BIO* file = BIO_new_file(qPrintable(folder_ / "ca.pem"), "w");
    PEM_write_bio_X509(file, certificate);

    BIO_free(file);
    X509_EXTENSION_free(address);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

void LoopbackServer::serve()
{
    for (int socket; (socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        Peer peer(socket, tls_);
        script_(peer);
    }
}

} // namespace zepir
