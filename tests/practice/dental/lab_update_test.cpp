#include "framework/context/aplikace.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/core/settings.h"
#include "practice/dental/module.h"
#include "support/driver/driver.h"
#include "support/surgery/surgery.h"
#include "tables/stomav.h"

namespace zepir {
namespace {

struct LabUpdate : Surgery {
    LabUpdate()
    {
        fconfig.cZibLicZepir.set("D");
        registerDental();
        station.add(RecordOf<STOMAV>().set(STOMAV::kod, "111111").set(STOMAV::naz, "Můstek"));
        fconfig.cZibVerStomav.set("011");
        EXPECT_OK(makeFolder(folder));
    }

    void update()
    {
        ui.start([] { oApp.oSession->spustform("AktLab"); });
        ui.choose("Zibopg1", "aktualizace z počítače");
        ui.enter("txtAdresar", folder);
        ui.press("OK");
        ui.press("OK");
    }

    const QString folder = documentsFolder() + "laboratore";
    Driver ui;
};

TEST_F(LabUpdate, AListCutInItsLastLineIsRefusedAndTheOldOneStays)
{
    const QString whole = "123456,\"Korunka celokeramická\"\r\nL00123,\"Inlej\"\r\n";
    for (const QString& cut : {whole.chopped(4), whole.chopped(10), whole.chopped(14),
                               QString("123456,\"Korunka\"\r\n"
                                       "L00")}) {
        ASSERT_OK(writeFile(joinPath(folder, "STOMAV.012"), encode(cut, CodePage::Ibm852)));
        update();
        ui.answer("Číselník stomatologických výrobků podle laboratoří nebyl aktualizován.\nŘádek 2: Soubor končí "
                  "uprostřed");
        EXPECT_EQ(db.rows<STOMAV>().count(), 1) << cut;
        EXPECT_EQ(fconfig.cZibVerStomav(), "011");
    }

    ASSERT_OK(writeFile(joinPath(folder, "STOMAV.012"), encode(whole, CodePage::Ibm852)));
    update();
    ui.answer("Aktualizace číselníku stomatologických výrobků podle laboratoří byla provedena.");
    EXPECT_EQ(db.rows<STOMAV>().count(), 2);
    EXPECT_EQ(db.find(STOMAV::kod, "L00123").value()[STOMAV::naz], "Inlej");
    EXPECT_EQ(fconfig.cZibVerStomav(), "012");
}

} // namespace
} // namespace zepir
