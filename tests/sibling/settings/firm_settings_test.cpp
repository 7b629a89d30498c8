#include "framework/config/dialogs/dlgconf.h"
#include "framework/context/aplikace.h"
#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"
#include "platform/expr/scope.h"
#include "platform/table/database.h"
#include "sibling/core/prices.h"
#include "sibling/core/settings.h"
#include "sibling/host/product.h"
#include "sibling/settings/cfg_firma.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "tables/cissklsl.h"

namespace zepir::sibling {
namespace {

class FirmSettings : public testing::Test {
protected:
    FirmSettings() { program.firstStart(); }

    void open()
    {
        ui.menu("Nastavení|Nastavení firmy...");
        ASSERT_EQ(ui.title(), "Nastavení firmy");
    }

    FakeDesktop desktop;
    Program program{hostProduct};
    Driver& ui = program.ui;
};

TEST_F(FirmSettings, StoresRatesAndTheFiscalYearOnOk)
{
    fconfig.cZibFirma.save("Ukázka s.r.o.").orThrow();
    open();
    ui.picture("host_firm_settings");
    ui.enter("cZibSupForma", "112");
    EXPECT_EQ(ui.text("lblPravniForma"), "Společnost s ručením omezeným");
    ui.picture("host_firm_settings_legal_form");
    ui.page("DPH");
    ui.picture("host_firm_settings_vat");
    ui.type("nZibSazDph2", "23");
    ui.type("nZibSazDph2old", "21");
    ui.type("dZibZmenaDph2", "1.1.2030");
    ui.page("Účetní období");
    EXPECT_FALSE(ui.isEnabled("dZibHospRokOd"));
    ui.check("lZibHospRok");
    ui.type("dZibHospRokOd", "1.7.2025");
    ui.type("dZibHospRokDo", "30.6.2026");
    ui.picture("host_firm_settings_periods");
    ui.page("Finanční úřad");
    ui.page("Sklad");
    ui.page("Zástupce");
    ui.picture("host_firm_settings_representative");
    ui.press("OK");
    ASSERT_NE(ui.title(), "Nastavení firmy");
    EXPECT_EQ(fconfig.cZibSupForma(), "112");
    EXPECT_EQ(fconfig.nZibSazDph2(), 23);
    EXPECT_EQ(fconfig.nZibSazDph2old(), 21);
    EXPECT_EQ(fconfig.dZibZmenaDph2(), QDate(2030, 1, 1));
    EXPECT_TRUE(fconfig.lZibHospRok());
    EXPECT_EQ(fconfig.dZibHospRokDo(), QDate(2026, 6, 30));

    // Report templates ask the same settings through their functions.
    const auto evaluated = [](const QString& text) { return evaluate(parseExpr(text).orThrow(), Scope()).orThrow(); };
    EXPECT_EQ(evaluated("DejHROd({2026-01-15})"), Value(QDate(2025, 7, 1)));
    EXPECT_EQ(evaluated("DejHRdo({2027-01-15})"), Value(QDate(2027, 6, 30)));
    EXPECT_EQ(evaluated("PatriDoHR({2025-06-30})"), Value(false));
    EXPECT_EQ(evaluated("DejNazObd('03', 1)"), Value(QString("03 Březen")));
    EXPECT_EQ(evaluated("cDejDanSaz('22', {2029-12-31})"), Value(QString("21.0")));
    EXPECT_EQ(evaluated("DejNadRopo()"), Value(QString("Ukázka s.r.o., ,  Společnost s ručením omezeným , , ")));
    EXPECT_EQ(evaluated("Str2Exp('.F.', 'L')"), Value(false));
    EXPECT_EQ(evaluated("DejZaokr(2500, 1)"), Value(Decimal(3)));

    open();
    ui.page("DPH");
    EXPECT_EQ(ui.text("nZibSazDph2"), "23,00");
    // How the issued invoices' totals are rounded.
    ui.choose("nZibZaokrFakVyd", "na celé koruny");
    ui.press("OK");
    EXPECT_EQ(fconfig.nZibZaokrFakVyd(), Decimal(4));
}

TEST_F(FirmSettings, RefusesABusinessYearThatEndsBeforeItBegins)
{
    fconfig.cZibFirma.save("Ukázka s.r.o.").orThrow();
    open();
    ui.page("Účetní období");
    ui.check("lZibHospRok");
    ui.press("OK");
    ui.answer("Vyplňte začátek i konec hospodářského roku!");
    ui.type("dZibHospRokOd", "1.7.2025");
    ui.type("dZibHospRokDo", "30.6.2025");
    ui.press("OK");
    ui.answer("Začátek hospodářského roku musí předcházet jeho konci!");
    ui.press("Storno");
    ASSERT_NE(ui.title(), "Nastavení firmy");
    EXPECT_FALSE(fconfig.lZibHospRok());

    fconfig.cZibFirma.save("").orThrow();
    open();
    ui.press("OK");
    ui.answer("Název firmy nemůže být prázdný!");
    ui.press("Storno");
}

TEST_F(FirmSettings, LaterPartsAddPagesOfTheirOwn)
{
    addFirmSettingsPage("E-shop", [](dlgconf& dialog, Panel& page) {
        page.field("Verze rozhraní", dialog.setting(fconfig.cZib_Esh_API_Verz));
    });
    fconfig.cZibFirma.save("Ukázka s.r.o.").orThrow();
    open();
    ui.page("E-shop");
    ui.type("cZib_Esh_API_Verz", "1.01");
    ui.press("OK");
    ASSERT_NE(ui.title(), "Nastavení firmy");
    EXPECT_EQ(fconfig.cZib_Esh_API_Verz(), "1.01");
    EXPECT_EQ(evaluate(parseExpr("Ptacek_nad_oblacek()").orThrow(), Scope()).orThrow(), Value(true));
}

TEST_F(FirmSettings, ACustomersPriceIsLeftForTheReport)
{
    fconfig.lZibSklPrisl.set(true);
    RecordOf<SKLKARTA> card;
    card.set(SKLKARTA::cenapj1, 200).set(SKLKARTA::dan, "21.0");
    oApp.database->append(RecordOf<CISSKLSL>().set(CISSKLSL::nazevsl, "Věrnost").set(CISSKLSL::procento, -25));
    EXPECT_EQ(DejCCenuPN2(card, {.sdph = true, .desmist = 1, .group = 1}), "181.5"_d);
    EXPECT_EQ(oApp.oPub.find("CenaBezDPH"), Value(Decimal(150)));
    EXPECT_EQ(oApp.oPub.find("CenaSDPH"), Value("181.5"_d));
    EXPECT_EQ(oApp.oPub.find("ckodslevy"), Value(QString("Věrnost")));
    EXPECT_EQ(oApp.oPub.find("nProcento"), Value(Decimal(-25)));
    EXPECT_EQ(oApp.oPub.find("nCenSkupMod"), Value(QString("1")));

    // A report asks the same of a stored card, for a customer and a day of its own.
    card.set(SKLKARTA::id, 7).set(SKLKARTA::cenapj2, 80);
    oApp.database->append(card);
    const auto price = [](const char* call) { return evaluate(parseExpr(call).orThrow(), Scope()).orThrow(); };
    EXPECT_EQ(price("DejCCenuPN2(7, false, false, 2, 2, '', '', '', '', '', 1)"), Value(Decimal(60)));
    EXPECT_EQ(price("DejCCenuPN2(7, true, false, 2, 1, '12345678', '', '', '', '', 1, {2025-04-05})"),
              Value("181.50"_d));
    EXPECT_EQ(oApp.oPub.find("ckodslevy"), Value(QString("Věrnost")));
}

TEST_F(FirmSettings, TheToolsMenuShowsTheScreensCapabilities)
{
    ui.menu("Servis|Nástroje pro vývoj|Parametry monitoru");
    EXPECT_EQ(ui.title(), "monitor capabilities");
    EXPECT_THAT(ui.windowText().toStdString(), testing::HasSubstr("HORZRES: "));
    ui.picture("host_monitor_capabilities");
    ui.answer("monitor capabilities");
}

} // namespace
} // namespace zepir::sibling
