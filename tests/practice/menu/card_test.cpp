#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "platform/table/database.h"
#include "support/program/program.h"
#include "tables/pojistov.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

/// Adds a patient in the open practice and writes him a procedure of 200 points, from the menu on.
void writeAProcedure(Driver& ui, const QString& birthNumber)
{
    oApp.database->matching(POJISTOV::kod, "111").set(POJISTOV::bod, "1.10"_d);
    if (!oApp.database->matching(VYKONY::kod, "09543").exists())
        oApp.database->append(
            RecordOf<VYKONY>().set(VYKONY::id, nove_id("VYKONY")).set(VYKONY::kod, "09543").set(VYKONY::bod, 200));

    ui.menu("Kartotéka|Karty pacientů");
    ui.keys(birthNumber);
    ui.key(Qt::Key_Insert);
    ui.key(Qt::Key_Return);
    ui.keys("Novák Jan");
    ui.key(Qt::Key_F9);
    ui.answer("Chcete uložit změny?", "Ano");
    // The code, the count, the diagnosis and the specialty; the last Enter writes the line.
    ui.keys("09543");
    for (int box = 0; box < 4; ++box)
        ui.key(Qt::Key_Return);
}

TEST(NewPractice, TakesAPatientAndAProcedureAndListsTheAccount)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    writeAProcedure(ui, "8001011238");
    // A new practice's doctor has no workplace number yet: he is told at his first line.
    ui.answer("Chybí IČP");
    EXPECT_THAT(ui.text("lblUcet"), HasText("0000002"));
    EXPECT_EQ(ui.text("hcelkem"), "220,00");

    ui.menu("Kartotéka|Přehled účtů");
    EXPECT_EQ(ui.text("hjmeno") + " " + ui.text("hcelkem"), "Novák Jan 220,00");
}

TEST(NewPractice, ToldOfNoWorkplaceNumberIsEachPracticesOwnUserEvenOfTheSameName)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    writeAProcedure(ui, "8001011238");
    ui.answer("Chybí IČP");
    ui.closeWindow();
    program.leavePractice();

    program.addPractice("Pobočka");
    ui.choose("strom", "Pobočka");
    program.firstLogin();
    writeAProcedure(ui, "8001011238");
    ui.answer("Chybí IČP");
    ui.closeWindow();
}

} // namespace
} // namespace zepir
