#include "framework/ui/dialogs/dlgexdat.h"
#include "platform/os/folders.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/ravarodi.h"

namespace zepir {
namespace {

TEST(Dlgexdat, WantsAFileInAnExistingFolderAndKeepsItsSpelling)
{
    const Station station;
    const TempFolder folder;
    ASSERT_OK(makeFolder(folder / "Moje"));
    aplconfig.lZibGdprMoniUsr.set(true);
    dlgexdat dialog("cenik");
    dialog.lcOption = {"cena 1", "", "cena 3"};
    dialog.lcTeplo = "Ceník";
    Driver ui;
    ui.show(dialog);

    ui.press("cena 3");
    for (const auto& [path, warning] :
         {std::pair{folder / "Moje/", "Nebyl zadán název souboru"}, {folder / "neni/a", "Neexistuje složka"}}) {
        ui.enter("Data uložit do souboru:", path);
        ui.press("OK");
        ui.answer(warning);
    }
    ui.enter("Data uložit do souboru:", folder / "Moje/ceny");
    ui.press("OK");

    EXPECT_EQ(dialog.lcSoubXls, folder / "Moje/ceny.XLS");
    EXPECT_EQ(dialog.lnTyp, 3);
    EXPECT_EQ(station.db().rows<RAVARODI>().first().value()[RAVARODI::akce], "Ceník - export do excelu");
}

} // namespace
} // namespace zepir
