#include "framework/context/aplikace.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "practice/accounts/accounts.h"
#include "practice/core/settings.h"
#include "support/program/program.h"
#include "tables/pojistov.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

/// The file as lines, with "·" for a blank.
QStringList written(const QString& name)
{
    const QByteArray bytes = readFile(documentsFolder() + "DAVKY/SPRAVCE/D_2025_03_P/" + name).orThrow();
    return QString::fromLatin1(bytes).replace(" ", "·").split("\r\n");
}

void addAccount(const Database& database)
{
    const QDate day(2025, 3, 10);
    database.matching(POJISTOV::kod, "111").set(POJISTOV::bod, "1.10"_d);
    database.append(RecordOf<VYKONY>().set(VYKONY::id, 1).set(VYKONY::kod, "09543").set(VYKONY::bod, 200));
    auto patient = Patient().set(KARTA::id, 1).set(KARTA::jmeno, "Novák Jan").set(KARTA::rod_cis, "80-01-01/1238");
    database.append(patient.set(KARTA::hpoj, "111"));

    Accounts accounts(database);
    ASSERT_OK(
        accounts.write(accounts.draft(patient).set(UCTY::hdat, day), ProcedureEntry{.vdat = day, .vkod = "09543"}));
}

TEST(MonthlyBatch, OfANewPracticeByteForByte)
{
    const FakeClock clock(QDate(2025, 4, 5));
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    uconfig.cZibIcz.set("12345678");
    uconfig.cZibIcp.set("12345001");
    uconfig.cZibFakIco.set("87654321");
    uconfig.cZibFakBankKod.set("0100");
    uconfig.cZibFakBankUcet.set("19-123457");
    addAccount(*oApp.database);

    ui.menu("Dávky|Vytvoření dávky...");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    for (const char* window : {"Obsah souboru dávek", "Dávka ambulantních účtů", "Rekapitulace ambulantních účtů",
                               "Vytvoření faktur", "byly úspěšně vytvořeny"})
        ui.answer(window);

    EXPECT_THAT(written("KDAVKA.111"),
                testing::ElementsAre(
                    "DP98123456781200202503·····2··1········200··············0.00101:6.2.33····03:6.2.33·····",
                    "A000000200··1111112345001······0018001011238Z000················0················0.00····200·",
                    "V10032025095431001·······200·", ""));
    EXPECT_THAT(written("FDAVKA.111"),
                testing::ElementsAre(
                    "F1.001234567887654321··1111200·1·00100··········0000190000123457·····",
                    "V00000000010504202505052025032025············220.00·············200··············0.00·····1·101" +
                        QString(73, u'·'),
                    "D·····20320251·············200··············0.00"));

    ui.menu("Dávky|Přehled vytvořených dávek");
    ui.page("Karta");
    EXPECT_EQ(ui.text("celkemkc"), "220,00");
    ui.picture("main-window-batch");
}

} // namespace
} // namespace zepir
