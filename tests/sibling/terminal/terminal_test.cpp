#include "sibling/schema/schema.h"
#include "sibling/terminal/comgate.h"
#include "sibling/terminal/dlg_pterm.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/server/http_server.h"
#include "support/sibling/seed.h"
#include "tables/cispterm.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

namespace zepir::sibling {
namespace {

/// A terminal whose transactions the test can name.
class Terminal : public comgate {
public:
    using comgate::comgate;
    QString get_transid() override { return "T-1"; }
};

class Payment : public testing::Test {
protected:
    Payment() { gate.keyWait = std::chrono::milliseconds(10); }

    void answer(const char* path, const QByteArray& json, int status = 200) { server.answer(path, json, status); }
    /// The paths requested, in order.
    QStringList paths() const
    {
        QStringList seen;
        for (const HttpServer::Request& request : server.requests())
            seen << QString::fromLatin1(request.target);
        return seen;
    }
    /// Answers every step of a payment that goes well.
    void answerAll()
    {
        answer("/paya/payment", R"({"isStarted": true, "transactionId": "T-1"})");
        answer("/paya/status", R"({"transactionId": "T-1", "status": "Finished"})");
        answer("/paya/result",
               R"({"transactionId": "T-1", "responseCode": "OK", "pan": "****4321", "authCode": "A7"})");
        answer("/paya/confirm", R"({"transactionId": "T-1", "isConfirmed": true})");
    }
    /// What the payment gave so far: -1 while it still waits on a message. The payment outlives this call, so it
    /// keeps its own copies and writes into the fixture.
    int pay(const QString& currency, const Decimal& amount)
    {
        ui.start([this, currency, amount] { paid_ = gate.pay(currency, amount); });
        return paid_;
    }

    int paid_ = -1;
    HttpServer server{HttpServer::Security::Plain};
    Terminal gate{"127.0.0.1", server.port(), "pristup-123"};
    Driver ui;
};

TEST_F(Payment, APaymentInCrownsIsStartedWaitedForReadAndConfirmed)
{
    answerAll();
    int result = -1;
    ui.start([&] { result = gate.pay("CZK ", "2.50"_d); });
    ui.answer("PLATBA BYLA ÚSPĚŠNĚ PŘIJATA");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(paths(), (QStringList{"/paya/payment", "/paya/status", "/paya/result", "/paya/confirm"}));
    const QByteArray started = server.requests().front().body;
    EXPECT_TRUE(started.startsWith(R"({"secureString":"pristup-123",)")) << started.toStdString();
    const QJsonObject request = QJsonDocument::fromJson(started).object().value("request").toObject();
    EXPECT_EQ(request.value("amount").toInt(), 250);
    EXPECT_EQ(request.value("currencyCode").toInt(), 203);
    EXPECT_EQ(request.value("transactionId").toString(), "T-1");
    EXPECT_EQ(gate.pan, "****4321");
    EXPECT_EQ(gate.authCode, "A7");
    EXPECT_FALSE(gate.dateTimeServer.isEmpty());
    const QJsonObject confirmed = QJsonDocument::fromJson(server.requests().back().body).object();
    EXPECT_TRUE(confirmed.value("confirm").toBool());
}

TEST_F(Payment, AmountsGoInHundredthsAndARefundHasItsOwnPath)
{
    answerAll();
    answer("/paya/refund", R"({"isStarted": true, "transactionId": "T-1"})");
    int result = -1;
    ui.start([&] { result = gate.pay("", "0.999"_d, "R"); });
    ui.answer("PLATBA BYLA ÚSPĚŠNĚ ODESLÁNA");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(paths().front(), "/paya/refund");
    const QJsonObject request =
        QJsonDocument::fromJson(server.requests().front().body).object().value("request").toObject();
    EXPECT_EQ(request.value("amount").toInt(), 100);
    EXPECT_EQ(request.value("currencyCode").toInt(), 203);
}

TEST_F(Payment, ABusyTerminalEndsAtOnceAndAnotherCurrencyNeverReachesIt)
{
    answer("/paya/payment", "{}", 202);
    EXPECT_EQ(pay("CZK", 100), -1);
    ui.answer("NEPODAŘILO SE ZAHÁJIT TRANSAKCI\n\r\n\rTERMINÁL JE ZANEPRÁZNĚN");
    EXPECT_EQ(paths(), QStringList{"/paya/payment"});

    int result = -1;
    ui.start([&] { result = gate.pay("EUR", 10); });
    ui.answer("PLATBU NELZE ZAHÁJIT\n\r\n\rPlatební terminál přijímá jen platby v Kč, ne v měně EUR.");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(paths(), QStringList{"/paya/payment"}); // nothing more
}

TEST_F(Payment, ACancelOnTheTerminalIsNotConfirmed)
{
    answerAll();
    answer("/paya/result", R"({"transactionId": "T-1", "responseCode": "EMV_USER_CANCEL"})");
    int result = -1;
    ui.start([&] { result = gate.pay("CZK", 5); });
    ui.answer("PŘI ZÍSKÁVÁNÍ INFORMACÍ O TRANSAKCI DOŠLO K CHYBĚ\n\r\n\rTRANSAKCE BYLA ZRUŠENA NA TERMINÁLE");
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(paths().contains("/paya/confirm"));
}

TEST_F(Payment, EscEndsTheWaitWhateverTheStatusSays)
{
    answerAll();
    answer("/paya/status", R"({"transactionId": "T-2", "status": "Finished"})"); // another transaction
    answer("/paya/cancel", "{}", 500);
    int result = -1;
    ui.start([&] { result = gate.pay("CZK", 5); });
    ui.waitUntil([&] { return paths().count("/paya/status") >= 2; });
    EXPECT_EQ(gate.api_status(), "NESOUHLASÍ ČÍSLO TRANSAKCE");
    ui.start([] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &escape);
    });
    ui.answer("TRANSAKCE BYLA PŘERUŠENA UŽIVATELEM\n\r\n\rCHYBA PŘERUŠENÍ PLATBY\n\r\n\rCancel: 500");
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(paths().contains("/paya/result"));
}

TEST(TerminalDialog, ShowsThePaymentAndTheTypeOfTheChosenTerminal)
{
    TempFolder folder;
    Database firm = gen_sibling_db(folder / "zibhost.dbc").orThrow();
    fillSiblingSeed(firm, Bookkeeping::DoubleEntry);
    firm.append(RecordOf<CISPTERM>()
                    .set(CISPTERM::id, 99)
                    .set(CISPTERM::nazev, "Terminál v ordinaci")
                    .set(CISPTERM::typ, "MOBILNI")
                    .set(CISPTERM::host, "127.0.0.1")
                    .set(CISPTERM::port, 8444));
    Driver ui;
    dlg_pterm& dialog = ui.open<dlg_pterm>(firm, "1250.50"_d, "CZK");
    EXPECT_EQ(ui.title(), "Zaplatit platebním terminálem");
    EXPECT_EQ(ui.text("txtMena"), "CZK");
    EXPECT_EQ(ui.text("txtTyp"), "COMGATE"); // the first terminal by name
    ui.choose("cmbTerminal", "Terminál v ordinaci");
    EXPECT_EQ(ui.text("txtTyp"), "MOBILNI");
    ui.picture("dlg_pterm");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.cTerminal, "Terminál v ordinaci");
}

} // namespace
} // namespace zepir::sibling
