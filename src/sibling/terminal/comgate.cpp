#include "sibling/terminal/comgate.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/net/connection.h"
#include "platform/net/http.h"
#include "platform/widgets/notice.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTimer>
#include <QUuid>

namespace zepir::sibling {
namespace {

constexpr int kCzechCrown = 203;
constexpr auto kPatience = std::chrono::seconds(20);

/// Catches Esc while the terminal works; other keys are dropped.
class KeyCatcher : public QObject {
public:
    explicit KeyCatcher(std::function<void()> onEscape) : onEscape_(std::move(onEscape))
    {
        qApp->installEventFilter(this);
    }
    ~KeyCatcher() override { qApp->removeEventFilter(this); }
    bool escaped = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            escaped = true;
            onEscape_();
        }
        return true;
    }

private:
    std::function<void()> onEscape_;
};

} // namespace

comgate::comgate(const QString& host, int port, const QString& access) : Host(host), Port(port), Secure(access) {}

bool comgate::lerrdev()
{
    return oApp.sys_pltf_developer || oApp.sys_pltf_betauser;
}

QString comgate::get_transid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

int comgate::get_connect()
{
    if (tcpConnects(Host, Port, kPatience))
        return 1;
    fail("SPOJENÍ S TERMINÁLEM SE NEZDAŘILO", "Connect: 0");
    return 0;
}

comgate::Reply comgate::request(const QString& path, const QJsonObject& members) const
{
    // The service wants "secureString" first, and Qt would order the members by name.
    QByteArray text = "{\"secureString\":" + QJsonDocument(QJsonArray{Secure}).toJson(QJsonDocument::Compact).mid(1);
    text.chop(1);
    const QByteArray rest = QJsonDocument(members).toJson(QJsonDocument::Compact);
    if (rest.size() > 2)
        text += "," + rest.mid(1, rest.size() - 2);
    text += "}";
    const Result<HttpResponse> reply =
        httpSend({.url = QString("http://%1:%2%3").arg(Host).arg(Port).arg(path),
                  .method = "POST",
                  .headers = {"Content-Type: application/json"},
                  .body = text,
                  .connection = {.patience = kPatience, .limit = std::chrono::minutes(2)}});
    if (!reply)
        return {.error = reply.error().text};
    return replyOf(reply->status, reply->body);
}

comgate::Reply comgate::replyOf(int status, const QByteArray& body)
{
    return {.status = status, .body = QJsonDocument::fromJson(body).object()};
}

void comgate::fail(const QString& headline, const QString& detail)
{
    ErrText = headline + CRLF + detail;
}

bool comgate::answered(const Reply& reply, const QString& label, const QString& headline)
{
    if (reply.status == 200)
        return true;
    QString detail = label + ": " + QString::number(reply.status);
    if (lerrdev())
        detail += " - " + (reply.status == 0 ? reply.error : QString("HTTP %1").arg(reply.status));
    fail(headline, detail);
    return false;
}

int comgate::api_terminal()
{
    return read_terminal(request("/paya/terminal", {{"checkOnline", true}}));
}

int comgate::read_terminal(const Reply& reply)
{
    const QString headline = "TERMINÁL NENÍ PŘIPRAVEN";
    if (!answered(reply, "Terminal", headline))
        return 0;
    if (reply.body.value("isOnline").toVariant().toInt() == 1)
        return 1;
    fail(headline, "NENÍ ON-LINE");
    return 0;
}

int comgate::api_payment()
{
    return read_payment(
        request(Typ == "S" ? "/paya/payment" : "/paya/refund",
                {{"request", QJsonObject{{"amount", Castka}, {"currencyCode", Mena}, {"transactionId", TransID}}}}));
}

int comgate::read_payment(const Reply& reply)
{
    const QString headline = "NEPODAŘILO SE ZAHÁJIT TRANSAKCI";
    if (reply.status == 202) {
        fail(headline, "TERMINÁL JE ZANEPRÁZNĚN");
        return 0;
    }
    if (!answered(reply, "Payment", headline))
        return 0;
    if (reply.body.value("isStarted").toBool() && reply.body.value("transactionId").toString() == TransID)
        return 1;
    fail(headline, "NEODPOVÍDÁ ČÍSLO TRANSAKCE");
    return 0;
}

QString comgate::api_status()
{
    return read_status(request("/paya/status", {{"transactionId", TransID}}));
}

QString comgate::read_status(const Reply& reply) const
{
    if (reply.status != 200)
        return "CHYBA KOMUNIKACE S TERMINÁLEM !!!";
    if (reply.body.value("transactionId").toString() != TransID)
        return "NESOUHLASÍ ČÍSLO TRANSAKCE";
    return reply.body.value("status").toString();
}

int comgate::api_result()
{
    return read_result(request("/paya/result", {{"transactionId", TransID}}));
}

int comgate::read_result(const Reply& reply)
{
    const QString headline = "PŘI ZÍSKÁVÁNÍ INFORMACÍ O TRANSAKCI DOŠLO K CHYBĚ";
    if (!answered(reply, "Result", headline))
        return 0;
    if (reply.body.value("transactionId").toString() != TransID) {
        fail(headline, "NEODPOVÍDÁ ČÍSLO TRANSAKCE");
        return 0;
    }
    const QString code = reply.body.value("responseCode").toString();
    if (code == "EMV_USER_CANCEL") {
        fail(headline, "TRANSAKCE BYLA ZRUŠENA NA TERMINÁLE");
        return 0;
    }
    if (code != "OK") {
        fail(headline, "Result: " + code + " - " + reply.body.value("responseMessage").toString());
        return 0;
    }
    const auto fact = [&](const char* name) { return reply.body.value(name).toVariant().toString(); };
    terminalIdAcquirer = fact("terminalIdAcquirer");
    conto = fact("conto");
    pan = fact("pan");
    aid = fact("aid");
    transactionId = fact("transactionId");
    authCode = fact("authCode");
    dateTimeServer = QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss");
    return 1;
}

int comgate::api_confirm(bool confirm)
{
    return read_confirm(request("/paya/confirm", {{"transactionId", TransID}, {"confirm", confirm}}));
}

int comgate::read_confirm(const Reply& reply)
{
    const QString headline = "PŘI POTVRZENÍ PLATBY DOŠLO K CHYBĚ";
    if (!answered(reply, "Confirm", headline))
        return 0;
    if (reply.body.value("transactionId").toString() != TransID) {
        fail(headline, "NEODPOVÍDÁ ČÍSLO TRANSAKCE");
        return 0;
    }
    if (reply.body.value("isConfirmed").toBool())
        return 1;
    fail(headline, "PLATBA BYLA ZAMÍTNUTA");
    return 0;
}

int comgate::api_cancel()
{
    return answered(request("/paya/cancel", {{"transactionId", TransID}}), "Cancel", "CHYBA PŘERUŠENÍ PLATBY") ? 1 : 0;
}

int comgate::isonline()
{
    ErrText.clear();
    return get_connect() == 1 ? api_terminal() : 0;
}

bool comgate::escapePressed() const
{
    QEventLoop waiting;
    const KeyCatcher keys([&waiting] { waiting.quit(); });
    QTimer::singleShot(keyWait, &waiting, &QEventLoop::quit);
    waiting.exec();
    return keys.escaped;
}

void comgate::waitForTerminal(bool& cancelled)
{
    std::optional<WaitWindow> message;
    for (;;) {
        const QString status = api_status();
        if (status == "Finished" || status == "FinishedPlain")
            return;
        if (escapePressed()) {
            api_cancel();
            const QString before = ErrText;
            ErrText = "TRANSAKCE BYLA PŘERUŠENA UŽIVATELEM";
            if (!before.isEmpty())
                ErrText += CRLF + before;
            cancelled = true;
            return;
        }
        const QString text = "Čekám na kartu - " + status + CRLF + "Platbu lze přerušit klávesou <ESC>";
        if (message)
            message->setText(text);
        else
            message.emplace(text);
    }
}

int comgate::pay(const QString& currency, const Decimal& amount, const QString& type)
{
    const QString code = currency.trimmed().toUpper();
    ErrText.clear();
    TransID.clear();
    Typ = type;
    bool done = false;
    // The terminal knows the Czech crown only; any other currency would be charged as crowns.
    if (!code.isEmpty() && code != "CZK") {
        Mena = 0;
        fail("PLATBU NELZE ZAHÁJIT", "Platební terminál přijímá jen platby v Kč, ne v měně " + code + ".");
    } else {
        Mena = kCzechCrown;
        Castka = (amount.rounded(2) * 100).toInt();
        if (get_connect() == 1) {
            TransID = get_transid();
            if (api_payment() == 1) {
                bool cancelled = false;
                waitForTerminal(cancelled);
                // A short pause before each request; a key pressed in it is dropped.
                if (!cancelled) {
                    (void)escapePressed();
                    if (api_result() == 1) {
                        (void)escapePressed();
                        done = api_confirm(true) == 1;
                    }
                }
            }
        }
    }
    if (done) {
        msg::info(Typ == "S" ? "PLATBA BYLA ÚSPĚŠNĚ PŘIJATA" : "PLATBA BYLA ÚSPĚŠNĚ ODESLÁNA", "Platba kartou", 5000);
        return 1;
    }
    msg::vystraha(ErrText);
    return 0;
}

} // namespace zepir::sibling
