#include "data_source.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/firms/dlgfirma.h"
#include "framework/firms/module.h"
#include "framework/firms/pick_dialogs.h"
#include "practice/core/settings.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"

#include <QHeaderView>
#include <QTableView>

namespace zepir {
namespace {

const FirmList
    kFirms({{.id = 7, .datapath = "/d/DATA2/", .nazev = "Bára", .verzedat = "2024.1", .zpracrok = 2024, .varianta = 2},
            {.id = 3,
             .datapath = "/d/DATA1/",
             .nazev = "Adam",
             .verzedat = "2026.1",
             .zpracrok = 2026,
             .varianta = 1,
             .danevid = true}});

TEST_F(DataSource, TheUpgradeListsHeaderTurnsAllMarksOver)
{
    Driver ui;
    auto& dialog = ui.open<dlg_upgrall>(kFirms);
    ui.key(Qt::Key_Space);
    ASSERT_EQ(dialog.marked().size(), 1u);
    EXPECT_EQ(dialog.marked()[0].id, 3);
    ui.start([&] { Q_EMIT dialog.findChild<QTableView*>()->horizontalHeader()->sectionClicked(0); });
    ui.press("OK");
    ASSERT_EQ(dialog.marked().size(), 1u);
    EXPECT_EQ(dialog.marked()[0].id, 7);
}

TEST_F(DataSource, APickedPracticeIsDescribed)
{
    Driver ui;
    auto& dialog = ui.open<dlgselectfirm>(kFirms);
    ui.choose("zibgrd1", "Bára");
    ui.press("OK");
    EXPECT_EQ(dialog.lcSelectedFirm + dialog.lcNazev + dialog.lcDetails, "/d/DATA2/ZEPIR.DBCBára(2024.1, 2)");
}

TEST_F(DataSource, ThePracticePickerOpensByNameOverTheRegister)
{
    addFirm("Adam");
    const QString folder = addFirm("Bára");
    registerFirms();
    const std::unique_ptr<QWidget> made = forms().at("dlgselectfirm").make({});
    auto* dialog = dynamic_cast<dlgselectfirm*>(made.get());
    ASSERT_NE(dialog, nullptr);
    Driver ui;
    ui.show(*dialog);
    ui.choose("zibgrd1", "Bára");
    ui.press("OK");
    EXPECT_EQ(dialog->lcSelectedFirm + dialog->lcNazev + dialog->lcDetails, folder + "zepir.dbcBára(2027.1, 1)");
}

TEST_F(DataSource, TheDictionaryInUseIsFoundByItsId)
{
    Cursor slonaz =
        Cursor::temporary(TableDef{"slonaz", {{"id", FieldType::Integer}, {"nazev", FieldType::Character, 20}}});
    for (const int id : {5, 1, 9})
        slonaz.append(slonaz.blank().set("id", id).set("nazev", QString("Slovník %1").arg(id)));
    uziconfig.iZibSloFra.set(1);
    int picked = 0;
    Driver ui;
    for (const auto& [key, id] : {std::pair(Qt::Key_Return, 1), std::pair(Qt::Key_Escape, -1)}) {
        ui.start([&] { picked = dlgvs(slonaz.rows()); });
        ui.key(key);
        EXPECT_EQ(picked, id);
    }
}

TEST_F(DataSource, ThePracticesLinksWorkOnlyForAUserWithTheInternet)
{
    oApp.cFirma = "Ordinace";
    fconfig.cZibFirma.set("MUDr. Jana Nováková");
    fconfig.cZibRok.set("2026");
    fconfig.cZibInternet.set("ordinace.test");
    FakeDesktop desktop;
    Driver ui;
    uziconfig.lZibInternet.set(true);
    ui.open<dlgfirma>();
    EXPECT_EQ(ui.text("lblObdobi"), "Zpracovávané období: 2026");
    EXPECT_FALSE(ui.has("lblIco"));
    ui.press("cmdInternet");
    ui.press("cmdEmail");
    ui.answer("Není určena e-mail adresa!");
    ui.key(Qt::Key_Escape);

    uziconfig.lZibInternet.set(false);
    ui.open<dlgfirma>();
    EXPECT_FALSE(ui.isEnabled("cmdInternet"));
    ui.doubleClick("lblInternet");
    ui.press("OK");
    EXPECT_EQ(desktop.opened, QStringList{"https://ordinace.test"});
}

} // namespace
} // namespace zepir
