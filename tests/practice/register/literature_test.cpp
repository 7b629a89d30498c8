#include "framework/context/picker.h"
#include "framework/print/module.h"
#include "practice/register/literature.h"
#include "practice/register/module.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/station/station.h"

namespace zepir {
namespace {

struct Literature : testing::Test {
    Literature()
    {
        registerPatientTools();
        registerPrint();
    }

    void addEntry(const QString& code, const QString& description) const
    {
        station.add(RecordOf<RESERSE>().set(RESERSE::kod, code).set(RESERSE::naz, description));
    }
    frmReserse& open()
    {
        ui.start([] { oApp.oSession->spustform("reserse"); });
        return dynamic_cast<frmReserse&>(ui.window());
    }
    QString current() { return dynamic_cast<frmReserse&>(ui.window()).mainTable().get<QString>("naz"); }
    void add() { ui.key(Qt::Key_Insert, Qt::ControlModifier); }
    void edit() { ui.key(Qt::Key_Return, Qt::ControlModifier); }
    void save() { ui.key(Qt::Key_Right, Qt::ControlModifier); }
    QString print()
    {
        const size_t before = printers.jobs.size();
        ui.start([this] { dynamic_cast<frmReserse&>(ui.window()).tisk(); });
        EXPECT_THAT(ui.windowText(), HasText("Literatura"));
        ui.press("cmdTisk");
        ui.press("Konec");
        return printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf) : QString();
    }

    FakeClock clock;
    Station station;
    FakePrinters printers;
    Driver ui;
};

TEST_F(Literature, ADescriptionIsRequiredAndACodeMayRepeatOrBeEmpty)
{
    open();
    add();
    ui.enter("txtKod", "KARD");
    save();
    ui.answer("Popis článku nemůže být prázdný!");
    EXPECT_TRUE(ui.hasFocus("txtNaz"));
    ui.type("txtNaz", "Novák: Srdce a cévy, 2024");
    EXPECT_EQ(ui.text("txtNaz"), "Novák: Srdce a cévy,");
    save();
    add();
    ui.enter("txtKod", "KARD");
    ui.enter("txtNaz", "Svoboda: Arytmie");
    save();
    add();
    ui.enter("txtNaz", "Bez kódu");
    save();
    EXPECT_EQ(station.db().matching(RESERSE::kod, "KARD").count(), 2);
    EXPECT_EQ(station.db().rows<RESERSE>().count(), 3);
}

TEST_F(Literature, ALongerStoredDescriptionIsKeptWhole)
{
    const QString longer = "Dvořák, Černý: Léčba hypertenze ve stáří";
    addEntry("HYP", longer);
    open();
    edit();
    ui.enter("txtKod", "HYP2");
    ui.key(Qt::Key_Tab);
    save();
    EXPECT_EQ(station.db().find(RESERSE::kod, "HYP2")->get<QString>("naz"), longer);
}

TEST_F(Literature, TheListOpensOnItsLastEntryAndAPickOnTheCode)
{
    addEntry("BA", "Druhý");
    addEntry("AB", "První");
    addEntry("CA", "Třetí");
    open();
    EXPECT_EQ(current(), "Třetí");
    ui.key(Qt::Key_Escape);

    std::optional<prenosy> chosen;
    for (const auto& [wanted, standsOn] : {std::pair("B", "Druhý"), {"BB", "Třetí"}, {"", "První"}}) {
        ui.start([&, wanted] { chosen = pick("reserse", wanted); });
        EXPECT_EQ(ui.title(), "Vyhledejte kód:");
        EXPECT_EQ(current(), standsOn) << wanted;
        ui.key(Qt::Key_Return);
        EXPECT_TRUE(chosen && chosen->lRet);
    }
    ui.start([&] { chosen = pick("reserse", "A"); });
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(chosen);
    ui.start([&] { chosen = pick("reserse", "A"); });
    ui.picture("reserse_pick");
    ui.press("cmdZrus1");
    EXPECT_FALSE(chosen);
}

TEST_F(Literature, TheCardPrintsItsEntryAndTheListAll)
{
    addEntry("A20", "Fiala: Astma");
    addEntry("B10", "Horák: Bronchitida");
    open();
    EXPECT_THAT(print(), testing::AllOf(HasText("Fiala: Astma"), HasText("Horák: Bronchitida")));
    ui.page("Karta");
    EXPECT_THAT(print(), testing::AllOf(testing::Not(HasText("Fiala: Astma")), HasText("Horák: Bronchitida")));
}

} // namespace
} // namespace zepir
