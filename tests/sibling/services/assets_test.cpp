#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "platform/table/database.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/settings.h"
#include "sibling/services/depreciation.h"
#include "sibling/services/dlgoddodotaz.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"
#include "tables/kurzy.h"
#include "tables/maj1.h"
#include "tables/majsku.h"

namespace zepir::sibling {
namespace {

class Assets : public SeededHost {
protected:
    Assets()
    {
        oApp.database->append(RecordOf<MAJSKU>()
                                  .set(MAJSKU::id, nove_id("MAJSKU"))
                                  .set(MAJSKU::skupina, "2")
                                  .set(MAJSKU::nazev, "Stroje")
                                  .set(MAJSKU::roky, 3));
    }

    /// The plan's rows as "from-to count depreciation ordinary limited".
    static QStringList rowsOf(const Cursor& plan)
    {
        QStringList rows;
        for (const Record& row : plan.rows())
            rows << QString("%1 %2 %3 %4 %5")
                        .arg(row.get<QDate>("hrod").year())
                        .arg(row.get<Decimal>("odpislet").toInt())
                        .arg(row.get<Decimal>("odpis").toString(2), row.get<Decimal>("bezodpis").toString(2),
                             row.get<Decimal>("limodpis").toString(2));
        return rows;
    }

    FakePrinters printers;
};

TEST_F(Assets, ThePlanRunsUntilTheAssetIsWrittenOff)
{
    const int y = fiscalYear().current().first.year();
    const auto rows = [y](std::initializer_list<const char*> lines) {
        QStringList all;
        int year = y;
        for (const char* line : lines)
            all << QString::number(year++) + ' ' + line;
        return all;
    };
    OdpisyMajetku engine(*oApp.database);
    AssetValues asset{.invent = "M1", .nazev = "Soustruh", .skupina = "2", .porizov = 120000, .datUved = {y, 3, 1}};
    EXPECT_EQ(rowsOf(vypocet(engine, asset)),
              rows({"0 40000.00 40000.00 40000.00", "1 40000.00 40000.00 40000.00", "2 40000.00 40000.00 40000.00"}));
    // The limit price caps the limited depreciation, which is then the plan's.
    asset.limit = 90000;
    EXPECT_EQ(rowsOf(vypocet(engine, asset)),
              rows({"0 30000.00 40000.00 30000.00", "1 30000.00 40000.00 30000.00", "2 30000.00 40000.00 30000.00"}));
    // An improvement raises the base from its year, the next year counts from 1, and the last amount is what is left.
    asset.limit = 0;
    asset.techZhod = 30000;
    asset.datumTz = QDate(y + 1, 5, 1);
    EXPECT_EQ(rowsOf(vypocet(engine, asset)), rows({"0 40000.00 40000.00 40000.00", "1 50000.00 50000.00 40000.00",
                                                    "1 50000.00 50000.00 40000.00", "2 10000.00 10000.00 0.00"}));
    // Interrupted, the plan starts a year later; put into service later, in the year of that date.
    asset = {.invent = "M2", .skupina = "2", .porizov = 3000, .datUved = {y - 1, 1, 1}, .prerus = true};
    EXPECT_EQ(rowsOf(vypocet(engine, asset)).front(), QString::number(y + 1) + " 0 1000.00 1000.00 1000.00");
    asset.datUved = QDate(y + 2, 7, 1);
    EXPECT_EQ(rowsOf(vypocet(engine, asset)).front(), QString::number(y + 2) + " 0 1000.00 1000.00 1000.00");
    // A group without years depreciates nothing: the first year without depreciation ends the plan, as its last row.
    asset.skupina = "9";
    asset.datUved = QDate(y - 1, 1, 1);
    asset.prerus = false;
    EXPECT_EQ(rowsOf(vypocet(engine, asset)), rows({"0 0.00 0.00 0.00", "1 0.00 0.00 0.00"}));
}

TEST_F(Assets, TheCalculatorChecksTheAssetAndPrintsItsPlan)
{
    oApp.database->append(RecordOf<MAJ1>()
                              .set(MAJ1::id, nove_id("MAJ1"))
                              .set(MAJ1::invent, "INV-7")
                              .set(MAJ1::nazev, "Frézka")
                              .set(MAJ1::skupina, "2")
                              .set(MAJ1::porizov, 60000)
                              .set(MAJ1::datuved, QDate(2024, 2, 1))
                              .set(MAJ1::opravky, 20000)
                              .set(MAJ1::nezkrodpis, 20000)
                              .set(MAJ1::odpislet, 1));
    ui.menu("Firma|Dlouhodobý majetek");
    ui.press("cmdOdpisKalk");
    EXPECT_EQ(ui.title(), "Odpisová kalkulačka");
    // An empty number looks nothing up; a beginning of one finds the asset.
    ui.enter("txtNazev", "Ruční");
    ui.enter("txtInvent", "");
    EXPECT_EQ(ui.text("txtNazev"), "Ruční");
    ui.enter("txtInvent", "INV");
    EXPECT_EQ(ui.text("txtNazev"), "Frézka");
    EXPECT_EQ(ui.text("txtZustatk"), "40 000,00");

    // This year's asset with accumulated depreciation and an interruption: both warnings, and the dialog stays.
    ui.enter("txtDatUved", "01.03." + fconfig.cZibRok());
    ui.check("chkPrerus");
    ui.picture("dlgodpiskalk");
    ui.press("cmdOk");
    ui.answer("V prvním roce odepisování nemohou být ještě žádné oprávky.");
    ui.answer("V prvním roce odepisování nemá smysl provádět přerušení.");
    EXPECT_EQ(ui.title(), "Odpisová kalkulačka");

    ui.enter("txtDatUved", "01.02.2024");
    ui.check("chkPrerus", false);
    ui.press("cmdOk");
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    ASSERT_FALSE(printers.jobs.empty());
    const QString plan = pdfText(printers.jobs.back().pdf);
    EXPECT_THAT(plan, HasText("Plán odpisů"));
    EXPECT_THAT(plan, HasText("Frézka"));
    EXPECT_THAT(plan, HasText("20 000,00"));
}

TEST_F(Assets, ThePlanReportShowsItsColumns)
{
    OdpisyMajetku engine(*oApp.database);
    const Cursor plan = vypocet(
        engine, {.invent = "M1", .nazev = "Soustruh", .skupina = "2", .porizov = 120000, .datUved = {2025, 3, 1}});
    const QString text = reportText({"OdpisKal", "Plán odpisů", &plan});
    EXPECT_THAT(text, HasText("Soustruh"));
    EXPECT_THAT(text, HasText("Limitovaný odpis"));
    EXPECT_THAT(text, HasText("120 000,00"));
    // The report may order the plan by its periods.
    Cursor byPeriod = plan.clone();
    byPeriod.setOrder("hroddo");
    byPeriod.last();
    EXPECT_EQ(byPeriod.get<int>("id"), plan.count());
}

TEST_F(Assets, TheExchangeRateOptionsFollowTheKindOfRun)
{
    oApp.database->rows<KURZY>().set(KURZY::kurz3112, "25.2"_d);
    {
        dlgoddodotaz dialog;
        dialog.lntyp = 2;
        dialog.lctextvud = "Datum k 31.12.:";
        dialog.ldOd = QDate(2025, 12, 31);
        dialog.ldDo = QDate(2026, 1, 15);
        dialog.ldvud = QDate(2025, 12, 31);
        ui.show(dialog);
        EXPECT_FALSE(ui.has("txtOd"));
        EXPECT_TRUE(ui.widget("txtVUD").isVisible());
        EXPECT_EQ(ui.text("lblTextVUD"), "Datum k 31.12.:");
        EXPECT_TRUE(ui.widget("txtKurz").isVisible());
        EXPECT_FALSE(ui.isEnabled("txtMena"));
        EXPECT_FALSE(ui.items("txtMena").join(" ").contains("CZK"));
        ui.choose("Zibopg2", "vyberte měnu");
        ui.picture("dlgoddodotaz");
        ui.press("cmdOk");
        ui.answer("Není vybrána žádná měna!");
        // Entered empty, the list offers its first currency.
        ui.widget("txtMena").setFocus();
        EXPECT_EQ(ui.text("txtMena").left(3), "EUR");
        ui.choose("txtMena", "EUR");
        ui.key(Qt::Key_Tab);
        EXPECT_EQ(ui.text("txtKurz"), "25,2000");
        ui.enter("txtVUD", "30.12.2025");
        ui.press("cmdOk");
        EXPECT_EQ(dialog.ldDo, QDate(2025, 12, 31));
        EXPECT_EQ(dialog.ldvud, QDate(2025, 12, 30));
        EXPECT_EQ(dialog.lnvolbamena, 2);
        EXPECT_EQ(dialog.lcmena, "EUR");
    }
    dlgoddodotaz dialog;
    dialog.lntyp = 3;
    dialog.lnvolba = 3;
    dialog.lkrzdanzal = true;
    ui.show(dialog);
    EXPECT_FALSE(ui.has("Zibopg1"));
    EXPECT_TRUE(ui.widget("Zibopg3").isVisible());
    ui.choose("Zibopg3", "zálohy vydané");
    ui.press("cmdOk");
    EXPECT_EQ(dialog.lnvolba, 3);
    EXPECT_EQ(dialog.lnvolbamena, 1);
    EXPECT_EQ(dialog.czvzp, "ZP");
}

} // namespace
} // namespace zepir::sibling
