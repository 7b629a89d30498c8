#include "framework/app/dlgerror_ng.h"
#include "framework/app/error_report.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/settings.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "platform/table/errors.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/server/http_server.h"
#include "tables/karta.h"

namespace zepir {
namespace {

class ErrorDialog : public testing::Test {
protected:
    ErrorDialog() { program.firstStart(); }

    /// An action that fails in the middle of a transaction, holding a lock.
    void fail(int number)
    {
        ui.start([this, number] {
            guarded([&] {
                ++attempts;
                CursorOf<KARTA> cards = oApp.database->cursor<KARTA>();
                ASSERT_TRUE(cards.lockHeader());
                const Transaction transaction(*oApp.database);
                cards.append(RecordOf<KARTA>().set(KARTA::id, 1));
                throw Failure(number, "Něco se pokazilo.");
            });
        });
    }

    void declineToSend()
    {
        ui.check("Neodesílat");
        ui.press("Neodesílat ...");
    }

    void declineToRetry()
    {
        ui.check("Nezkoušet");
        ui.press("Nezkoušet ...");
    }

    int attempts = 0;
    Program program;
    Driver& ui = program.ui;
};

TEST_F(ErrorDialog, RetriesThenSkipsAndLeavesNothingBehind)
{
    fail(4711);
    ui.answer("Omlouváme se!", "Podrobněji ...");
    EXPECT_THAT(ui.text("cntdetail_text"), HasText("Popis : \"Něco se pokazilo.\" (4711)"));
    const QString detail = errorDetail({4711, "Něco se pokazilo.", "fail", "error_dialog_test.cpp", 29});
    EXPECT_EQ(detail.split("\r\n").size(), 6) << "six lines, each but the last ending in CR LF";
    EXPECT_THAT(detail, HasText("(29)\r\n-- \r\nProdukt  : "));
    EXPECT_FALSE(detail.endsWith('\n'));
    declineToSend();
    ui.press("Zkusit znovu");
    EXPECT_EQ(attempts, 2);
    declineToRetry();
    ui.press("Přeskočit");

    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(oApp.database->transactionLevel(), 0);
    CursorOf<KARTA> others = Database::open(oApp.database->path())->cursor<KARTA>();
    EXPECT_EQ(others.count(), 0);
    EXPECT_TRUE(others.lockHeader());
    EXPECT_THAT(readFile(oApp.sys_datapath1 + "zurnal.log").orThrow(), HasText("CHYB=(4711)"));
    ui.menu("Číselníky|Diagnózy MKN-10");
}

TEST_F(ErrorDialog, AdvisesOnAKnownErrorAndSkipsOnlyThree)
{
    bool quit = false;
    errorHooks().quit = [&] { quit = true; };
    oApp.lnIgnoreCounter = 3;
    fail(TableError::kDiskFull);
    ui.answer("Bohužel!", "Poradit...");
    EXPECT_THAT(ui.text("cntrada_text"), HasText("Uvolněte místo na disku"));
    declineToSend();
    ui.press("Dále ...");
    declineToRetry();
    EXPECT_FALSE(ui.has("ZIBCMDAkce"));
    ui.answer("Promiňte, ...", "Konec");
    EXPECT_TRUE(quit);
}

TEST_F(ErrorDialog, SendsAReportWithoutSecrets)
{
    HttpServer server;
    server.answer("/errorlogger/senderror.php", "<Reply><Result>1</Result><Message>OK</Message></Reply>");
    setInstallation("hosts/errorLogger", server.host());
    aplconfig.cZibSmtpPwd.set("postovni-heslo");
    aplconfig.cZibSmtpUser.set("postovni-ucet");
    fail(4711);
    ui.press("Podrobněji ...");
    EXPECT_THAT(ui.windowText(), HasText("připojí i obrázek hlavního okna"));
    ui.press("Odeslat ...");
    ui.waitUntil([&] { return ui.has("Nezkoušet"); });

    const QByteArray report = server.requests().at(0).body;
    EXPECT_THAT(report, HasText("<ErrorNumber>4711</ErrorNumber>"));
    EXPECT_THAT(report, testing::Not(HasText("<JpgScreenShot></JpgScreenShot>")));
    const QByteArray packed = QString(report).section("MemoryFile>", 1, 1).chopped(2).toLatin1();
    const QByteArray settings = qUncompress(QByteArray("\0\1\0\0", 4) + QByteArray::fromBase64(packed));
    EXPECT_TRUE(settings.contains("postovni-ucet"));
    EXPECT_FALSE(settings.contains("postovni-heslo"));
    declineToRetry();
    ui.press("Přeskočit");
}

TEST_F(ErrorDialog, APictureOfThePatientsWindowIsLeftOutAndTheUserToldSo)
{
    HttpServer server;
    server.answer("/errorlogger/senderror.php", "<Reply><Result>1</Result><Message>OK</Message></Reply>");
    setInstallation("hosts/errorLogger", server.host());
    ui.menu("Kartotéka|Karty pacientů");
    fail(4711);
    ui.press("Podrobněji ...");
    EXPECT_THAT(ui.windowText(), HasText("Obrázek hlavního okna se nepřipojí"));
    ui.press("Odeslat ...");
    ui.waitUntil([&] { return ui.has("Nezkoušet"); });
    EXPECT_THAT(server.requests().at(0).body, HasText("<JpgScreenShot></JpgScreenShot>"));
    declineToRetry();
    ui.press("Přeskočit");
}

TEST_F(ErrorDialog, DevelopersAndBetaUsersReportToTheTestersLogger)
{
    setInstallation("hosts/errorLogger", "public.example.cz");
    setInstallation("hosts/betaErrorLogger", "testers.example.cz");
    const struct {
        bool developer, beta;
        const char* host;
    } cases[] = {{false, false, "public"}, {true, false, "testers"}, {false, true, "testers"}, {true, true, "testers"}};
    for (const auto& each : cases) {
        oApp.sys_pltf_developer = each.developer;
        oApp.sys_pltf_betauser = each.beta;
        EXPECT_THAT(errorLoggerUrl().orThrow(), HasText(each.host)) << each.developer << each.beta;
    }
}

} // namespace
} // namespace zepir
