#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/dialogs/frmgraf.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/database.h"
#include "sibling/dialogs/dlgdankalk.h"
#include "sibling/dialogs/dlgmincovka.h"
#include "sibling/dialogs/invoice_charts.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/driver/inspection.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "support/sibling/seeded_host.h"
#include "tables/poh1.h"

namespace zepir {
namespace {

/// The host in its seeded double-entry firm.
class HostTools : public SeededHost {
protected:
    FakePrinters printers;
};

TEST(TaxCalculator, ComputesVatBothWaysAndThePenalty)
{
    EXPECT_EQ(sibling::vatFromBase(1000, 21).tax, 210);
    EXPECT_EQ(sibling::vatFromBase(1000, 21).result, 1210);
    EXPECT_EQ(sibling::vatFromTotal(1210, 21).tax, 210);
    EXPECT_EQ(sibling::vatFromTotal(1210, 21).result, 1000);
    EXPECT_EQ(sibling::vatFromTotal(100, 15).tax, "13.04"_d);
    EXPECT_EQ(sibling::penalty(10000, 30, "0.05"_d), 150);
    EXPECT_EQ(sibling::penalty(333, 1, "0.05"_d), "0.17"_d);
    const std::pair<const char*, const char*> pairs[] = {
        {"txtZaklad22", "txtDan22"}, {"TXTZAKLAD5", "txtDan5"}, {"txtZaklad", ""}, {"txtCelkem22", ""}};
    for (const auto& [base, tax] : pairs)
        EXPECT_EQ(sibling::pairedTaxField(base), tax) << base;
    const std::tuple<const char*, int, int> columns[] = {{"POKLADR", 17, 19}, {" pokladr ", 18, 20}, {"POKLADR", 19, 0},
                                                         {"POH1DZ", 4, 6},    {"ZAV1DZ", 5, 7},      {"POH1", 4, 0}};
    for (const auto& [source, base, tax] : columns)
        EXPECT_EQ(sibling::pairedTaxColumn(source, base), tax) << source << base;
}

TEST_F(HostTools, F7WritesTheBaseAndItsTaxAndATotalIntoText)
{
    Decimal zaklad, dan22;
    QString poznamka, popis = "Záloha ";
    dlgwiz form("dlgfaktura", "Faktura");
    form.body().field("Základ", zaklad).named("txtZaklad22");
    form.body().field("DPH", dan22).named("txtDan22");
    form.body().field("Poznámka", poznamka).named("txtPoznamka");
    form.body().memo("Popis", popis).named("edtPopis");
    ui.show(form);
    ui.key(Qt::Key_F7);
    EXPECT_EQ(ui.title(), "Daňová kalkulačka");
    EXPECT_EQ(ui.text("lblDph22"), "DPH 21.0%");
    EXPECT_EQ(ui.text("lblDph5"), "DPH 12.0%");
    EXPECT_EQ(ui.text("lblZpetDph3"), "DPH 10.0%");
    ui.enter("txtDph22zaklad", "1000");
    EXPECT_EQ(ui.text("txtDph22dan"), "210,00");
    EXPECT_EQ(ui.text("txtDph22celkem"), "1210,00");
    ui.enter("txtPencastka", "10000");
    ui.enter("txtPendnu", "30");
    ui.enter("txtPenproc", "0,05");
    EXPECT_EQ(ui.text("txtPenpenale"), "150,00");
    ui.picture("dlgdankalk");
    // The last computation is written: the penalty here, so another forward one comes last.
    ui.enter("txtDph22zaklad", "1000,5");
    ui.enter("txtDph22zaklad", "1000");
    ui.press("Zápis");
    EXPECT_EQ(zaklad, 1000);
    EXPECT_EQ(dan22, 210);

    // Income tax of the firm's year: a text takes the net income.
    ui.press("txtPoznamka");
    ui.key(Qt::Key_F7);
    ui.enter("txtDpfzaklad", "100000");
    EXPECT_EQ(ui.text("txtDpfdan"), "15000,00");
    EXPECT_EQ(ui.text("txtDpfcisty"), "85000,00");
    ui.enter("txtDppzaklad", "0");
    EXPECT_EQ(ui.text("txtDppdan"), "0,00");
    ui.enter("txtDpfzaklad", "100000");
    ui.press("Zápis");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(poznamka, "85000,00");

    // Into text goes the total, not the base typed.
    ui.press("txtPoznamka");
    ui.key(Qt::Key_F7);
    ui.enter("txtDph22zaklad", "1000");
    ui.press("Zápis");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(poznamka, "1210,00");
    // A memo keeps its text and takes the amount after a blank.
    ui.press("edtPopis");
    ui.key(Qt::Key_F7);
    ui.enter("txtZpetDph5celkem", "112");
    ui.press("Zápis");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(popis, "Záloha 100,00");

    // Backward, a numeric field takes the base; Konec writes nothing.
    ui.press("txtZaklad22");
    ui.key(Qt::Key_F7);
    ui.enter("txtZpetDph22celkem", "2420");
    EXPECT_EQ(ui.text("txtZpetDph22zaklad"), "2000,00");
    ui.press("Konec");
    EXPECT_EQ(zaklad, 1000);
    ui.key(Qt::Key_F7);
    ui.enter("txtZpetDph22celkem", "2420");
    ui.press("Zápis");
    EXPECT_EQ(zaklad, 2000);
    EXPECT_EQ(dan22, 420);
    ui.press("Storno");
}

TEST_F(HostTools, F7InAGridOfItemsWritesTheTaxIntoItsColumn)
{
    TableDef items{"POH1DZ"};
    for (int i = 1; i <= 7; ++i)
        items.fields.append({QString("c%1").arg(i), FieldType::Numeric, 14, 2});
    Cursor lines = Cursor::temporary(items);
    lines.appendBlank();
    dlgwiz form("dlgpolozky", "Položky");
    zibgrd& grid = form.body().fill(new zibgrd(form, lines));
    for (int i = 1; i <= 7; ++i)
        grid.column(QString("c%1").arg(i));
    grid.findColumn("c4")->editor();
    ui.show(form);
    ui.start([&] { grid.focusColumn(*grid.findColumn("c4")); });
    ui.key(Qt::Key_F7);
    ui.enter("txtDph22zaklad", "1000");
    ui.press("Zápis");
    EXPECT_EQ(lines.get<Decimal>("c4"), 1000);
    EXPECT_EQ(lines.get<Decimal>("c6"), 210);
    EXPECT_EQ(lines.get<Decimal>("c7"), 0);
    ui.press("Storno");
}

TEST_F(HostTools, F6CountsCashPrintsTheRowsOfTheCurrencyAndWritesTheTotal)
{
    QString castka;
    dlgwiz form("dlgpokladna", "Pokladna");
    form.body().field("Částka", castka).named("txtCastka");
    ui.show(form);
    ui.key(Qt::Key_F6);
    EXPECT_EQ(ui.title(), "Mincovka");
    EXPECT_EQ(ui.text("txtMena"), "CZK");
    EXPECT_TRUE(ui.isEnabled("cmdOk"));
    EXPECT_FALSE(ui.isEnabled("pocet7")) << "CZK has no 50 note";
    EXPECT_FALSE(ui.isEnabled("pocet17")) << "nor haléře";
    ui.enter("pocet3", "1");  // 1000
    ui.enter("pocet5", "1");  // 200
    ui.enter("pocet11", "1"); // coin 50
    EXPECT_EQ(ui.text("castka23"), "1 250,00");
    ui.picture("dlgmincovka_counted");

    ui.press("cmdOk");
    EXPECT_EQ(ui.title(), "Zadání tisku mincovky");
    EXPECT_FALSE(ui.isEnabled("txtBankUct"));
    ui.check("chkTiskUcet");
    ui.choose("txtBankUct", "211000");
    ui.picture("dlg_tiskminc");
    ui.press("OK");
    const size_t jobs = printers.jobs.size();
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    // The older print path asks the printer first, so the sheet is the last job.
    ASSERT_GT(printers.jobs.size(), jobs);
    const QString sheet = pdfText(printers.jobs.back().pdf);
    EXPECT_THAT(sheet, HasText("Pokladna: 211000 Hlavní pokladna"));
    EXPECT_THAT(sheet, HasText("Měna: CZK"));
    EXPECT_EQ(sheet.count("bankovka") + sheet.count("mince "), 12) << sheet;
    EXPECT_THAT(sheet, HasText("Celkem 3 1 250,00"));
    EXPECT_EQ(ui.title(), "Mincovka") << "the count stays for another print";

    // In euros every row counts; back in CZK the rows it lacks are emptied.
    ui.choose("txtMena", "EUR");
    ui.key(Qt::Key_Tab);
    EXPECT_TRUE(ui.isEnabled("pocet17"));
    ui.enter("pocet17", "1");
    EXPECT_EQ(ui.text("castka23"), "1 250,50");
    EXPECT_EQ(ui.text("pocet23"), "4");
    ui.press("Zápis");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(castka, "1250,50");

    ui.press("txtCastka");
    ui.key(Qt::Key_F6);
    ui.choose("txtMena", "EUR");
    ui.key(Qt::Key_Tab);
    ui.enter("pocet17", "3");
    ui.enter("pocet1", "1");
    ui.choose("txtMena", "CZK");
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.text("castka23"), "5 000,00");
    ui.type("txtMena", "XYZ");
    ui.key(Qt::Key_Tab);
    ui.answer("Daná měna neexistuje.");
    ui.press("Konec");
    EXPECT_EQ(castka, "1250,50");
    ui.press("Storno");
}

TEST(PracticeKeys, F6AndF7OpenNothingInThePractice)
{
    FakeDesktop desktop;
    Program practice;
    practice.firstStart();
    Decimal castka;
    dlgwiz form("dlgpole", "Pole");
    form.body().field("Částka", castka).named("txtZaklad22");
    practice.ui.show(form);
    practice.ui.key(Qt::Key_F6);
    practice.ui.key(Qt::Key_F7);
    EXPECT_EQ(practice.ui.title(), "Pole");
    practice.ui.press("Storno");
    practice.leavePractice();
    practice.quit();
}

TEST(CashCount, TheSheetOfKorunyHoldsTwelveRowsAndOfOtherCurrenciesAll)
{
    std::array<int, sibling::pocradku> counts{};
    counts[2] = 1;
    counts[16] = 1;
    const Cursor koruny = sibling::mincovkaCursor(counts, true);
    EXPECT_EQ(koruny.count(), 12);
    EXPECT_EQ(koruny.rows().sum("castka"), 1000);
    EXPECT_EQ(sibling::mincovkaCursor(counts, false).count(), 22);
}

TEST_F(HostTools, TheInvoiceChartsOpenFromTheToolsMenu)
{
    const int year = workingDate().year();
    const std::pair<QDate, int> invoices[] = {
        {QDate(year, 1, 3), 1200}, {QDate(year, 1, 20), 5000}, {QDate(year, 1, 20), 400}, {QDate(year, 2, 10), 8400}};
    // Only these invoices, whatever the seeded firm holds: the seeded payments are left paying none.
    checkBooks = false;
    oApp.database->rows<POH1>().remove();
    int id = oApp.database->rows<POH1>().withDeleted().orderedBy("id").last()->get<int>("id");
    for (const auto& [day, total] : invoices)
        oApp.database->append(
            RecordOf<POH1>().set(POH1::id, ++id).set(POH1::datum, day).set(POH1::kcs, Decimal(total)));
    const ChartRequest daily = sibling::cargraf(*oApp.database, year);
    ASSERT_EQ(daily.rows.size(), 3u);
    EXPECT_EQ(daily.rows[1].osay[0], 5400);
    ui.menu("Nástroje|Graf faktur po dnech");
    auto* chart = dynamic_cast<frmgraf*>(&ui.window());
    ASSERT_TRUE(chart);
    ui.picture("frmgraf_faktury_dny");
    EXPECT_EQ(chart->drawn().caption, "tis. Kč");
    EXPECT_EQ(chart->drawn().labels.first(), "  1.0");
    EXPECT_EQ(chart->drawn().labels.last(), "  9.0");
    EXPECT_EQ(chart->drawn().marks, "Značky jsou po týdnech");
    // The toolbar offers the chart's own close button with its tip, and no button of an agenda.
    EXPECT_TRUE(oApp.lvToolbar);
    EXPECT_TRUE(ui.widget("fkonec").isVisible());
    EXPECT_EQ(ui.widget("fkonec").toolTip(), "Uzavření grafu");
    EXPECT_TRUE(ui.widget("konec").isVisible());
    chart->tfkonec.clear();
    reftoolbar();
    EXPECT_EQ(ui.widget("fkonec").toolTip(), "Zavřít okno (Esc)") << "without a tip of its own, the button's";
    chart->tfkonec = "Uzavření grafu";
    reftoolbar();
    for (const char* button : {"prvnih", "dalsih", "uloz", "tisk", "grafy"})
        EXPECT_FALSE(ui.has(button) && ui.widget(button).isVisible()) << button;
    savePicture(*chart->window(), "frmgraf_toolbar");
    ui.menu("Nástroje|Graf faktur po měsících");
    ui.picture("frmgraf_faktury_mesice");
    ui.menu("Nástroje|Graf faktur po měsících");
    EXPECT_EQ(ui.title(), QString("Vydané faktury po měsících %1 [2]").arg(year));
    ui.press("fkonec");
    EXPECT_FALSE(ui.title().endsWith("[2]"));
    EXPECT_TRUE(ui.widget("fkonec").isVisible()) << "the chart below is active now";
    ui.closeWindow();
    ui.closeWindow();
    EXPECT_FALSE(ui.has("fkonec") && ui.widget("fkonec").isVisible());
    EXPECT_FALSE(oApp.lvToolbar);
}

} // namespace
} // namespace zepir
