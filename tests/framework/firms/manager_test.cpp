#include "data_source.h"
#include "framework/config/bezp.h"
#include "framework/config/user_accounts.h"
#include "framework/config/version_marks.h"
#include "framework/context/rights.h"
#include "framework/db/default_data.h"
#include "framework/firms/firm_dialogs.h"
#include "framework/firms/frmspravce2.h"
#include "platform/os/files.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace zepir {
namespace {

using namespace testing;

class Manager : public DataSource {
protected:
    void open(FirmChoice::Code mode = FirmChoice::Manager)
    {
        ui.start([mode] { manageFirms(mode); });
    }

    Driver ui;
};

TEST_F(Manager, AddsAPracticeAsTheNextVariantOfItsName)
{
    addFirm("Ordinace", 2025);
    ASSERT_TRUE(zaloz_vychozi(defaultsFolder()));
    open();
    ui.press("Přidat");
    ui.press("OK");
    ui.answer("Musíte určit název firmy!");
    ui.enter("Název", " ordinace ");
    ui.enter("Poznámka", "u nádraží");
    ui.press("OK");
    ui.waitUntil([&] { return ui.title() == "Správa zdravotnických zařízení"; });
    EXPECT_EQ(ui.text("datapath"), root / "Data/DATA2/");
    EXPECT_EQ(ui.text("zepirtype") + ui.text("poznamka") + ui.text("zpracrok") + ui.text("varianta"),
              "Volu nádraží20252");
    ui.picture("frmspravce2-firma");
    ui.press("Konec");
    EXPECT_EQ(listedNames(), QStringList({"Ordinace", "Ordinace"}));
    EXPECT_EQ(oApp.cUzivatel, "");
}

// Beside a practice that only a newer program opens, adding one asks first, saying that the station is behind.
TEST_F(Manager, AddingBesideAPracticeOfANewerVersionSaysThatTheStationIsBehind)
{
    addFirm("Budoucí", 2026, 1, "2099.1");
    open();
    ui.press("Přidat");
    ui.answer("V datovém zdroji je ordinace \"Budoucí\" s daty verze 2099.1, kterou zná až novější program", "Ne");
    EXPECT_EQ(ui.title(), "Správa zdravotnických zařízení");
    ui.press("Přidat");
    ui.answer("Přesto chcete založit novou ordinaci?", "Ano");
    ui.press("Storno");
    ui.press("Konec");
    EXPECT_EQ(listedNames(), QStringList({"Budoucí"}));
}

TEST_F(Manager, EveryButtonHasAnAccessKeyOfItsOwn)
{
    open();
    QSet<QKeySequence> taken;
    for (const QAbstractButton* button : ui.window().findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&ui.window()) || button->text().isEmpty())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        EXPECT_FALSE(key.isEmpty()) << button->text().toStdString();
        EXPECT_FALSE(taken.contains(key)) << button->text().toStdString();
        taken << key;
    }
    EXPECT_GE(taken.size(), 6);
    ui.key(Qt::Key_P, Qt::AltModifier);
    ui.press("OK");
    ui.answer("Musíte určit název firmy!");
    ui.press("Storno");
    ui.press("Konec");
}

TEST_F(Manager, ChangesTheSelectedPracticeWhileAnotherStationRemovesOne)
{
    addFirm("Adam");
    const QString folder = addFirm("Bára");
    addFirm("Cyril");
    open();
    ui.choose("strom", "Bára");
    ui.press("Změnit");
    firms().zrus_firmu(1);
    // The register stores 30 characters of a name.
    ui.type("ZibtxtNazev", QString(31, u'a'));
    EXPECT_EQ(ui.text("ZibtxtNazev").size(), 30);
    EXPECT_EQ(ui.notice(), "Pole pojme nejvýše 30 znaků.");
    ui.enter("ZibtxtNazev", "dana");
    ui.enter("txtRok", "1899");
    ui.press("Zibtxtlogo_pick");
    ui.choosePath(root.write("znak.bmp", "logo"));
    ui.press("OK");
    ui.answer("Musíte určit rok zpracování firmy!");
    EXPECT_TRUE(ui.hasFocus("txtRok"));
    ui.enter("txtRok", "1900");
    ui.press("OK");
    ui.press("Konec");

    EXPECT_EQ(listedNames(), QStringList({"Cyril", "Dana"}));
    EXPECT_EQ(dejlogo(*settingsIn(folder)), "BITMAPY\\znak.bmp");
    EXPECT_EQ(*readFile(dejfirmy()->withFolder(folder)->bitmapa), "logo");
}

TEST_F(Manager, RemovesAPracticeOnlyWhileNobodyWorksInIt)
{
    const QString folder = addFirm("Ordinace");
    root.write("Data/DATA1/ZALOHY/a.zip", "x");
    root.write("Data/DATA1/MEDIA/b.pdf", "x");
    Database otherStation = *Database::open(folder + "zepir.dbc");
    open();
    ui.press("Zrušit");
    EXPECT_EQ(ui.find<QCheckBox>("Zibchkodsunuto").text(), "Vymazat včetně obsahu složky .\\ODSUNUTO");
    EXPECT_EQ(ui.find<QCheckBox>("Zibchkerecept").text(), "Vymazat včetně obsahu složky .\\ERECEPTY");
    ui.check("Zibchkall");
    ui.press("OK");
    // A mere Enter on the second question keeps the practice.
    EXPECT_THAT(ui.windowText(), HasText("Opravdu chcete vymazat „Ordinace“ se všemi daty?"));
    ui.key(Qt::Key_Return);
    EXPECT_EQ(firms().all()->size(), 1u);
    ui.press("Zrušit");
    ui.check("Zibchkall");
    ui.press("OK");
    ui.answer("Vymazání nelze vzít zpět.", "Ano");
    ui.answer("Data firmy nelze vymazat.");
    EXPECT_TRUE(fileExists(folder + "ZIB_USER.DBF") && fileExists(folder + "MEDIA/b.pdf"));
    EXPECT_EQ(firms().all()->size(), 1u);

    otherStation.close();
    root.write("Data/DATA1/zepir.dbc", "damaged");
    ui.press("Zrušit");
    ui.check("Zibchkall");
    ui.check("Zibchkzalohy", false);
    ui.press("OK");
    ui.answer("Vymazání nelze vzít zpět.", "Ano");
    ui.waitUntil([&] { return ui.title() == "Správa zdravotnických zařízení"; });
    EXPECT_EQ(listFiles(folder) + listFolders(folder), QStringList{"ZALOHY"});
    EXPECT_TRUE(firms().all()->empty());
    ui.press("Zrušit");
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(Manager, NeverRemovesANewPracticeThatTookTheSelectedOnesPlace)
{
    const QString folder = addFirm("Stará");
    open();
    ui.press("Zrušit");
    firms().zrus_firmu(1);
    ASSERT_OK(removeFolder(folder));
    ASSERT_EQ(addFirm("Nová"), folder);
    ui.press("OK");
    ui.answer("změnila jiná stanice");
    EXPECT_EQ(ui.items("strom"), QStringList{"Nová"});
    ui.press("Konec");
}

TEST_F(Manager, ResetsTheAdministratorsPassword)
{
    const auto settings = settingsIn(addFirm("Ordinace"));
    open();
    ui.press("Správce");
    ui.check("Změnit heslo správce této firmy na výchozí");
    ui.press("OK");
    ui.press("Konec");
    EXPECT_TRUE(bezp::verify("qvk", dejheslo(*settings, kSpravce)));
}

TEST_F(Manager, TheServiceModeReleasesTheUpgrade)
{
    ulozverziapp(*oApp.oAZumpa, "ZEPIR", "2027.1");
    open(FirmChoice::ServiceTool);
    EXPECT_EQ(ui.title(), "Správa zdravotnických zařízení") << "the practice names its manager so in both modes";
    EXPECT_FALSE(ui.has("Přidat"));
    ui.press("Upgrade firem");
    ui.answer("hromadný upgrade", "Ano");
    EXPECT_TRUE(ui.hasReturned()) << "the manager closes, as its tree needs the list of practices";
    EXPECT_TRUE(oApp.oDatovyZdroj->dynupgrade);
    EXPECT_FALSE(dejverziapp(*oApp.oAZumpa, "ZEPIR", "2027.1"));
}

TEST_F(Manager, ACopyIsProposedBesideItsSourceAndNeverOverAFolder)
{
    addFirm("Ordinace");
    auto& dialog = ui.open<dlgzmenfirmu>(dlgzmenfirmu::Operation::Copy, dejfirmy()->rows()[0]);
    EXPECT_EQ(dialog.Zibtxtdata, root / "Data/DATA2/");
    EXPECT_FALSE(ui.has("ZibtxtNazev"));
    makeFolder(dialog.Zibtxtdata).orThrow();
    ui.press("OK");
    ui.answer("Musíte určit odlišné umístění kopie firmy!");
    ui.press("Storno");
}

TEST_F(Manager, TheServiceCodeIsLongAndEachWrongOneBringsANewChallengeAndALongerWait)
{
    bool granted = true;
    ui.start([&] { granted = askServiceAccess(); });
    ui.answer("Servisní vstup není povolen");
    EXPECT_FALSE(granted);

    setInstallation("security/serviceSecret", "tajemství");
    const auto codeOf = [](const QString& shown) { return serviceCodeFor(shown, "tajemství"); };
    ui.start([&] { granted = askServiceAccess(); });
    QStringList challenges{ui.text("Zibtxtdotaz")};
    std::vector<std::chrono::milliseconds> waits;
    for (int wrong = 0; wrong < 3; ++wrong) {
        const auto before = Clock::ticks();
        // The code of the challenge before is wrong for the next one.
        ui.type("Zibtxtodpoved", wrong == 0 ? "0000" : codeOf(challenges[wrong - 1]));
        ui.press("OK");
        ui.answer("Tento kód není správný.");
        waits.push_back(Clock::ticks() - before);
        challenges << ui.text("Zibtxtdotaz");
        EXPECT_NE(challenges.back(), challenges[wrong]);
        EXPECT_EQ(ui.text("Zibtxtodpoved"), "");
    }
    using namespace std::chrono_literals;
    EXPECT_THAT(waits, ElementsAre(1s, 2s, 4s));
    EXPECT_EQ(codeOf(challenges.back()).size(), 10);
    ui.type("Zibtxtodpoved", " " + codeOf(challenges.back()) + " ");
    ui.press("OK");
    EXPECT_TRUE(granted);
}

TEST_F(Manager, TheMainAdministratorsPasswordNeedsTheOldOneAlsoAfterTheServiceCode)
{
    ulozheslo(*oApp.oAZumpa, {}, bezp::dej_hash_string("Stare123"));
    open(FirmChoice::ManagerByService);
    ui.press("Superheslo");
    ui.type("Nové heslo", "Nove4567");
    ui.type("Kontrola hesla", "Nove4567");
    ui.press("OK");
    ui.answer("Staré heslo je nesprávné!");
    ui.type("Staré heslo", "Stare123");
    ui.press("OK");
    ui.press("Konec");
    EXPECT_TRUE(bezp::verify("Nove4567", dejheslo(*oApp.oAZumpa)));
}

} // namespace
} // namespace zepir
