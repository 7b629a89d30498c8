#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/firms/firm_register.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/accounts/module.h"
#include "practice/billing/windows/windows_test.h"
#include "practice/core/dialogs/module.h"
#include "tables/davky.h"
#include "tables/doleva.h"
#include "tables/faktury.h"
#include "tables/vykaza.h"

#include <QDir>
#include <QScopeGuard>

namespace zepir {
namespace {

const QDate kHandedOver(2025, 4, 7);

class Claims : public BillingWindows {
protected:
    Claims() { registerAccounts(); }

    frmhlav& agenda() { return dynamic_cast<frmhlav&>(ui.window()); }

    void toolbar(const QString& button)
    {
        ui.start([&form = agenda(), button] { form.pressButton(button); });
    }

    void handOver() const
    {
        for (auto row : station.db().rows<DAVKY>().toList())
            station.db().update(row.set(DAVKY::odeslana, kHandedOver));
    }

    RecordOf<DAVKY> batch() const { return *station.db().rows<DAVKY>().withDeleted().first(); }
};

/// How a user tidies the batch folder after sending its files.
enum class TakenAway { Moved, Renamed, Deleted };

class GoneFiles : public Claims, public testing::WithParamInterface<TakenAway> {
protected:
    void takeAway(const QString& path) const
    {
        switch (GetParam()) {
        case TakenAway::Moved:
            ASSERT_TRUE(renameFile(path, elsewhere.path() + "/" + fileNameOf(path)));
            break;
        case TakenAway::Renamed:
            ASSERT_TRUE(renameFile(path, path + ".odeslano"));
            break;
        case TakenAway::Deleted:
            ASSERT_TRUE(eraseFile(path));
            break;
        }
    }

    TempFolder elsewhere;
};

TEST_P(GoneFiles, AHandedOverBatchWhoseFilesLeaveTheFolderKeepsItsAccountsAndCapitationBilled)
{
    station.add(card("Novák Jan", "111", kDay.addYears(-1)));
    addBillable(account(2));
    run("davka1");
    ui.answer("Vytvoření souboru dávek");
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    ui.answer("Rekapitulace ambulantních účtů");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    ui.answer("Vytvoření faktur");
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    ASSERT_NE(batch()[DAVKY::kapcena], 0);
    handOver();
    takeAway(runFilePath(batch()[DAVKY::kdavka]));
    takeAway(runFilePath(batch()[DAVKY::fdavka]));

    // The card names what is missing.
    open("Davky");
    ui.page("Karta");
    EXPECT_THAT(ui.text("kdavka"), HasText("(soubor chybí)"));
    ui.closeWindow();

    open("ucty");
    ui.key(Qt::Key_F10);
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("Účet 0000002 (Novák Jan): dávka č. 2 pojišťovny 111 za "
                                                        "03/2025, předána 07.04.2025"),
                                                HasText("v adresáři pro dávky chybí")));
    ui.answer("Přejete si účet přesto otevřít?", "Ano");
    ui.answer("Počet otevřených účtů: 1");
    ui.closeWindow();

    // Said before the first question, and the reopened account stays out of an original batch.
    run("davka1");
    ui.answer("Tyto předané dávky nemají v adresáři pro dávky své soubory");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    EXPECT_THAT(ui.windowText(), HasText("Účet 0000002 (Novák Jan)"));
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_TRUE(ui.hasReturned());

    // Deleted from the overview too, its row still tells that the month's capitation went to the insurer.
    open("Davky");
    toolbar("vymazh");
    ui.answer("Přejete si záznam přesto vymazat?", "Ano");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ui.closeWindow();
    run("davka1");
    ui.answer("Tyto předané dávky nemají v adresáři pro dávky své soubory");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkAUAno", false);
    ui.check("chkKapAno", true);
    ui.answer("Obsah souboru dávek");
    ui.answer("Kapitační platba pojišťovně 111 za období 03/2025 již byla vyúčtována");
    // Said before a recapitulation of nothing and the invoices' question.
    ui.answer("Za období 03/2025 již bylo vše vyúčtováno");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(station.db().rows<FAKTURY>().count(), 1);
    EXPECT_FALSE(QDir(folder / "SPRAVCE/D_2025_03_P_2").exists());
}

std::string nameOf(const testing::TestParamInfo<TakenAway>& info)
{
    const char* const names[] = {"Moved", "Renamed", "Deleted"};
    return names[size_t(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Tidied, GoneFiles, testing::Values(TakenAway::Moved, TakenAway::Renamed, TakenAway::Deleted),
                         nameOf);

TEST_F(Claims, AnAccountMovedToAnotherInsurerAfterItsHandOverIsAskedAndNoInsurerGetsItsCorrection)
{
    addBillable(account(2));
    billMonth();
    handOver();
    open("ucty");
    ui.key(Qt::Key_F9);
    ui.answer("Přejete si účet přesto otevřít?", "Ano");
    ui.page("Karta");
    toolbar("zmena");
    ui.enter("hpoj", "211");
    toolbar("uloz");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("dávka č. 2 pojišťovny 111 za 03/2025, předána 07.04.2025"),
                                                HasText("přesto změnit na 211?")));
    ui.answer("Přejete si pojišťovnu účtu přesto změnit na 211?", "Ne");
    EXPECT_EQ((*station.db().rows<UCTY>().first())[UCTY::hpoj], "111");
    toolbar("uloz");
    ui.answer("Přejete si pojišťovnu účtu přesto změnit na 211?", "Ano");
    EXPECT_EQ((*station.db().rows<UCTY>().first())[UCTY::hpoj], "211");
    ui.closeWindow();

    run("davka1");
    ui.choose("txtDavChar", "O");
    ui.press("OK");
    ui.answer("Obsah souboru dávek");
    ui.answer("Dávka ambulantních účtů");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("Tyto účty nelze opravit"),
                                                HasText("Účet 0000002 (Novák Jan) je nyní u pojišťovny 211"),
                                                HasText("Opravu přijme jen pojišťovna 111")));
    ui.answer("Vytváření dávky bude přerušeno!");
    EXPECT_FALSE(QDir(folder / "SPRAVCE/D_2025_03_O").exists());
    EXPECT_EQ(openAccounts(), 1);
}

TEST_F(Claims, AFlatRateOrMaximumChosenWithNoneAgreedIsSaidBeforeTheRun)
{
    addBillable(account(2));
    run("davka1");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    ui.check("chkMaxUhrAno");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("\"Uplatnit maximální úhradu dle osobní konfigurace\""),
                                                testing::Not(HasText("paušál na výkony"))));
    ui.answer("Tyto volby dávku nijak nezmění", "Storno");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(openAccounts(), 1);

    // An amount agreed with any insurer asks nothing, and the box is proposed as it was left.
    uconfig.cZibMaxPoj[1].set("211");
    uconfig.nZibMaxKc[1].set(500);
    billMonth();
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Claims, ASecondPracticeOfTheSameFacilityIsRefusedTheBatchFolderOfTheFirst)
{
    registerPracticeSettings();
    const auto unregistered = qScopeGuard([] { oApp.datovy_zdroj.clear(); });
    oApp.datovy_zdroj = station.dataSource();
    ASSERT_OK(zaloz_freetab(oApp.datovy_zdroj, kRegisterFile));
    FirmRegister firms(joinPath(oApp.datovy_zdroj, kRegisterFile));
    firms.pridej_firmu(oApp.sys_datapath1);
    ASSERT_OK(oApp.oFConfig.ulozkonfig());
    ASSERT_OK(oApp.oUConfig.ulozkonfig());
    station.openPractice(2);
    firms.pridej_firmu(oApp.sys_datapath1);
    prepare(folder.path());
    ASSERT_OK(oApp.oFConfig.ulozkonfig());
    ASSERT_OK(oApp.oUConfig.ulozkonfig());
    addBillable(account(2));

    run("davka1");
    EXPECT_THAT(ui.windowText(), HasText("DATA1/, která vyúčtovává pod stejným IČZ"));
    ui.answer("Zadejte v Hlavním nastavení programu na záložce Dávky adresář, který jiná firma nepoužívá.");
    EXPECT_TRUE(ui.hasReturned());
    open("cfg_prog");
    ui.press("OK");
    ui.answer("používá i firma ve složce");
    ui.press("Storno");

    // Another facility may share it, and so may this one once the other leaves it.
    uconfig.cZibIcz.set("87654329");
    ASSERT_OK(oApp.oUConfig.ulozkonfig());
    billMonth();
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Claims, AMissingIcpSaysWhoMayWriteItWhereTheUserMayNot)
{
    const auto restored = qScopeGuard([] { uprava.lZibNastaveni.set(true); });
    uconfig.cZibIcp.set("");
    uprava.lZibNastaveni.set(false);
    run("davka1");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("Zapište IČP do osobní konfigurace lékaře"),
                                                HasText("právo \"Nastavení základní konfigurace\"")));
    ui.answer("Vytvoření dávky");
    EXPECT_TRUE(ui.hasReturned());
}

/// A trip of the 10th and a line of irregular care, billed by March's batch.
class CorrectedCare : public Claims {
protected:
    CorrectedCare()
    {
        station.db().rows<POJISTOV>().set(POJISTOV::sazbakm, "5.50"_d);
        station.add(RecordOf<VYKONY>().set(VYKONY::kod, "01023").set(VYKONY::bod, 10));
        station.add(RecordOf<VYKONY>().set(VYKONY::kod, "01021").set(VYKONY::bod, 12));
        station.add(RecordOf<VYKAZA>()
                        .set(VYKAZA::vdat, kDay)
                        .set(VYKAZA::vrod, "80-01-01/1238")
                        .set(VYKAZA::vpoj, "111")
                        .set(VYKAZA::vkod, "01023")
                        .set(VYKAZA::vdg1, "Z000")
                        .set(VYKAZA::vodb, "001")
                        .set(VYKAZA::vbod, 10)
                        .set(VYKAZA::provedl, uconfig.cZibLekar()));
        station.add(RecordOf<DOLEVA>()
                        .set(DOLEVA::vdat, kDay)
                        .set(DOLEVA::vrod, "80-01-01/1238")
                        .set(DOLEVA::vpoj, "111")
                        .set(DOLEVA::vkm, 12)
                        .set(DOLEVA::provedl, uconfig.cZibLekar()));
    }

    /// The run of irregular care and trips alone, to its first question after the contents.
    void startCareRun()
    {
        run("davka1");
        ui.answer("Vytvoření souboru dávek");
        for (const char* box : {"chkAUAno", "chkKapAno"})
            ui.check(box, false);
        ui.check("chkNPAno");
        ui.check("chkDopAno");
        ui.press("OK");
    }

    /// Opens the report on its row and asks to correct it.
    void correct(const QString& form)
    {
        open(form);
        ui.page("Karta");
        toolbar("zmena");
    }
};

TEST_F(CorrectedCare, ABilledTripOrLineCorrectedAfterwardsIsAskedOfAndLeftToACorrectiveBatch)
{
    startCareRun();
    ui.answer("Vytvoření faktur");
    ui.answer("Soubory dávek a faktur byly úspěšně vytvořeny.");
    ASSERT_TRUE(file("KDAVKA.111").contains("12"));

    correct("doleva");
    EXPECT_THAT(ui.windowText(), HasText("Tuto cestu již vyúčtovala původní dávka"));
    ui.answer("Přejete si záznam přesto opravit?", "Ano");
    ui.enter("vkm", "14");
    toolbar("uloz");
    ui.closeWindow();
    correct("vykaz");
    EXPECT_THAT(ui.windowText(), HasText("Tento výkon již vyúčtovala původní dávka"));
    ui.answer("Přejete si záznam přesto opravit?", "Ano");
    ui.enter("vkod", "01021");
    toolbar("uloz");
    ui.closeWindow();
    ASSERT_EQ((*station.db().rows<DOLEVA>().first())[DOLEVA::vkm], 14);
    ASSERT_EQ((*station.db().rows<VYKAZA>().first())[VYKAZA::vkod], "01021");

    // Still asked of once corrected.
    correct("doleva");
    ui.answer("Přejete si záznam přesto opravit?", "Ne");
    ui.closeWindow();

    startCareRun();
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("Cesta 10.03.2025 80-01-01/1238 (opravená po vyúčtování): dávka č. "),
                               HasText("Nepravidelná péče 10.03.2025 80-01-01/1238 01021 (opravená po vyúčtování)")));
    ui.answer("Původní dávka již vyúčtovala");
    ui.answer("Za období 03/2025 již bylo vše vyúčtováno");
    EXPECT_FALSE(QDir(folder / "SPRAVCE/D_2025_03_P_2").exists());
}

} // namespace
} // namespace zepir
