#include "boxes.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/product.h"
#include "framework/context/zurnal.h"
#include "platform/core/codepage.h"
#include "support/base/testing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/wait.h>
#include <unistd.h>

namespace zepir {
namespace {

class Journal : public testing::Test {
protected:
    Journal()
    {
        oApp.nFirma = 2;
        oApp.cUzivatel = " Správce";
        oApp.oZurnal = std::make_shared<zurnal>(folder.path());
    }

    QString journal() const { return decode(folder.read("zurnal.log")); }

    FakeClock clock;
    TempFolder folder;
};

TEST_F(Journal, WritesWindowsLinesAndStartsAfresh)
{
    journalEvent("ULOZ=frmŽ");
    journalEvent("");
    EXPECT_EQ(folder.read("zurnal.log"), "05.04.2025 10:00:00;2; Spr\xE1vce;ULOZ=frm\x8E\r\n"
                                         "05.04.2025 10:00:00;2; Spr\xE1vce; - \r\n");
    EXPECT_OK(oApp.oZurnal->vymaz());
    EXPECT_EQ(journal(), "05.04.2025 10:00:00 ; 2 ;  Správce ; Začátek žurnálu\r\n");
}

TEST_F(Journal, AJournalThatCannotBeOpenedIsToldAndTheWorkGoesOn)
{
    // A folder in the journal's place opens for no one.
    ASSERT_TRUE(QDir(folder.path()).mkdir("zurnal.log"));
    QString told;
    onNextBox([&](QMessageBox& box) {
        told = box.text();
        box.accept();
    });
    journalEvent("ULOZ=frmkarta");
    EXPECT_EQ(told, "Z důvodu kolize síťového přístupu nelze zapisovat do žurnálu.");

    ASSERT_TRUE(QDir(folder.path()).rmdir("zurnal.log"));
    journalEvent("ULOZ=frmkarta");
    EXPECT_EQ(journal(), "05.04.2025 10:00:00;2; Správce;ULOZ=frmkarta\r\n");
}

TEST_F(Journal, LinesOfTwoProcessesDoNotMix)
{
    const pid_t child = fork();
    for (int line = 0; line < 500; ++line)
        journalEvent(QString(300, child == 0 ? 'a' : 'b'));
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);

    const QStringList lines = journal().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(QRegularExpression("^05[^;]*;2; Správce;(a{300}|b{300})$")).size(), 1000);
}

TEST_F(Journal, TracesOnlyForTesters)
{
    oApp.cfUsrAplDir = folder.path();
    oApp.oMojeAplikace->cNazevProduktu = "ZEPIR";
    zurnal::logger("x");
    EXPECT_FALSE(QFile::exists(folder / "zepir.log"));
    oApp.sys_pltf_betauser = true;
    zurnal::logger("y");
    EXPECT_EQ(decode(folder.read("zepir.log")), "05.04.2025 10:00:00  Správce | y\r\n");
}

using Guard = Journal;

TEST_F(Guard, JournalsTheErrorAndFollowsTheAnswer)
{
    std::vector answers = {ErrorAnswer::Quit, ErrorAnswer::Ignore, ErrorAnswer::Retry};
    bool quit = false;
    errorHooks().quit = [&] { quit = true; };
    errorHooks().showDialog = [&](const ErrorReport& error) {
        EXPECT_EQ(error.sourceLine, "journal_test.cpp");
        const ErrorAnswer answer = answers.back();
        answers.pop_back();
        return answer;
    };

    int runs = 0;
    EXPECT_FALSE(guarded([&] { throw Failure(++runs == 1 ? 39 : 1705, "Přetečení."); }));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(journal().endsWith(";CHYB=(39) Přetečení.\r\n")) << "a busy file is not journalled";
    EXPECT_FALSE(quit);

    guarded([] { Status(Error{5, "?"}).orThrow(); });
    EXPECT_TRUE(quit);
}

TEST_F(Guard, DeclinedLockAbandonsTheAction)
{
    errorHooks().showDialog = [](const ErrorReport&) {
        ADD_FAILURE() << "a lock never reaches the dialog";
        return ErrorAnswer::Ignore;
    };
    int runs = 0;
    EXPECT_FALSE(guarded([&] {
        pressInNextBox(++runs == 1 ? "cmdAno" : "cmdNe");
        throw Failure(109, "Záznam je zamčen.");
    }));
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace zepir
