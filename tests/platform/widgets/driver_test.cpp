#include "support/driver/driver.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include <gtest/gtest-spi.h>

namespace zepir {
namespace {

void showBox()
{
    QMessageBox::information(nullptr, "Zpráva", "Hotovo");
}

TEST(Driver, FailsOnABoxThatNobodyAnswers)
{
    const auto leaveBoxOpen = [] { Driver().start(showBox); };
    EXPECT_NONFATAL_FAILURE(leaveBoxOpen(), "unexpected message box");
}

TEST(Driver, RefusesToWorkPastAnUnexpectedBox)
{
    Driver ui;
    ui.start(showBox);
    EXPECT_THROW(ui.press("OK"), std::runtime_error);
    EXPECT_THROW(ui.answer("Chyba"), std::runtime_error);
    ui.answer("Hotovo");
    EXPECT_TRUE(ui.hasReturned());
}

TEST(Driver, DoesNotHangOnABoxOpenedByTheTestItself)
{
    Driver ui;
    EXPECT_NONFATAL_FAILURE(showBox(), "outside Driver::start()");
}

TEST(Driver, FailsOnAButtonThatSaysNothing)
{
    const auto showButtons = [](bool tipped) {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(new QPushButton("OK"));
        auto* mute = new QToolButton;
        mute->setIcon(QIcon::fromTheme("edit-find"));
        if (tipped)
            mute->setToolTip("Hledat");
        layout->addWidget(mute);
        Driver ui;
        ui.show(window);
    };
    EXPECT_NONFATAL_FAILURE(showButtons(false), "a button that says nothing");
    showButtons(true);
}

TEST(Driver, ChoosesMenuItemsByTheirPath)
{
    Driver ui;
    QMenu* submenu = ui.open<QMainWindow>().menuBar()->addMenu("&Servis")->addMenu("Data");
    submenu->addAction("&Indexace...", showBox);
    submenu->addAction("Záloha")->setEnabled(false);
    EXPECT_THROW(ui.menu("Servis|Data|Záloha"), std::runtime_error);
    ui.menu("Servis|Data|Indexace...");
    ui.answer("Hotovo");
}

} // namespace
} // namespace zepir
