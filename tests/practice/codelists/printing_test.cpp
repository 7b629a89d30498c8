#include "lists_fixture.h"
#include "practice/codelists/dlg_stitky.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"

namespace zepir {
namespace {

TEST_F(CodeLists, ReportsListTheirEntries)
{
    add("VYKONY", "01021", "Komplexní vyšetření", {{"bod", 1250}, {"pojistov", QString("111")}});
    add("JDG4", "Z000", "Celková prohlídka");
    add("VYKONYDG", "01021", "", {{"dia", QString("Z000")}});
    add("STOMAGDO", "0071101", "Korunka", {{"max", 480}});
    add("STOMAGVY", "00921", "Ošetření kazu", {{"pvk", QString("A")}, {"pvz", QString("N")}});
    add("CENIKVYK", "00012", "Bělení", {{"naz1", QString("Domácí")}, {"mfc", 3500}});
    add("LABOR", "01", "Dentalab");
    add("CENLAB", "0071101", "Korunka", {{"laborator", QString("01")}, {"kal", 450}});

    for (const auto& [describe, line] : {std::pair<CodeList (*)(), const char*>(jdg4, "Z000 Celková prohlídka"),
                                         {vykony, "01021 111 Komplexní vyšetření 1 250"},
                                         {vykonydg, "01021 Komplexní vyšetření Z000 Celková prohlídka"},
                                         {stomagdo, "0071101 Korunka 480,00"},
                                         {stomagvy, "00921 Ošetření kazu A N"},
                                         {cenikvyk, "00012 Bělení Domácí 3 500,00"},
                                         {cenlab, "0071101 Korunka 01 Dentalab 450,00"}}) {
        const CodeList list = describe();
        const Cursor entries = station.db().cursor(list.table);
        EXPECT_THAT(reportText({list.print.report, list.print.title, &entries}), HasText(line));
    }
}

TEST_F(CodeLists, ListAndLabelsGoToThePrintDialog)
{
    const FakePrinters printers;
    registerPrint();
    add("LABOR", "01", "Dentalab");
    open("Labor");
    press("tisk");
    EXPECT_THAT(ui.windowText(), HasText("Výpis číselníku laboratoří"));
    ui.key(Qt::Key_Escape);

    press("buton1");
    ui.press("Obálky");
    ui.choose("cmbObalka", "Obálka DL");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Obálka s adresou DL"));
    ui.key(Qt::Key_Escape);

    uprava.iZibObsluha.set(int(Access::View));
    press("buton1");
    ui.answer("Vaše přístupová práva nepovolují");
}

const std::vector<PostalAddress> kAddresses = {{"Dentalab", "Náměstí Svobody 1234/56b", "602 00", "Brno"},
                                               {"Zubotech", "Krátká 1", "110 00", "Praha 1"}};

TEST_F(CodeLists, LabelsStartAtTheChosenPlace)
{
    const auto& dialog = ui.open<dlg_stitky>();
    EXPECT_EQ(ui.items("cmbRadek").size(), 6);
    ui.choose("cmbRadek", "4");
    ui.choose("cmbLabel", "Štítek 3 x 10");
    EXPECT_EQ(dialog.lnRadek, 1);
    ui.choose("cmbRadek", "2");
    ui.choose("cmbSloupec", "3");
    ui.choose("cmbPocStitku", "2");
    ui.choose("cmbOdsad", "1");
    ui.press("OK");

    const Cursor labels = dialog.cStitek(kAddresses);
    EXPECT_EQ(labels.count(), 5 + 4);
    EXPECT_EQ(labels.rows().at(5)->get<QString>("adr1"), "Náměstí Svobody 1234/56b");
    EXPECT_EQ(oApp.oPub.find("lOdsazeni1"), Value(true));
    EXPECT_EQ(oApp.oPub.find("lOdsazeni2"), Value(false));
    EXPECT_THAT(reportText({"Adr3x10", "", &labels}), HasText("Dentalab Zubotech Zubotech"));

    // The sixth place of the sheet, then the next row; each label is 70 x 29,7 mm, its text 4 mm inside it.
    std::vector<QPointF> names;
    for (const PdfWord& word : reportWords({"Adr3x10", "", &labels})) {
        if (word.text == "Dentalab" || word.text == "Zubotech")
            names.push_back(word.mm.topLeft());
    }
    ASSERT_EQ(names.size(), 4);
    const auto expectNear = [](double measured, double mm) { EXPECT_NEAR(measured, mm, 0.1); };
    expectNear(names[0].x(), 2 * 70 + 4);
    expectNear(names[1].x(), 4);
    expectNear(names[2].x() - names[1].x(), 70);
    expectNear(names[3].x() - names[2].x(), 70);
    expectNear(names[1].y() - names[0].y(), 29.7);
    expectNear(names[3].y(), names[1].y());
}

TEST_F(CodeLists, EverySheetAndEnvelopeHoldsTheWholeAddress)
{
    const Cursor labels = dlg_stitky().cStitek(kAddresses);
    for (const char* sheet : {"Adr1x7", "Adr2x7", "Adr3x8", "Adr3x10", "Adr4x10", "Adr4x14", "Adr5x16"}) {
        const QString text = reportText({sheet, "", &labels});
        EXPECT_THAT(text, HasText("110 00 Praha 1")) << sheet;
        EXPECT_EQ(text.count('\f'), 1) << sheet;
    }
    for (const char* envelope : {"Adr_A2", "Adr_A4", "Adr_C5", "Adr_C6", "Adr_c10", "Adr_DL"}) {
        const QString text = reportText({envelope, "", &labels});
        EXPECT_EQ(text.count(fconfig.cZibFirma()), 2) << envelope;
        EXPECT_EQ(text.count('\f'), 2) << envelope;
    }
    oApp.oPub.AddProperty("llOdesilatel", false);
    EXPECT_FALSE(reportText({"Adr_DL", "", &labels}).contains(fconfig.cZibFirma()));

    // As long as the address book and the code lists keep them.
    const Cursor hospital = dlg_stitky().cStitek({{"Fakultní nemocnice Královské Vinohrady", "Náměstí Svobody 1234/56b",
                                                   "250 01", "Brandýs nad Labem-Stará Boleslav"}});
    for (const char* report : {"Adr1x7", "Adr_C5"})
        EXPECT_THAT(reportText({report, "", &hospital}).simplified(),
                    testing::AllOf(HasText("Fakultní nemocnice Královské Vinohrady"),
                                   HasText("Náměstí Svobody 1234/56b"),
                                   HasText("250 01 Brandýs nad Labem-Stará Boleslav")))
            << report;
}

} // namespace
} // namespace zepir
