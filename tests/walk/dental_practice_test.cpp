#include "walk/day_of_care.h"
#include "walk/walk.h"

#include <QTableView>

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

/// The columns of each procedure line of the account in the card, the code and the tooth unless others are named.
QStringList proceduresOf(Driver& ui, const QStringList& headers = {"Kód", "Lok."})
{
    ui.key(Qt::Key_F9);
    const QAbstractItemModel& grid = *ui.find<QTableView>("grdVykony").model();
    QList<int> columns;
    for (const QString& wanted : headers)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (grid.headerData(column, Qt::Horizontal).toString() == wanted)
                columns << column;
    QStringList lines;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (const int column : columns)
            cells << grid.index(row, column).data().toString();
        lines << cells.join(' ');
    }
    return lines;
}

/// Opens the palette on the place in focus of the chart and puts a mark there, ticking the milk tooth as `primary`
/// says unless it is empty.
void markTooth(Driver& ui, const QString& shown, const QString& mark, std::optional<bool> primary = {})
{
    ui.key(Qt::Key_Return);
    if (primary)
        ui.check("chkDocasny", *primary);
    EXPECT_EQ(ui.text("lblZub"), shown);
    ui.press("cmdZa" + mark);
}

void moveIn(Driver& ui, Qt::Key key, int steps)
{
    for (int step = 0; step < steps; ++step)
        ui.key(key);
}

void treatPatients(Walk& walk)
{
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("00901");
    walk.writeProcedure("00921", {{"vdia", "K021"}, {"Lok.", "36"}});
    walk.writeDrug("81115", {{"Sk.", "5"}, {"Lok.", "36"}});
    walk.closeCard();

    // The tooth is forgotten.
    walk.addPatient("8553121236", "Bílá Eva");
    walk.writeProcedure("00921");
    walk.closeCard();
}

/// A crown from the laboratory is handed over: its label goes onto a new account and the surcharge is paid.
void handOverALabel(Walk& walk)
{
    walk.addPatient("7509220004", "Černý Petr");
    walk.closeCard();
    walk.addRecord("Obsluha|Laboratoře", {{"Kód laboratoře", "01"}, {"Název", "Zubní laboratoř Křišťál"}});
    Driver& ui = walk.ui;
    ui.menu("Laboratoř|Laboratorní štítky");
    ui.press("pridejh");
    walk.fill({{"rod_cis", "7509220004"}, {"laborator", "01"}, {"zaloha", "100"}});
    ui.press("cmdVykony");
    walk.fill({{"vkod", "00921"}, {"vlokalita", "36"}, {"mfc", "600"}});
    ui.page("Doklad");
    ui.press("cmdLeky");
    ui.enter("lkod", "0081115");
    // The laboratories' variants are not loaded: the variant that the code gives stays without a search.
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.text("kodlab"), "0811");
    ui.enter("llokalita", "36");
    ui.press("uloz");
    ui.page("Doklad");
    ui.press("cmdKalkulace");
    EXPECT_FALSE(ui.has("lblPodUhradou")) << "the crown is priced above what the insurer pays";
    ui.press("OK");
    ui.press("cmdTiskKalkulace");
    EXPECT_THAT(walk.print("Kalkul"), AllOf(HasText("00921"), HasText("Přímé zadání ceny")));
    ui.press("cmdPoVyhotoveni");
    ui.press("OK");
    ui.answer("Pacient nemá u tohoto lékaře žádný otevřený účet!", "Ano");
    ui.press("OK");
    EXPECT_THAT(walk.print("Pok_dok"), HasText("Laboratorní štítek"));
    ui.closeWindow();
}

void mendWhatTheCheckFinds(Walk& walk)
{
    walk.ui.menu("Dávky|Kontrola otevřených účtů...");
    walk.ui.press("OK");
    // Each fault once.
    EXPECT_THAT(walk.print("protokol"),
                AllOf(HasText("0000004 Bílá Eva 111 Chybná lokalizace (kód: 00921"), HasText("Počet chyb: 1")));
    walk.confirm({"Soubor obsahuje celkem 1 chybu!", "Rekapitulace ambulantních účtů"});

    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.keys("bila\n");
    walk.ui.choose("grdUcty", "0000004");
    walk.ui.press("cmdOpravitVykony");
    walk.ui.enter("Lok.", "11");
    walk.ui.press("cmdVykony");
    walk.closeCard();

    walk.ui.menu("Dávky|Kontrola otevřených účtů...");
    walk.confirm({"Kontrola otevřených účtů", "Všechny účty jsou v pořádku.", "Rekapitulace ambulantních účtů"});
}

void billMarch(Walk& walk)
{
    walk.ui.menu("Dávky|Vytvoření dávky...");
    walk.confirm({"Vytvoření souboru dávek", "Obsah souboru dávek", "Dávka ambulantních účtů",
                  "Rekapitulace ambulantních účtů", "Vytvoření faktur", "Faktury nebudou úplné",
                  "byly úspěšně vytvořeny"});
    walk.leaveBatches();

    // The crowns bring the procedure 00974, their handing over, by themselves; the laboratory's with its label.
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/KDAVKA.111"),
        ElementsAre("DP81123456781200202503·····2··5·······1590···········1800.00101s:6.2.33···03s:6.2.33····",
                    "A000000200··1111112345001······0148001011238Z012················0················0.00····830·",
                    "V10032025009011014·······450·····", "V10032025009211014K021···38036···",
                    "V10032025009741014·········0·····",
                    "Z000000300··212345001······0148001011238····················900.00·",
                    "L100320255·0081115······1.000····900.0036···",
                    "A000000400··3111112345001······0148553121236Z012················0················0.00····380·",
                    "V10032025009211014·······38011···",
                    "A000000600··4111112345001······0147509220004Z012················0················0.00····380·",
                    "V10032025009211014·······38036···", "V10032025009741014·········0·····",
                    "Z000000700··512345001······0147509220004····················900.00·",
                    "L100320254·0081115······1.000····900.0036···", ""));
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/FDAVKA.111"),
        ElementsAre("F1.001234567887654321··1111200·1·00100··········0000190000123457·····",
                    "V00020250010504202505052025032025···········3310.50············1590···········1800.00·····1·129" +
                        QString(73, u'·'),
                    "D·····20320251············1590···········1800.00"));
}

void archiveAndRestore(Walk& walk)
{
    const TempFolder stick;
    const auto useArchive = [&](const QString& item) {
        walk.ui.menu(item);
        walk.ui.press("archiv_pick");
        walk.ui.choosePath(stick / "ordinace.zip");
        walk.ui.press("O K");
    };
    useArchive("Servis|Archivace dat...");
    walk.ui.answer("Archivace dokončena úspěšně.");
    walk.addPatient("8503121231", "Chalupa Jiří");
    walk.closeCard();

    useArchive("Servis|Obnova dat z archivu...");
    walk.ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    walk.confirm({"Obnovení dokončeno úspěšně.", "Pokračujte přihlášením do obnovené firmy."});
    walk.enterPractice();
    walk.ui.menu("Kartotéka|Karty pacientů");
    EXPECT_THAT(walk.ui.items("zibgrd1"), ElementsAre("Bílá Eva", "Černý Petr", "Novák Jan"));
    walk.closeCard();
}

TEST(DentalPractice, GoesTheWholeRoad)
{
    Walk::firstDay("dental", [](Walk& walk) {
        walk.introducePractice();
        walk.updateCodeLists({"Do sazebníku nahrát:", "Do číselníku nahrát:"});
        walk.setPointValue("111", "0,95");
        treatPatients(walk);
        handOverALabel(walk);
    });

    Walk walk("dental", QDate(2025, 4, 5));
    mendWhatTheCheckFinds(walk);
    billMarch(walk);
    // 1 590 points at 0,95, and 900,00 for each crown.
    const QString invoice = walk.printForInsurer("111", "Karta", "Tisk faktury");
    EXPECT_THAT(invoice, AllOf(HasText("č. 2025001"), HasText("Celkem k úhradě 3 310,50 Kč")));

    archiveAndRestore(walk);
    EXPECT_EQ(walk.printForInsurer("111", "Karta", "Tisk faktury"), invoice);
    careForOnePatient(walk, "8001011238", "Novák Jan", "KORVI");
}

TEST(DentalPractice, AChartOfAVisitOnAnotherDayIsFoundByItsPeriod)
{
    Walk walk("dental");
    walk.configure("Agendy|Pracovní datum...", {{"Nové datum", "4.3.2025"}});
    walk.addPatient("8001011238", "Novák Jan");
    Driver& ui = walk.ui;
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.press("OK");
    EXPECT_THAT(ui.text("lblDatumKrize"), HasText("Kříž ze dne 04.03.2025"));
    ui.press("cmdTiskKrizeObdobi");
    EXPECT_EQ(ui.text("txtOd") + "-" + ui.text("txtDo"), "01.03.2025-04.03.2025");
    ui.press("OK");
    EXPECT_THAT(walk.print("Kriz"),
                AllOf(HasText("Novák Jan"), HasText("Od 01.03.2025 do 04.03.2025"), HasText("04.03.2025 ")));
    walk.closeCard();
}

TEST(DentalPractice, AChildsChartPrintsTheMilkTeethUnderTheirOwnNumbers)
{
    Walk walk("dental");
    walk.addPatient("1705150007", "Malý Tomáš");
    Driver& ui = walk.ui;
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.choose("opgTyp", " založit dětský kříž");
    ui.press("OK");
    // A mixed dentition: fillings on the milk teeth 75 and 74, the fifth and fourth places right of the lower
    // jaw's middle, and on the permanent 36 beside them.
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Down);
    for (int step = 0; step < 12; ++step)
        ui.key(Qt::Key_Right);
    const auto fill = [&](const QString& tooth) {
        ui.key(Qt::Key_Return);
        EXPECT_EQ(ui.text("lblZub"), tooth);
        ui.press("cmdZa10");
        EXPECT_EQ(ui.text("txtText"), "Zub." + tooth + " Plastická výplň");
    };
    for (const char* tooth : {"75", "74"}) {
        fill(tooth);
        // The mark's code is for a permanent tooth, and none is proposed for a milk one.
        EXPECT_EQ(ui.text("txtKod"), "");
        EXPECT_THAT(ui.text("lblKodZubu"), HasText("Výkon 00921 značky je určen pro stálý zub."));
        ui.check("chkZapisVykony", false);
        ui.press("OK");
        ui.key(Qt::Key_Left);
    }
    ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Right);
    ui.key(Qt::Key_Right);
    fill("36");
    EXPECT_EQ(ui.text("txtKod"), "00921");
    ui.check("chkZapisVykony", false);
    ui.press("OK");
    ui.press("cmdTiskKrizeObdobi");
    ui.check("chkTiskNav");
    ui.press("OK");
    const QString paper = walk.print("Kriz-dite");
    EXPECT_THAT(paper, AllOf(HasText("18 17 16 55 54 53 52 51 61 62 63 64 65 26 27 28"),
                             HasText("48 47 46 85 84 83 82 81 71 72 73 74 75 36 37 38"), HasText("Zub 74 10"),
                             HasText("Zub 75 10"), HasText("Zub 36 10")));
    EXPECT_THAT(paper, testing::Not(testing::AnyOf(HasText("Zub 35"), HasText("Zub 34"), HasText("10 /"))));
    walk.closeCard();
}

TEST(DentalPractice, TheChartKnowsEachToothAndWhatWasDoneToIt)
{
    Walk walk("dental");
    walk.introducePractice();
    walk.updateCodeLists({"Do sazebníku nahrát:", "Do číselníku nahrát:"});
    walk.setPointValue("111", "0,95");
    walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "00940"}, {"Název", "Extrakce"}, {"Body", "200"}});
    walk.addRecord("Číselníky|Sazebník výkonů",
                   {{"txtKod", "00922"}, {"Název", "Ošetření kazu dočasného zubu"}, {"Body", "300"}});
    walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "00909"}, {"Název", "Anestezie"}, {"Body", "50"}});
    Driver& ui = walk.ui;
    // An extraction brings its anaesthesia by itself, for adults and for children from 10 to 12.
    ui.menu("Nastavení|Poplatky a kódy...");
    ui.page("Přidat 2.kód");
    walk.fill({{"Kód pro automatické přidání", "00909"},
               {"Vyjmenované kódy pro dospělé", "00940"},
               {"Vyjmenované kódy pro děti od 10 do 12 let", "00940"}});
    ui.press("OK");

    // An adult's 47 is extracted; a filling proposed on it minutes later is asked for, and left out.
    walk.addPatient("6803140003", "Dvořák Karel");
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_Right);
    markTooth(ui, "47", "45");
    EXPECT_EQ(ui.text("txtText") + " " + ui.text("txtKod"), "Zub.47 Extrakce 00940");
    ui.press("OK");
    markTooth(ui, "47", "10");
    EXPECT_EQ(ui.text("txtKod") + " " + ui.text("txtLok1"), "00921 47");
    ui.press("OK");
    ui.answer("Zub 47 je extrahován. Opravdu si přejete zapsat na něj výkon 00921?", "Ne");
    ui.press("Storno");
    EXPECT_THAT(proceduresOf(ui), ElementsAre("00940 47", "00909 "));
    // The accounts page asks of the extracted tooth as the chart does.
    walk.writeProcedure("00921", {{"Lok.", "47"}});
    ui.answer("Zub 47 je extrahován. Opravdu si přejete zapsat na něj výkon 00921?", "Ne");
    EXPECT_THAT(proceduresOf(ui), ElementsAre("00940 47", "00909 "));
    // Deleted, the extraction takes its anaesthesia with it.
    ui.choose("grdVykony", "00940");
    ui.press("cmdVymazatVykony");
    ui.answer("Opravdu chcete vymazat tento řádek účtu?", "Ano");
    EXPECT_THAT(proceduresOf(ui), testing::IsEmpty());
    ui.page("Zubní kříž");
    ui.press("cmdTiskKrize");
    ui.check("chkTiskNav");
    ui.press("OK");
    EXPECT_THAT(walk.print("Kriz-extrakce"), AllOf(HasText("Zub 47 45"), Not(HasText("/ 45"))));
    walk.closeCard();

    // A girl of ten: her permanent incisors beside milk canines and molars, each charted and coded as it is.
    walk.addPatient("1456200009", "Malá Anna");
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.choose("opgTyp", " založit dětský kříž");
    ui.press("OK");
    ui.answer("Jste si jisti, že chcete založit dětský zubní kříž, když pacientovi je 10 let?", "Ano");
    ui.widget("chartKriz").setFocus();
    moveIn(ui, Qt::Key_Right, 7);
    markTooth(ui, "11", "10", false);
    EXPECT_EQ(ui.text("txtText") + " " + ui.text("txtKod"), "Zub.11 Plastická výplň 00921");
    ui.press("OK");
    // Her 21 is set permanent by the button beside the chart, before any mark.
    ui.key(Qt::Key_Right);
    ui.press("cmdDruhZubu");
    ui.widget("chartKriz").setFocus();
    markTooth(ui, "21", "10");
    ui.press("OK");
    ui.key(Qt::Key_Down);
    moveIn(ui, Qt::Key_Right, 4);
    markTooth(ui, "75", "10");
    EXPECT_THAT(ui.text("lblKodZubu"), HasText("Výkon 00921 značky je určen pro stálý zub."));
    ui.enter("txtKod", "00922");
    ui.press("OK");
    EXPECT_THAT(proceduresOf(ui), ElementsAre("00921 11", "00921 21", "00922 75"));

    ui.page("Zubní kříž");
    ui.press("cmdTiskKrize");
    ui.check("chkTiskNav");
    ui.press("OK");
    const QString child = walk.print("Kriz-smisene");
    EXPECT_THAT(child, AllOf(HasText("18 17 16 55 54 53 52 11 21 62 63 64 65 26 27 28"),
                             HasText("48 47 46 85 84 83 82 81 71 72 73 74 75 36 37 38"), HasText("Zub 11 10"),
                             HasText("Zub 21 10"), HasText("Zub 75 10")));
    // A mark without a root mark ends without a slash.
    EXPECT_THAT(child, Not(testing::AnyOf(HasText("Zub 75 10 /"), HasText("Zub 51"), HasText("Zub 61"))));
    walk.closeCard();

    // An adult keeps one milk tooth, 65, in his chart of permanent teeth, and is given a crown on it.
    walk.addPatient("7201010003", "Veselý Petr");
    ui.page("Zubní kříž");
    ui.widget("chartKriz").setFocus();
    moveIn(ui, Qt::Key_Right, 12);
    markTooth(ui, "65", "10", true);
    ui.enter("txtKod", "00922");
    ui.press("OK");
    walk.writeDrug("81115", {{"Sk.", "5"}, {"Lok.", "65"}});
    EXPECT_THAT(proceduresOf(ui), ElementsAre("00922 65", "00974 "));
    EXPECT_THAT(proceduresOf(ui, {"Název", "Odb."}),
                ElementsAre("Ošetření kazu dočasného zubu 014", "ODEVZDÁNÍ STOMATOLOGICKÉHO VÝROBKU 014"));
    ui.page("Zubní kříž");
    ui.press("cmdTiskKrize");
    ui.check("chkTiskNav");
    ui.press("OK");
    EXPECT_THAT(walk.print("Kriz-mlecny"), AllOf(HasText("18 17 16 15 14 13 12 11 21 22 23 24 65 26 27 28"),
                                                 HasText("Zub 65 10"), Not(HasText("Zub 25"))));
    walk.closeCard();

    // The practice's tariff does not list the handing over of the crown, and the re-pricing knows its line.
    ui.menu("Hromadně|Přecenění účtů a receptů...");
    ui.check("Výkony na otevřených účtech");
    ui.press("OK");
    ui.answer("Přecenění bylo provedeno.");
}

} // namespace
} // namespace zepir
