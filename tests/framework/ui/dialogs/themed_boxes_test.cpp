#include "framework/ui/dialogs/themed_boxes.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

namespace zepir {
namespace {

class ThemedBoxes : public testing::Test {
protected:
    Station station;
    Driver ui;
};

TEST_F(ThemedBoxes, AnInformationWithoutPartsSaysSoAndGrowsWithItsMessage)
{
    ui.open<dlgt_infomsg>();
    ui.picture("dlgt_infomsg_default");
    EXPECT_EQ(ui.title(), "Informace");
    EXPECT_EQ(ui.text("lblMessage"), "Bohužel, žádná podrobnější informace není k dispozici.");
    EXPECT_FALSE(ui.has("Storno"));
    const int shortHeight = ui.window().height();
    ui.press("OK");

    ui.open<dlgt_infomsg>(QString("Dlouhá zpráva. ").repeated(40), "Import", "Výsledek importu", 1);
    ui.picture("dlgt_infomsg_long");
    EXPECT_EQ(ui.title(), "Import");
    EXPECT_GT(ui.window().height(), shortHeight);
    EXPECT_GT(ui.widget("cmdOk").mapTo(&ui.window(), QPoint(0, 0)).y(),
              ui.widget("lblMessage").mapTo(&ui.window(), QPoint(0, 0)).y() + ui.widget("lblMessage").height() - 1);
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(ui.hasWindow());
}

TEST_F(ThemedBoxes, PicturesGoByTheIconNumber)
{
    const std::pair<int, const char*> cases[] = {{0, "information"},  {1, "attention"}, {2, "close_delete"},
                                                 {3, "comment"},      {4, "help"},      {5, "search_lense"},
                                                 {-1, "search_lense"}};
    for (const auto& [icon, picture] : cases)
        EXPECT_EQ(themedBoxPicture(icon), picture) << icon;
}

TEST_F(ThemedBoxes, TheDetailsAreShownReadOnly)
{
    ui.open<dlgt_detailmsg>();
    EXPECT_EQ(ui.title(), "Podrobná informace");
    ui.press("OK");

    ui.open<dlgt_detailmsg>(DetailRecord{.cErrorRaisedBy = "Import dávek",
                                         .iErrorNumber = 1705,
                                         .cErrorType = "Soubor",
                                         .cErrorText = "Soubor nelze otevřít.\nJe otevřen jiným programem."});
    ui.picture("dlgt_detailmsg");
    EXPECT_EQ(ui.text("txtModul"), "Import dávek");
    EXPECT_EQ(ui.text("txtCislo"), "1705");
    EXPECT_EQ(ui.text("txtTyp"), "Soubor");
    EXPECT_THAT(ui.text("txtDetail"), HasText("jiným programem"));
    EXPECT_TRUE(ui.hasFocus("cmdOk"));
    ui.press("OK");
}

} // namespace
} // namespace zepir
