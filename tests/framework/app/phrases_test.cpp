#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/db/dbcontrol.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/widgets/panel.h"
#include "support/program/program.h"
#include "tables/slofra.h"
#include "tables/slonaz.h"

#include <QLineEdit>

namespace zepir {
namespace {

class Phrases : public testing::Test {
protected:
    Phrases()
    {
        program.firstStart();
        Cursor phrases = commonDatabase().cursor(SLOFRA::definition());
        int id = 1;
        for (const auto& [dictionary, phrase] :
             {std::pair(1, "bolest hlavy"), {1, "akutní bolest"}, {1, "Bez nálezu"}, {2, "jiný slovník"}}) {
            phrases.append(
                RecordOf<SLOFRA>().set(SLOFRA::id, id++).set(SLOFRA::id_hlava, dictionary).set(SLOFRA::fraze, phrase));
        }
    }

    /// A dialog with one text box that holds `text`, with the caret at `caret`.
    void showField(const QString& text, int caret, int maxLength = 40)
    {
        note = text;
        dialog = std::make_unique<dlgwiz>("dlgpole");
        dialog->body().field("Poznámka", note).maxLength(maxLength);
        ui.show(*dialog);
        auto* box = ui.find<QLineEdit>("Poznámka").findChild<QLineEdit*>();
        if (!box)
            box = &ui.find<QLineEdit>("Poznámka");
        box->deselect();
        box->setCursorPosition(caret);
    }
    QLineEdit& box() { return ui.find<QLineEdit>("Poznámka"); }

    FakeClock clock;
    Program program;
    Driver& ui = program.ui;
    QString note;
    std::unique_ptr<dlgwiz> dialog;
};

TEST_F(Phrases, KeepAppendsThePhraseToTheTrimmedText)
{
    showField("slovo   ", 8);
    ui.key(Qt::Key_F2);
    EXPECT_EQ(ui.title(), "Vyberte frázi") << "no dictionary chosen yet";
    EXPECT_EQ(ui.text("grdFraze"), "akutní bolest");
    ui.keys("bo");
    EXPECT_EQ(ui.text("grdFraze"), "bolest hlavy");
    ui.picture("dlgsf");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(box().text(), "slovo bolest hlavy");

    // A text that matches no phrase leaves the current one; one after a pause starts anew.
    ui.key(Qt::Key_F2);
    ui.keys("bex");
    EXPECT_EQ(ui.text("grdFraze"), "Bez nálezu");
    clock.advance(std::chrono::seconds(2));
    ui.keys("a");
    EXPECT_EQ(ui.text("grdFraze"), "akutní bolest");
    ui.key(Qt::Key_Escape);
}

TEST_F(Phrases, StornoKeepsTextAndCaretAndAChosenModeIsRemembered)
{
    showField("abc def", 3);
    ui.key(Qt::Key_F2);
    ui.choose("opgStyl", "přepsat");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(box().text(), "abc def");
    EXPECT_EQ(box().cursorPosition(), 3);
    EXPECT_EQ(uziconfig.iZibStyleSf(), 2);

    ui.key(Qt::Key_F2);
    ui.choose("opgStyl", "vložit");
    ui.press("OK");
    EXPECT_EQ(box().text(), "abcakutní bolest def");
    EXPECT_EQ(uziconfig.iZibStyleSf(), 3);

    ui.key(Qt::Key_F2);
    EXPECT_TRUE(ui.isChecked("vložit"));
    ui.choose("opgStyl", "přepsat");
    ui.press("OK");
    EXPECT_EQ(box().text(), "akutní bolest");
    EXPECT_EQ(uziconfig.iZibStyleSf(), 1);
}

TEST_F(Phrases, AFieldOfAnotherTypeTakesNoPhraseOverItsValue)
{
    QDate day(2025, 4, 1);
    dlgwiz form("dlgden");
    form.body().field("Den", day);
    ui.show(form);
    ui.key(Qt::Key_F2);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.notice(), "Frázi nelze použít v tomto poli!");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(day, QDate(2025, 4, 1));
}

TEST_F(Phrases, InsertingIsCutToTheBoxAndTheDictionaryIsTheUsers)
{
    uziconfig.iZibSloFra.set(2);
    uziconfig.cZibSloNaz.set("Anamnéza");
    uziconfig.iZibStyleSf.set(3);
    showField("ab", 1, 6);
    ui.key(Qt::Key_F2);
    EXPECT_EQ(ui.title(), "Anamnéza");
    EXPECT_EQ(ui.text("grdFraze"), "jiný slovník");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(box().text(), "ajiný ");
    EXPECT_EQ(box().cursorPosition(), 5);
}

TEST_F(Phrases, AnEmptyDictionarySaysWhereItsPhrasesAreWritten)
{
    uziconfig.iZibSloFra.set(5);
    showField("ab", 1);
    ui.key(Qt::Key_F2);
    EXPECT_THAT(ui.text("lblPrazdny"), HasText("Fráze zapíšete v nabídce Nastavení, Slovníčky frází..."));
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(box().text(), "ab");

    uziconfig.iZibSloFra.set(1);
    ui.key(Qt::Key_F2);
    EXPECT_FALSE(ui.has("lblPrazdny"));
    ui.key(Qt::Key_Escape);
}

TEST_F(Phrases, TheDictionariesAreRenamedAndTheirPhrasesEdited)
{
    ui.menu("Nastavení|Slovníčky frází...");
    EXPECT_EQ(ui.title(), "Nastavení slovníčků frází");
    EXPECT_FALSE(ui.has("pridejh"));
    ui.key(Qt::Key_Down);
    ui.page("Karta slovníku");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.enter("txtNazev", "Anamnézy");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(commonDatabase().rows<SLONAZ>().matching(SLONAZ::id, 2).first()->get<QString>("nazev"), "Anamnézy");

    ui.page("Úprava frází");
    EXPECT_EQ(ui.text("grdFraze"), "jiný slovník");
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.keys("dušnost");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.picture("frmslofra");
    const auto added = commonDatabase().rows<SLOFRA>().matching(SLOFRA::fraze, "dušnost").first();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->get<int>("id_hlava"), 2);
    EXPECT_GT(added->get<int>("id"), 4);
    ui.closeWindow();
}

} // namespace
} // namespace zepir
