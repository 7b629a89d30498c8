#include "framework/config/dialogs/frmcolmgr.h"
#include "framework/config/dialogs/frmteplomer.h"
#include "framework/context/settings.h"
#include "framework/db/progress.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

#include <QApplication>
#include <QColorDialog>
#include <QProgressBar>

namespace zepir {
namespace {

TEST(ColourManager, ChangesAColourAndListsAllFortyOnce)
{
    Driver ui;
    ui.open<frmcolmgr>();
    for (const bool accepts : {false, true}) {
        ui.press("iZibGrdBackCol2");
        auto& chooser = dynamic_cast<QColorDialog&>(ui.window());
        chooser.setCurrentColor(QColor(1, 2, 3));
        ui.start([&] { accepts ? chooser.accept() : chooser.reject(); });
        EXPECT_EQ(aplconfig.iZibGrdBackCol[2](), accepts ? 0x030201 : 0);
    }
    ui.press("Generuj");
    ui.press("Generuj");
    EXPECT_EQ(ui.text("edtsource").count("this."), 40);
    EXPECT_THAT(ui.text("edtsource"), HasText("this.izibgrdbackcol2 = 197121"));
    ui.press("Konec");
    EXPECT_FALSE(ui.hasWindow());
}

TEST(ProgressWindows, TheBarShowsTheStepAndGoesWithItsWork)
{
    const auto shownBar = []() -> QProgressBar* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == "frmteplomer")
                return window->findChild<QProgressBar*>();
        }
        return nullptr;
    };
    installProgressWindows();
    Progress progress(Progress::Kind::BAR, "Kontrola indexů ...");
    progress.step(3, 98);
    ASSERT_TRUE(shownBar());
    EXPECT_EQ(std::pair(shownBar()->value(), shownBar()->maximum()), std::pair(3, 98));
    progress.hide();
    EXPECT_FALSE(shownBar());
}

} // namespace
} // namespace zepir
