#include "framework/context/aplikace.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "practice/codelists/update/module.h"
#include "practice/core/settings.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/sukl_ces.h"

namespace zepir {
namespace {

class AgencyLists : public testing::Test {
protected:
    AgencyLists() { registerCodeListUpdate(); }

    void write(const QString& name, const QByteArray& bytes) const { ASSERT_OK(writeFile(files / name, bytes)); }

    void update()
    {
        ui.start([] { oApp.oSession->spustform("dlg_aktsukl"); });
        ui.choose("Zibopg1", "aktualizace z počítače");
        ui.press("txtAdresar_pick");
        ui.choosePath(files.path());
        ui.press("OK");
        ui.press("OK");
    }

    FakeClock clock;
    Station station;
    TempFolder files;
    Driver ui;
};

TEST_F(AgencyLists, AFileWithoutRowsLeavesTheListAndItsVersion)
{
    write("SUKL_CES.7", encode(QString("nazev,cesta\r\nÚstní podání,PERORÁLNÍ\r\n"), CodePage::Ibm852));
    update();
    ui.answer("Aktualizace číselníků byla provedena.");
    ASSERT_EQ(fconfig.cZibVerCes(), "7");

    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("nazev,cesta\r\n"), QByteArray("nazev,cesta"), QByteArray("\r\n\r\n  \r\n"),
          QByteArray("\r\r\r"), QByteArray("nazev,cesta\r\r")}) {
        write("SUKL_CES.8", bytes);
        update();
        if (bytes.isEmpty())
            ui.picture("dlg_aktsukl_empty_file");
        ui.answer("Číselník \"Cesty podání\" se nepodařilo načíst ze souboru SUKL_CES.8 a zůstává beze změny.\r"
                  "Soubor SUKL_CES.8 neobsahuje žádný řádek číselníku.");
        ui.answer("Tyto číselníky nebyly aktualizovány:\rCesty podání");
        EXPECT_EQ(station.db().rows<SUKL_CES>().count(), 1) << bytes.constData();
        EXPECT_EQ(fconfig.cZibVerCes(), "7");
    }

    // An old editor's line ends.
    write("SUKL_CES.8",
          encode(QString("nazev,cesta\rDermální podání,DERMÁLNÍ\rÚstní podání,PERORÁLNÍ\r"), CodePage::Ibm852));
    update();
    ui.answer("Aktualizace číselníků byla provedena.");
    EXPECT_EQ(station.db().rows<SUKL_CES>().count(), 2);
    EXPECT_EQ(station.db().find(SUKL_CES::cesta, "DERMÁLNÍ").value()[SUKL_CES::nazev], "Dermální podání");
    EXPECT_EQ(fconfig.cZibVerCes(), "8");
}

} // namespace
} // namespace zepir
