#include "support/program/program.h"

#include <QFile>

namespace zepir {
namespace {

using testing::ElementsAre;

TEST(DemoPractice, WhereItsFolderCannotBeMadeSaysSoAndListsNothing)
{
    Program program;
    Driver& ui = program.ui;
    program.launch();
    program.createDataSource();
    // A file stands where the practice's folder would.
    QFile blocking(Program::dataSource() + "DATA1");
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    ui.press("cmdDemo");
    ui.answer("Nemohu založit adresář firmy!");
    ui.answer("Nepodařilo se připravit demonstrační data do adresáře " + Program::dataSource() + "DATA1/.");
    EXPECT_FALSE(ui.windowText().contains("Demonstrační ordinace"));
}

TEST(DemoPractice, IsOfferedToAnEmptyDataSourceAndOpensWithItsPatients)
{
    Program program;
    Driver& ui = program.ui;
    program.launch();
    program.createDataSource();
    ui.picture("chooser-demo");
    ui.press("cmdDemo");
    ui.waitUntil([&] { return ui.windowText().contains("Demonstrační ordinace"); });
    EXPECT_FALSE(ui.has("cmdDemo") && ui.widget("cmdDemo").isVisible()) << "only a data source without practices";

    program.firstLogin();
    ui.menu("Kartotéka|Karty pacientů");
    EXPECT_THAT(ui.items("zibgrd1"), ElementsAre("Bílá Eva", "Černý Petr", "Dvořáková Anna", "Novák Jan"));
    // A card added now gets an id of its own.
    ui.press("pridejh");
    ui.type("rod_cis", "9001011228");
    ui.type("jmeno", "Malý Tomáš");
    ui.press("uloz");
    EXPECT_EQ(ui.items("zibgrd1").size(), 5);
}

} // namespace
} // namespace zepir
