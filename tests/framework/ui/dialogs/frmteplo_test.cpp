#include "framework/ui/dialogs/frmteplo.h"

#include "framework/context/zibkostka.h"
#include "framework/ui/dialogs/colbugs.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/odborn.h"
#include "tables/ravarodi.h"

#include <QLabel>
#include <QProgressBar>

namespace zepir {
namespace {

class Progress : public testing::Test {
protected:
    void addSpecialty(int id) { window.open<ODBORN>().append(RecordOf<ODBORN>().set(ODBORN::id, id)); }
    QString label(const char* name) const { return window.findChild<QLabel*>(name)->text(); }

    FakeClock clock;
    Station station;
    frmteplo window{"frmteplo", "Uzavření účtů...", 2};
    std::optional<bool> stored;
    Driver ui;
};

TEST_F(Progress, StoresTheBuffersWhenTheComputationIsOver)
{
    ui.start([&] {
        stored = window.run([&] {
            addSpecialty(1);
            EXPECT_FALSE(station.db().rows<ODBORN>().exists());
            window.finish();
        });
    });
    EXPECT_EQ(stored, true);
    EXPECT_EQ(station.db().rows<ODBORN>().count(), 1);
    EXPECT_FALSE(ui.hasWindow());
}

TEST_F(Progress, AFailedClosingStoresNothingKeepsTheLogAndStopsTheChain)
{
    oApp.oPub.set(publics::lRetVal, true);
    ui.start([&] {
        stored = window.run([&] {
            window.zapisakci("Vytvoření dávky - uzavření účtů");
            addSpecialty(1);
            addSpecialty(2);
            station.otherStation().append(RecordOf<ODBORN>().set(ODBORN::id, 2));
        });
    });
    ui.answer("Nepodařilo se uložit změny!");
    EXPECT_EQ(stored, false);
    EXPECT_FALSE(oApp.oPub.get(publics::lRetVal));
    EXPECT_EQ(station.db().rows<ODBORN>().count(), 1);
    EXPECT_TRUE(station.db().find(RAVARODI::akce, "Vytvoření dávky - uzavření účtů"));
}

TEST_F(Progress, ErrorsAreCountedAndListed)
{
    ui.start([&] {
        window.run([&] {
            for (const char* line : {" první ", "druhá", "třetí"}) {
                window.zapistextchyby(line);
                ++window.nPocChyb;
            }
            window.finish();
        });
    });
    EXPECT_EQ(ui.title(), "Výsledek operace ...");
    EXPECT_EQ(ui.text("Operace:"), "Nespecifikovaná akce");
    EXPECT_EQ(ui.text("Počet chyb:"), "3");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(ui.text("edtText"), "první\ndruhá\ntřetí");
    ui.press("OK");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ((*station.db().rows<RAVARODI>().first())[RAVARODI::text], "první\rdruhá\rtřetí");
}

TEST_F(Progress, BarsShowFortyCellsAndAreDrawnOnlyNowAndThen)
{
    int drawn = 0;
    window.onRefresh(&window, [&] { ++drawn; });
    ui.start([&] {
        window.run([&] {
            for (const auto& [percent, cells] : {std::pair{"2"_d, 0}, {3, 1}, {99, 39}, {"37.4"_d, 14}}) {
                clock.advance(std::chrono::seconds(1));
                window.kresliteplo({}, {}, percent);
                EXPECT_EQ(window.findChild<QProgressBar*>("bar1")->value(), cells);
            }
            EXPECT_EQ(label("bar1_nad") + label("bar1_pod"), "Počítám. Čekejte...Hotovo: 37 %");
            ui.picture("frmteplo");

            drawn = 0;
            for (int row = 1; row <= 100'000; ++row)
                window.kresliteplo("Řádek " + QString::number(row), row, 100'000);
            EXPECT_EQ(drawn, 1);
            EXPECT_EQ(label("bar1_pod"), "Hotovo: 100 %");

            // The second bar, too, is drawn full when its job ends, however soon after the last drawing.
            drawn = 0;
            for (int row = 1; row <= 1000; ++row)
                window.kresliteplo2("Soubor " + QString::number(row), row, 1000);
            EXPECT_EQ(drawn, 1);
            EXPECT_EQ(window.findChild<QProgressBar*>("bar2")->value(), 40);
            EXPECT_EQ(label("bar2_pod"), "Hotovo: 100 %");
        });
    });
}

TEST_F(Progress, TheLogDrawsItsIdsFromTheIdServiceAndNamesTheUserWithoutBlanks)
{
    const int taken = nove_id("RAVARODI");
    ASSERT_TRUE(oApp.cUzivatel.startsWith(' '));
    nova_ravarodi("Aktualizace číselníků");
    const auto row = *station.db().rows<RAVARODI>().first();
    EXPECT_EQ(row[RAVARODI::id], taken + 1);
    EXPECT_EQ(row[RAVARODI::cas], Clock::now());
    EXPECT_EQ(row[RAVARODI::uzivatel], oApp.cUzivatel.trimmed());

    ASSERT_OK(oApp.oUniq->nastav_id("RAVARODI", taken));
    EXPECT_NO_THROW(nova_ravarodi("Kolize"));
}

TEST(ErrorList, ShowsOnlyWhatIsNotHidden)
{
    colbugs errors;
    errors.pcTitulek = "Chyby při ukládání dokladu";
    errors.pridej_chybu("", "skrytá", "", 0, true);
    Driver ui;
    ui.start([&] { errors.zobraz_chyby(); });
    EXPECT_FALSE(ui.hasWindow());

    errors.pridej_chybu("", "Chybí datum", "Datum je povinné.");
    errors.pridej_chybu("kod", "Chybí kód");
    EXPECT_THROW(errors.pridej_chybu("kod", "znovu"), Failure);
    ui.start([&] { errors.zobraz_chyby(); });
    EXPECT_EQ(ui.title(), "Chyby při ukládání dokladu");
    EXPECT_THAT(ui.items("lstBugy"), testing::ElementsAre("Chybí datum", "Chybí kód"));
    EXPECT_EQ(ui.text("txtBug"), "Datum je povinné.");
    ui.choose("lstBugy", "Chybí kód");
    EXPECT_EQ(ui.text("txtBug"), "Podrobnější popis chyby není k dispozici.");
}

TEST_F(Progress, ItsPanelPlaysItsOwnAnimationAndAnOwnersPanelWaitsForIt)
{
    window.show();
    const auto* panel = dynamic_cast<const zibkostka*>(window.findChild<QWidget*>("Zibkostka1"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ncisloavi, 2);
    EXPECT_TRUE(panel->isPlaying());
    QWidget owner;
    auto* still = new zibkostka(&owner);
    still->lplayoninit = false;
    owner.show();
    EXPECT_FALSE(still->isPlaying());
    still->play();
    EXPECT_TRUE(still->isPlaying());
    EXPECT_TRUE(panel->isPlaying()) << "each panel plays its own";
}

} // namespace
} // namespace zepir
