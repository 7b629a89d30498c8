#pragma once

#include "platform/core/decimal.h"

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

namespace zepir::sibling {

/// A card-payment terminal driven through its provider's local service: JSON requests over HTTP, all under "/paya/".
/// One `pay` carries a payment or a refund from its start to its confirmation; Esc cancels it while the terminal waits
/// for the card.
class comgate {
public:
    comgate(const QString& host = {}, int port = 0, const QString& access = {});
    virtual ~comgate() = default;

    QString Host;
    int Port = 0;
    QString Secure; ///< sent as "secureString" in every request
    const QString CRLF = "\n\r\n\r";
    QString ErrText;
    QString TransID;
    int Mena = 0;   ///< 203 for the Czech crown
    int Castka = 0; ///< in hundredths
    QString Typ;    ///< "S" a payment, anything else a refund
    QString terminalIdAcquirer, conto, pan, aid, transactionId, authCode;
    QString dateTimeServer;

    /// 1 when the payment ("S") or the refund was confirmed, else 0; the user is told the outcome. Only Czech crowns go
    /// to the terminal: another currency is refused before any connection.
    int pay(const QString& currency, const Decimal& amount, const QString& type = "S");
    int isonline();

    int api_terminal();
    int api_payment();
    int api_result();
    int api_confirm(bool confirm);
    int api_cancel();
    /// The status text, or an error text in its place.
    QString api_status();
    int get_connect();
    virtual QString get_transid();
    static bool lerrdev();

    /// How long each pass of the wait, and each pause before a request, waits for a key.
    std::chrono::milliseconds keyWait = std::chrono::milliseconds(500);

    /// The service's answer to one request.
    struct Reply {
        int status = 0; ///< 0 without a response
        QJsonObject body;
        QString error;
    };
    /// An answer of this status and body; a body that is no JSON object reads as an empty one.
    static Reply replyOf(int status, const QByteArray& body);
    /// What each request makes of its answer, as the `api_` functions that send it return.
    int read_terminal(const Reply& reply);
    int read_payment(const Reply& reply);
    QString read_status(const Reply& reply) const;
    int read_result(const Reply& reply);
    int read_confirm(const Reply& reply);

private:
    Reply request(const QString& path, const QJsonObject& members) const;
    /// Sets `ErrText` from the headline and the detail; with no response or a status other than 200 the detail says
    /// which, and false.
    bool answered(const Reply& reply, const QString& label, const QString& headline);
    void fail(const QString& headline, const QString& detail);
    /// Waits up to `keyWait` for a key; true for Esc.
    bool escapePressed() const;
    void waitForTerminal(bool& cancelled);
};

} // namespace zepir::sibling
