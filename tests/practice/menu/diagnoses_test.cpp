#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/program/program.h"
#include "tables/jdg4.h"

namespace zepir {
namespace {

TEST(DiagnosesInTheProgram, AreKeptByTheKeyboardAlone)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    const auto control = [&](Qt::Key key) { ui.key(key, Qt::ControlModifier); };
    const auto stored = [] {
        QStringList entries;
        for (const auto& entry : oApp.database->rows<JDG4>())
            entries << entry[JDG4::kod] + ' ' + entry[JDG4::naz];
        return entries;
    };
    oApp.database->rows<JDG4>().remove();
    ui.menu("Číselníky|Diagnózy MKN-10");
    EXPECT_TRUE(ui.hasFocus("zibgrd1"));

    control(Qt::Key_N);
    ui.keys("j060\nRýma");
    control(Qt::Key_S);
    control(Qt::Key_D);
    ui.keys("j069");
    control(Qt::Key_S);
    EXPECT_THAT(stored(), testing::ElementsAre("J060 Rýma", "J069 Rýma"));

    control(Qt::Key_O);
    ui.keys("x");
    ui.key(Qt::Key_Escape);
    ui.answer("odmítnout změny", "Ano");
    control(Qt::Key_O);
    ui.type("Název", "Chřipka");
    control(Qt::Key_S);
    control(Qt::Key_I);
    EXPECT_THAT(ui.items("Známá historie záznamu"), testing::ElementsAre(HasText("Založení"), HasText("Změna")));
    ui.key(Qt::Key_Escape);

    ui.key(Qt::Key_End, Qt::AltModifier);
    ui.key(Qt::Key_F8);
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_THAT(stored(), testing::ElementsAre("J069 Chřipka"));
    const QString journal = decode(*readFile(oApp.sys_datapath1 + "zurnal.log")).toUpper();
    EXPECT_EQ(journal.count("ULOZ=FRMJDG4"), 3) << journal;
    EXPECT_EQ(journal.count("ZPET=FRMJDG4"), 1);
}

TEST(DiagnosesInTheProgram, ArePreviewedAndPrintedAsTheListShowsThem)
{
    FakePrinters printers({"Ordinace"});
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    for (const auto& [code, name] : {std::pair("A000", "Příliš žluťoučký kůň"), {"B000", "Rýma"}})
        oApp.database->append(
            RecordOf<JDG4>().set(JDG4::id, nove_id("JDG4")).set(JDG4::kod, code).set(JDG4::naz, name));
    ui.menu("Číselníky|Diagnózy MKN-10");
    ui.menu("Ovládání|Filtrovat seznam");
    ui.type(JDG4::definition().field(JDG4::naz).caption + " do", "kůň");
    ui.press("Vyber");

    ui.menu("Ovládání|Tisk");
    ui.press("Náhled");
    EXPECT_EQ(ui.text("lblPage"), "Strana 1 z 1");
    ui.key(Qt::Key_Escape);
    ui.press("cmdTisk");
    ui.press("Konec");
    EXPECT_THAT(pdfText(printers.jobs.at(0).pdf),
                testing::AllOf(HasText("Výpis mezinárodní klasifikace nemocí MKN-10"),
                               HasText("A000 Příliš žluťoučký kůň\nPočet položek: 1")));
}

} // namespace
} // namespace zepir
