#include "walk/walk.h"

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;

TEST(FirstBatch, IsWrittenByteForByte)
{
    Walk walk("general");
    Driver& ui = walk.ui;
    walk.configure("Nastavení|Osobní konfigurace...", {{"IČO", "87654321"},
                                                       {"IČZ", "12345678"},
                                                       {"IČP", "12345001"},
                                                       {"cZibFakBankUcet", "19-123457"},
                                                       {"cZibFakBankKod", "0100"}});
    walk.setPointValue("111", "1,10");
    walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "09543"}, {"Název", "Vyšetření"}, {"Body", "200"}});
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("09543");
    walk.closeCard();
    walk.configure("Agendy|Pracovní datum...", {{"Nové datum", "5.4.2025"}});

    const auto startBatch = [&] {
        ui.menu("Dávky|Vytvoření dávky...");
        ui.answer("Vytvoření souboru dávek");
        ui.check("chkKapAno", false);
        walk.confirm({"Obsah souboru dávek", "Dávka ambulantních účtů"});
    };
    startBatch();
    walk.confirm(
        {"Rekapitulace ambulantních účtů", "Vytvoření faktur", "Faktury nebudou úplné", "byly úspěšně vytvořeny"});
    walk.leaveBatches();
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/KDAVKA.111"),
        ElementsAre("DP98123456781200202503·····2··1········200··············0.00101:6.2.33····03:6.2.33·····",
                    "A000000200··1111112345001······0018001011238Z000················0················0.00····200·",
                    "V10032025095431001·······200·", ""));
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/FDAVKA.111"),
        ElementsAre("F1.001234567887654321··1111200·1·00100··········0000190000123457·····",
                    "V00000000010504202505052025032025············220.00·············200··············0.00·····1·101" +
                        QString(73, u'·'),
                    "D·····20320251·············200··············0.00"));

    EXPECT_THAT(walk.printForInsurer("111", "Karta", "Tisk faktury"),
                AllOf(HasText("č. 0000000001"), HasText("Celkem k úhradě 220,00 Kč")));
    EXPECT_THAT(walk.printForInsurer("111", "Karta EU", "Tisk faktury"), HasText("Faktura nebyla vystavena"));

    startBatch();
    ui.answer("neexistuje žádný otevřený účet");
}

} // namespace
} // namespace zepir
