#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "platform/os/files.h"
#include "sibling/host/product.h"
#include "support/base/fake_clock.h"
#include "support/program/program.h"

namespace zepir {
namespace {

/// The most forms that the load test's log shows open at once.
int mostOpen(const QStringList& lines)
{
    int open = 0;
    int most = 0;
    for (const QString& line : lines) {
        open += line.contains("Otevírám") ? 1 : line.contains("Zavírám") ? -1 : 0;
        most = std::max(most, open);
    }
    return most;
}

TEST(Host, HelpRunsTheLoadTestOverTheAgendas)
{
    FakeClock clock;
    Program program(sibling::hostProduct);
    program.firstStart();
    aplconfig.lZibStressTest.set(true);
    program.ui.menu("Nápověda|Nápověda");
    program.ui.menu("Všechny agendy");
    EXPECT_EQ(program.ui.title(), "Nastavení zátěžového testu");
    program.ui.enter("spiDelka", "5000");
    EXPECT_EQ(program.ui.text("spiDelka"), "3600") << "no longer than its bound";
    program.ui.enter("spiDelka", "1");
    program.ui.enter("spiPocet", "0");
    EXPECT_EQ(program.ui.text("spiPocet"), "1");
    program.ui.enter("spiPocet", "2");
    program.ui.check("chkLogy");
    program.ui.press("OK");
    const QString log = oApp.cfUsrAplDir + "zatezovy_test.log";
    program.ui.waitUntil([&] { return readFile(log).valueOr(QByteArray()).contains("Konec testu"); });
    const QStringList lines = QString::fromUtf8(*readFile(log)).split('\n');
    EXPECT_GT(lines.filter("Otevírám").size(), 10);
    EXPECT_EQ(mostOpen(lines), 2);
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0) << "the test closes what it opened";
    aplconfig.lZibStressTest.set(false);
    program.leavePractice();
    program.quit();
}

} // namespace
} // namespace zepir
