#include "framework/ui/base/zibdlg.h"

#include "framework/config/windconfig.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/ui/base/questions.h"
#include "framework/ui/base/zibdialog.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

#include <QListWidget>
#include <QMainWindow>
#include <QToolBar>

namespace zepir {
namespace {

class Order : public zibpdlg {
public:
    Order() : zibpdlg("order", "Objednávka")
    {
        setHelpContextId(1234);
        body().field("Počet", count).mask("99");
        body().field("Název", name).required("Zadejte název!");
    }

    int count = 1;
    QString name;

protected:
    bool accept() override { return count > 0 || refuse("Počet musí být kladný!"); }
};

TEST(Dialog, OkTestsRequiredFieldsThenAcceptAndStornoPutsTheInputBack)
{
    Driver ui;
    auto& dialog = ui.open<Order>();
    ui.type("Počet", "0");
    ui.press("OK");
    ui.answer("Zadejte název!");
    EXPECT_TRUE(ui.hasFocus("Název"));
    ui.keys("vata\n\n");
    EXPECT_EQ(ui.title(), "Objednávka");
    ui.answer("Počet musí být kladný!");
    EXPECT_FALSE(ui.hasReturned());

    ui.key(Qt::Key_Escape);
    EXPECT_EQ(std::tie(dialog.lRetVal, dialog.count, dialog.name), std::tuple(false, 1, ""));

    ui.show(dialog);
    ui.type("Název", "gáza");
    ui.press("OK");
    EXPECT_EQ(std::tie(dialog.lRetVal, dialog.count, dialog.name), std::tuple(true, 1, "gáza"));
}

TEST(Dialog, HoldsTheHelpTopicAndTheExitButtonWhileItIsUp)
{
    QMainWindow main;
    oApp.mainWindow = &main;
    QAction* exit = main.addToolBar("")->addAction("Konec");
    exit->setObjectName("konec");
    forms().add<Order>("order");
    bool answer = true;
    Driver ui;

    ui.start([&] { answer = spustodlg("order"); });
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 1234);
    EXPECT_FALSE(exit->isEnabled());
    ui.closeWindow();
    EXPECT_FALSE(answer);
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 0);
    EXPECT_TRUE(exit->isEnabled());
}

TEST(Dialog, AnExceptionInACheckReachesTheHandlerAndKeepsTheDialog)
{
    QString reported;
    errorHooks().showDialog = [&](const ErrorReport& error) {
        reported = error.message;
        return ErrorAnswer::Ignore;
    };
    QString code;
    zibdlg dialog("failing");
    dialog.body().field("Kód", code).aplValid([]() -> bool { throw Failure(1, "Porucha"); });
    Driver ui;
    ui.show(dialog);
    ui.press("OK");
    EXPECT_EQ(reported, "Porucha");
    EXPECT_TRUE(ui.hasFocus("Kód"));
    ui.press("Storno");
}

TEST(Dialog, WizardPageTellsWhichWayToGo)
{
    zibwiz page("page", "Průvodce");
    page.body().text("První krok");
    zibwiz::Step step{};
    Driver ui;
    for (const auto& [button, expected] :
         {std::pair{"< Zpět", zibwiz::Step::Back}, {"Storno", zibwiz::Step::Cancel}, {"Další >", zibwiz::Step::Next}}) {
        ui.start([&] { step = page.ask(); });
        ui.press(button);
        EXPECT_EQ(step, expected) << button;
    }
}

TEST(Dialog, PlainDialogOpensWhereItWasLeft)
{
    Station station;
    oApp.oWConfig = std::make_shared<windconfig>(oApp.oAZumpa, "sestra");
    Driver ui;
    ui.open<zibdialog>("plain").setGeometry(40, 50, 333, 222);
    ui.closeWindow();
    EXPECT_EQ(ui.open<zibdialog>("plain").size(), QSize(333, 222));
    ui.closeWindow();
    oApp.oWConfig.reset();
}

TEST(Dialog, ValueQuestionTellsZeroFromStorno)
{
    std::optional<Value> answer;
    Driver ui;
    const auto ask = [&] { answer = zibtdlg_dej_hodnotu({}, "Počet kopií", "Kolik?", 3); };
    ui.start(ask);
    ui.keys("0\n\n");
    EXPECT_EQ(answer, Value(0));
    ui.start(ask);
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(answer, std::nullopt);
}

TEST(Dialog, MessageFormDecodesItsType)
{
    int result = 0;
    Driver ui;
    for (const auto& [type, byDefault] : {std::pair{36, 6}, {292, 7}, {48, 1}, {2 + 512, 5}, {5 + 256, 2}}) {
        ui.start([&] { result = zibmsg("Opravdu?", type); });
        ui.key(Qt::Key_Return);
        EXPECT_EQ(result, byDefault) << type;
    }
}

/// Boxes over a live setting and over a dialog's copy of one.
class Proxy : public zibform {
public:
    Proxy() : zibform("proxy")
    {
        body().field("Server", aplconfig.cZibProxy);
        body().field("Uživatel", bindingOf(copy, aplconfig.cZibProxyUser));
    }

    config copy = oApp.oAConfig;
};

TEST(Dialog, ABoxTakesNoMoreThanItsSettingKeeps)
{
    Driver ui;
    ui.open<Proxy>();
    for (const char* box : {"Server", "Uživatel"}) {
        ui.type(box, QString(kStoredTextWidth + 5, u'x'));
        EXPECT_EQ(ui.text(box).size(), kStoredTextWidth) << box;
    }
}

class Zoomed : public zibform {
public:
    Zoomed() : zibform("zoomed")
    {
        body().field("Název", name);
        body().list("Seznam", name, {"a", "b"}).lines(2);
        setDesignSize(400, 300);
        resizestatic();
    }

    QString name;
};

TEST(Zoom, FontsFollowTheSmallerRatioUnlessTheEnlargementIsFixed)
{
    Driver ui;
    const auto pointsAt = [&](int width, int height) {
        ui.start([&] { ui.window().resize(width, height); });
        return std::pair(ui.widget("Název").font().pointSize(), ui.widget("Seznam").font().pointSize());
    };
    // Whatever the desktop's font, a window at its design size has eight points; a list box is a control.
    ui.open<Zoomed>();
    EXPECT_EQ(pointsAt(800, 300), std::pair(8, 8));
    EXPECT_EQ(pointsAt(600, 450), std::pair(12, 12));
    EXPECT_EQ(pointsAt(400, 150), std::pair(7, 7));
    uziconfig.lZibResizeGrid.set(false);
    EXPECT_EQ(pointsAt(800, 450), std::pair(12, 12));

    uziconfig.nZibZvetseni.set(2);
    ui.open<Zoomed>();
    EXPECT_EQ(pointsAt(800, 600), std::pair(12, 12));
}

} // namespace
} // namespace zepir
