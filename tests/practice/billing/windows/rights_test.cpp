#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/os/folders.h"
#include "practice/billing/windows/windows_test.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "support/os/desktop.h"
#include "tables/davky.h"
#include "tables/regpac.h"

#include <QScopeGuard>

namespace zepir {
namespace {

constexpr char kProtected[] = "v souvislosti s nařízením o ochraně osobních údajů";
constexpr char kNoRight[] = "Pro uskutečnění této operace nemáte dostatečné oprávnění!";

/// The batches' windows and runs with a user whose every area stands at one level.
class BatchRights : public BillingWindows {
protected:
    BatchRights() { registerPersonalDataRules(); }
    ~BatchRights() override
    {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        everyArea(Access::Unlimited);
    }

    static void everyArea(Access level)
    {
        for (const Right* area :
             {&uprava.iZibDavky, &uprava.iZibKartot, &uprava.iZibOrdin, &uprava.iZibHromad, &uprava.iZibPlatby})
            area->set(int(level));
    }

    void toolbar(const QString& button)
    {
        ui.start([&form = dynamic_cast<frmhlav&>(ui.window()), button] { form.pressButton(button); });
    }

    RecordOf<DAVKY> batch() const { return *station.db().rows<DAVKY>().first(); }

    TempFolder medium;
};

TEST_F(BatchRights, UnderProtectionAViewerCopiesNoBatchToAMediumNorSendsItNorRecordsTheHandOver)
{
    addBillable(account(2));
    billMonth();
    uconfig.lZibInternet.set(true);
    aplconfig.lZibGdpr.set(true);
    everyArea(Access::Print);
    open("Davky");
    ui.page("Karta");
    ui.press("cmdMedium");
    ui.answer(kProtected);
    ui.press("cmdZPMV");
    ui.answer(kProtected);
    ui.page("Karta EU");
    ui.press("cmdMedium");
    ui.answer(kProtected);
    EXPECT_TRUE(listFiles(medium.path(), "*").isEmpty());

    // Without the protection the copy needs the print level, and recording the day a change.
    aplconfig.lZibGdpr.set(false);
    ui.page("Karta");
    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("bylo dokončeno");
    ui.answer("Mám zapsat datum předání", "Ano");
    ui.answer(kNoRight);
    EXPECT_EQ(medium.read("KDAVKA.111"), file("KDAVKA.111"));
    EXPECT_EQ(batch()[DAVKY::odeslana], QDate());

    everyArea(Access::View);
    const TempFolder another;
    ui.press("cmdMedium");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_TRUE(listFiles(another.path(), "*").isEmpty());
}

TEST_F(BatchRights, TheRegisteredPatientsArePrintedAndHandedOverOnlyAtThePersonalDataLevel)
{
    station.add(card("Žák Čeněk", "111"));
    run("regpac1");
    ui.press("OK");
    ui.answer("úspěšně vytvořena");
    aplconfig.lZibGdpr.set(true);
    everyArea(Access::Print);
    open("RegPac");
    ui.page("Karta");
    ui.press("cmdFaktur");
    ui.answer(kProtected);
    toolbar("tisk");
    ui.answer(kProtected);
    ui.press("cmdMedium");
    ui.answer(kProtected);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(listFiles(medium.path(), "*").isEmpty());

    uprava.iZibDavky.set(int(Access::PrintPersonalData));
    ui.press("cmdFaktur");
    EXPECT_THAT(print(), HasText("80-01-01/1238 Žák Čeněk"));
    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("Kopírování dávky na médium bylo dokončeno.");
    ui.answer("registračních lístků do evidence?", "Ano");
    EXPECT_FALSE(station.db().matching(REGPAC::odeslana, QDate()).exists());
}

TEST_F(BatchRights, TheRunsPrintNoProtocolThatNamesPatientsBelowTheLevel)
{
    addAccount(account(4)); // without procedures, a fault that the protocol names with the patient
    station.add(card("Novák Jan", "111"));
    everyArea(Access::View);
    run("kontrol1");
    ui.press("OK");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    ui.answer("Soubor obsahuje celkem 1 chybu!");
    ui.answer("Rekapitulace ambulantních účtů");
    EXPECT_TRUE(printers.jobs.empty());

    const QString answer = folder.write("12345678.O04", "8001011238 207  01012024\r\n");
    // The runs of birth numbers need more than printing, but less than the protected data.
    aplconfig.lZibGdpr.set(true);
    everyArea(Access::Import);
    run("KontroRC");
    ui.choosePath(answer);
    ui.answer("Výsledky kontroly rodných čísel");
    ui.answer(kProtected);
    ui.answer("Přejete si provést aktualizaci", "Ne");
    EXPECT_TRUE(printers.jobs.empty());

    run("DavkaRC");
    ui.answer(kProtected);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_TRUE(listFiles(folder / "SPRAVCE", "*.I*").isEmpty());
}

} // namespace
} // namespace zepir
