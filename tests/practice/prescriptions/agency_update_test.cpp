#include "framework/context/aplikace.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "practice/codelists/update/module.h"
#include "practice/core/settings.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/sukl_ces.h"
#include "tables/sukl_klp.h"

namespace zepir {
namespace {

TEST(AgencyUpdate, LoadsTheListsWhoseFirstLineNamesTheirColumns)
{
    FakeClock clock;
    Station station;
    TempFolder files;
    registerCodeListUpdate();
    // Columns in their own order; one that the table lacks is dropped.
    const auto write = [&](const char* name, const QString& text) {
        ASSERT_OK(writeFile(files / name, encode(text, CodePage::Ibm852)));
    };
    write("SUKL_CES.7", "nazev,neznamy,cesta\r\nDermální podání,x,DERMÁLNÍ\r\nÚstní podání,y,PERORÁLNÍ\r\n");
    write("SUKL_KLP.2", "kod,nazev,thc\r\n9000001,CANNABIS FLOS 22%,22\r\n");
    write("SUKL_KLP.1", "kod,nazev\r\n9000009,STARÝ\r\n");
    Driver ui;
    ui.start([] { oApp.oSession->spustform("dlg_aktsukl"); });
    ui.choose("Zibopg1", "aktualizace z počítače");
    ui.press("txtAdresar_pick");
    ui.choosePath(files.path());
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Aktualizace číselníků SUKL");
    EXPECT_TRUE(ui.isChecked("Cesty podání"));
    EXPECT_FALSE(ui.isEnabled("Lékové formy"));
    ui.picture("dlg_aktsukl");
    ui.press("OK");
    ui.answer("Aktualizace číselníků byla provedena.");

    const Database& db = station.db();
    EXPECT_EQ(db.find(SUKL_CES::cesta, "PERORÁLNÍ").value()[SUKL_CES::nazev], "Ústní podání");
    EXPECT_EQ(db.find(SUKL_KLP::kod, "9000001").value()[SUKL_KLP::thc], "22");
    EXPECT_FALSE(db.find(SUKL_KLP::kod, "9000009"));
    EXPECT_EQ(fconfig.cZibVerCes(), "7");
    EXPECT_EQ(fconfig.cZibVerKlp(), "2");
    EXPECT_EQ(fconfig.cZibVerFor(), "000");

    // A newer file cut in its last line is refused, and the list keeps its rows and its version.
    write("SUKL_CES.8", "nazev,neznamy,cesta\r\nNové podání,x,NOVÁ\r\nÚstní podání,y,PERO");
    ui.start([] { oApp.oSession->spustform("dlg_aktsukl"); });
    ui.choose("Zibopg1", "aktualizace z počítače");
    ui.press("txtAdresar_pick");
    ui.choosePath(files.path());
    ui.press("OK");
    ui.press("OK");
    ui.answer("Číselník \"Cesty podání\" se nepodařilo načíst ze souboru SUKL_CES.8 a zůstává beze změny.\rŘádek 3: "
              "Soubor končí uprostřed řádku, není celý.");
    ui.answer("Tyto číselníky nebyly aktualizovány:\rCesty podání");
    EXPECT_FALSE(db.find(SUKL_CES::cesta, "NOVÁ"));
    EXPECT_EQ(db.find(SUKL_CES::cesta, "PERORÁLNÍ").value()[SUKL_CES::nazev], "Ústní podání");
    EXPECT_EQ(fconfig.cZibVerCes(), "7");
}

} // namespace
} // namespace zepir
