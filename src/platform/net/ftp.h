#pragma once

#include "platform/core/error.h"
#include "platform/net/connection.h"

#include <QStringList>

#include <memory>

namespace zepir {

class CurlTransfer;

struct FtpAccount {
    enum class Security { None, ExplicitTls, ImplicitTls };

    QString host;
    int port = 0; ///< 0: 21, or 990 for implicit TLS
    QString user;
    QString password;
    Security security = Security::None;
    bool passive = true;
};

/// One logged-in connection to an FTP server, kept for the operations that follow. A secured account never falls
/// back to plain, so its password goes through nothing else.
class FtpSession {
public:
    explicit FtpSession(FtpAccount account, NetConnection connection = {});
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    /// Connects and logs in. A failure's text ends with the server's own reply, where one came.
    Status connect();
    /// Goes into a folder below the current one.
    Status enter(const QString& folder);
    /// Makes a folder below the current one.
    Status make(const QString& folder);
    /// Stores a local file under `name` in the current folder.
    Status upload(const QString& file, const QString& name);
    /// The folders entered since the login, from its first one.
    const QStringList& folders() const { return folders_; }

private:
    QString urlOf(const QStringList& folders, const QString& file = {}) const;
    void prepare(const QString& url);
    Status run();
    static size_t keepReply(char* data, size_t, size_t size, void* session);

    FtpAccount account_;
    NetConnection connection_;
    std::unique_ptr<CurlTransfer> transfer_;
    QStringList folders_;
    QByteArray reply_; ///< the server's last reply line
};

} // namespace zepir
