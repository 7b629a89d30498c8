#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "sibling/host/product.h"
#include "support/base/fake_clock.h"
#include "support/program/program.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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

/// The access keys of the menu's items that two of them share, as "key: first / second".
QStringList sharedKeys(QMenu& menu, int& items)
{
    Q_EMIT menu.aboutToShow();
    QStringList shared;
    QMap<QKeySequence, QString> taken;
    for (const QAction* item : menu.actions()) {
        if (item->menu())
            shared += sharedKeys(*item->menu(), items);
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (key.isEmpty())
            continue;
        ++items;
        if (taken.contains(key))
            shared << key.toString() + ": " + item->text() + " / " + taken.value(key);
        taken.insert(key, item->text());
    }
    return shared;
}

TEST(Host, NoTwoItemsOfAMenuShareAnAccessKey)
{
    Program host(sibling::hostProduct);
    host.firstStart();
    int items = 0;
    QStringList shared;
    for (const QAction* pad : oApp.mainWindow->menuBar()->actions()) {
        if (pad->menu())
            shared += sharedKeys(*pad->menu(), items);
    }
    EXPECT_EQ(shared, QStringList());
    EXPECT_GE(items, 60);
}

TEST(Host, ADesignOfThePartnersCardOutlivesARestartAndItsMandatoryFieldStopsTheSave)
{
    Program host(sibling::hostProduct);
    host.firstStart();
    host.ui.menu("Firma|Adresář firem");
    host.ui.page("Karta");
    host.ui.menu("Servis|Nástroje pro vývoj|Návrh formuláře");
    EXPECT_EQ(host.ui.find<QLabel>("_fe_con1").text(), "1");
    host.ui.press("_fe_con3");
    host.ui.rightClick("_fe_con3");
    host.ui.menu("Pole je povinné");
    host.ui.picture("host_partner_card_design");
    EXPECT_EQ(host.ui.find<QLabel>("_fe_con3").text(), "1");
    host.ui.menu("Servis|Nástroje pro vývoj|Uložit návrh formuláře");
    EXPECT_FALSE(host.ui.has("_fe_con1"));
    host.ui.closeWindow();
    host.leavePractice();
    host.quit();

    host.launch();
    host.ui.press("O K");
    host.logIn();
    host.ui.menu("Firma|Adresář firem");
    host.ui.key(Qt::Key_Insert, Qt::ControlModifier);
    host.ui.type("IČO", "12345678");
    host.ui.key(Qt::Key_Right, Qt::ControlModifier);
    host.ui.answer("Není vyplněno povinné pole : Název.");
    EXPECT_TRUE(host.ui.hasFocus("Název"));
    EXPECT_FALSE(oApp.database->rows("CISICO").matching("ico", "12345678").exists());
    host.ui.type("Název", "Nová firma");
    host.ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(oApp.database->rows("CISICO").matching("ico", "12345678").exists());
    host.ui.menu("Servis|Nástroje pro vývoj|Návrh formuláře");
    EXPECT_EQ(host.ui.find<QLabel>("_fe_con3").text(), "1") << "the design has come back";
    EXPECT_EQ(host.ui.find<QLabel>("_fe_con1").text(), "2");
    host.ui.menu("Servis|Nástroje pro vývoj|Zrušit návrh formuláře");
    host.ui.closeWindow();
    host.leavePractice();
    host.quit();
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
