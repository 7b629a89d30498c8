#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/print/catalogue.h"
#include "platform/widgets/control.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/dialogs/settings_fixture.h"
#include "practice/core/payment_details.h"
#include "practice/core/practice_type.h"
#include "support/base/accidents.h"
#include "tables/odborn.h"

#include <QScopedValueRollback>
#include <QTabWidget>

namespace zepir {
namespace {

class PracticeSettings : public SettingsFixture {
protected:
    PracticeSettings()
    {
        station.add(RecordOf<ODBORN>().set(ODBORN::kod, "001"));
        fconfig.cZibIco.save("00012345").orThrow();
        fconfig.cZibIcz.save("12345000").orThrow();
        uconfig.cZibIcp.save("12345001").orThrow();
    }

    /// Stands in for a code list in which the user picks `code`, or nothing.
    void pickIn(const QString& list, const QString& code)
    {
        forms().add(list, [this, code](const std::any& parameter) -> std::unique_ptr<QWidget> {
            prenosy& transfer = *std::any_cast<prenosy*>(parameter);
            askedFor << transfer.cKod;
            transfer.lRet = !code.isEmpty();
            transfer.cKod = code;
            return nullptr;
        });
    }

    QStringList askedFor;
};

TEST_F(PracticeSettings, EachDialogStoresOnOkAndForgetsOnStorno)
{
    const struct {
        const char* form;
        const Setting<QString>& key;
        const char* typed;
    } cases[] = {
        {"cfg_fir", fconfig.cZibZodOsEmail, "a@b.cz"}, {"cfg_prc", fconfig.cZibRok, "2031"},
        {"cfg_dr", fconfig.cZibAktDR, "6.2.99"},       {"cfg_osob", uconfig.cZibFakMesto, "Žďár"},
        {"cfg_prog", fconfig.cZibPoslNads, "00077"},   {"cfg_form", fconfig.cZibRecTypSir, "111 201"},
        {"cfg_plat", fconfig.cZibPKody6, "01021"},     {"cfg_apl", aconfig.cZibProxy, "proxy"},
        {"cfg_uzi", uconfig.cZibEmail, "sestra@b.cz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const QString before = c.key();
        open(c.form);
        if (const auto* pages = ui.window().findChild<QTabWidget*>())
            for (int page = pages->count() - 1; page >= 0; --page)
                ui.page(pages->tabText(page).remove(u'&'));
        ui.enter(c.key.name(), c.typed);
        ui.press("Storno");
        EXPECT_EQ(c.key(), before);
        EXPECT_EQ(stored(c.key), before);

        open(c.form);
        ui.type(c.key.name(), c.typed);
        ui.press("OK");
        ASSERT_TRUE(ui.hasReturned());
        EXPECT_EQ(c.key(), c.typed);
        EXPECT_EQ(stored(c.key), c.typed);
    }
}

TEST_F(PracticeSettings, TheBatchFolderIsChosenOnlyAndShowsNoColourOfTyping)
{
    open("cfg_prog");
    ui.page("Dávky");
    ui.press("cZibDavkyAdr");
    ASSERT_TRUE(ui.hasFocus("cZibDavkyAdr"));
    EXPECT_NE(ui.widget("cZibDavkyAdr").palette().color(QPalette::Base),
              Form::of(&ui.widget("cZibDavkyAdr"))->preferences().focusColour);
    ui.press("Storno");
}

TEST_F(PracticeSettings, NoneOpensWithoutTheRight)
{
    uprava.lZibNastaveni.set(false);
    for (const char* form : {"cfg_fir", "cfg_apl", "cfg_vych"}) {
        open(form);
        ui.answer("nemáte dostatečné oprávnění");
        EXPECT_TRUE(ui.hasReturned());
    }
}

TEST_F(PracticeSettings, IdentityChecksItsNumbersAndLooksTheSpecialtyUp)
{
    pickIn("odborn", {});
    open("cfg_fir");
    ui.enter("IČO", "1234");
    EXPECT_EQ(ui.title(), "Zdravotnické zařízení");
    ui.answer("IČO musí mít 8 míst. Máte-li kratší, doplňte jej zleva nulami.");
    EXPECT_TRUE(ui.hasFocus("IČO"));
    // A number whose check digit does not agree is only warned of.
    ui.keys("00001234\t");
    EXPECT_EQ(ui.notice(), "IČO 00001234 není platné: nesouhlasí jeho kontrolní číslice.");
    ui.keys("1\t");
    ui.answer("Číslo pobočky musí mít 2 místa. Máte-li kratší, doplňte jej zleva nulami.");
    ui.keys("01\t");
    ui.enter("Odbornost", "001");
    ui.enter("Odbornost", "");
    ui.press("OK");
    ui.answer("Odbornost nemůže být prázdná!");
    ui.enter("Odbornost", "9a9");
    ui.type("Účet", "  19-123/0800");
    ui.press("OK");
    EXPECT_THAT(askedFor, testing::ElementsAre("", "9A9"));
    EXPECT_EQ(fconfig.cZibOdbornost(), "9A9");
    EXPECT_EQ(fconfig.cZibBankUcet(), "19-123/0800");
}

TEST(CompanyNumber, EndsInTheCheckDigitOfTheOtherSeven)
{
    for (const auto& [number, holds] : {std::pair("25596641", true),
                                        {"00177041", true},
                                        {"87654326", true},
                                        {"87654321", false},
                                        {"00001234", false},
                                        {"2559664", false},
                                        {"2559664A", false}})
        EXPECT_EQ(icoCheckDigitHolds(number), holds) << number;
}

TEST_F(PracticeSettings, DoctorIsToldEveryFaultAndGetsThePracticesNumbers)
{
    pickIn("odborn", "002");
    open("cfg_osob");
    ui.enter("IČP", "54321001");
    ui.enter("cZibOdb2", "777");
    ui.enter("Poslední faktura", "12");
    ui.press("OK");
    ui.answer("IČZ a IČP se musí shodovat v prvních 5 znacích!");
    ui.answer("Druhé IČP a druhá odbornost musí být obě buď vyplněné nebo prázdné!");
    ui.answer("Číslo faktury by mělo mít apsoň 3 znaky");
    EXPECT_EQ(ui.text("IČZ"), "12345000");

    ui.enter("IČP", "12345009");
    ui.enter("cZibIcp2", "12345002");
    ui.choose("Kraj", "CZ064");
    ui.enter("Poslední faktura", "012");
    ui.enter("nZibMaxKc5", "1500.5");
    ui.press("OK");
    EXPECT_EQ(stored(uconfig.cZibOdb2), "002");
    EXPECT_EQ(stored(uconfig.cZibKraj), "Jihomoravský kraj");
    EXPECT_EQ(stored(uconfig.cZibFakIco), "00012345");
    EXPECT_EQ(stored(uconfig.nZibMaxKc[5]), "1500.5"_d);
}

TEST_F(PracticeSettings, ALaterDoctorIsProposedHerOwnNameAndNotTheFirstDoctors)
{
    ASSERT_TRUE(ulozuziv(*oApp.oZumpa, "JANA", "Jana", "Nováková"));
    station.logInAs("JANA");
    open("cfg_osob");
    EXPECT_EQ(ui.text("Jméno"), "Jana Nováková");
    ui.press("Storno");

    // One whose account has no name is proposed none, and must give one.
    station.logInAs("NOVY");
    open("cfg_osob");
    EXPECT_EQ(ui.text("Jméno"), "");
    ui.press("Storno");

    station.logInAs(kSpravce);
    open("cfg_osob");
    EXPECT_EQ(ui.text("Jméno"), "MUDr.Lékař");
    ui.press("Storno");
}

TEST_F(PracticeSettings, AStoredRegionThatDoesNotExistIsRefusedOnLeaving)
{
    uconfig.cZibKrajKod.set("CZ999");
    open("cfg_osob");
    ui.enter("cZibOdb2", "");
    ui.keys("\t\t");
    ui.answer("Kód kraje neodpovídá platnému číselníku!");
    EXPECT_TRUE(ui.hasFocus("Kraj"));
}

TEST_F(PracticeSettings, PracticeTypeChangesTitleAndLayouts)
{
    open("cfg_prc");
    ui.enter("Měsíc", "13");
    ui.choose("cZibLicZepir", "KORVI");
    ui.press("OK");
    ui.answer("Měsíc musí být od 1 do 12!");
    ui.enter("Měsíc", "12");
    // Enter on an option takes it and confirms the dialog.
    ui.choose("cZibLicZepir", "KORVI");
    ui.key(Qt::Key_Return);
    EXPECT_NE(ui.title(), "Nastavení pracovní konfigurace");
    EXPECT_EQ(stored(fconfig.cZibLicZepir), "D");
    EXPECT_EQ(oApp.oMojeAplikace->cTitulek, productTitle("D"));

    open("cfg_dr");
    EXPECT_TRUE(ui.has("Stomatologické výrobky"));
    EXPECT_FALSE(ui.has("Číselník dopravy"));
    ui.type("cZibAktDR", "");
    ui.press("OK");
    ui.answer("Verze datového rozhraní nemůže být prázdná!");
}

TEST_F(PracticeSettings, NeitherOkNorResetSetsASeriesBack)
{
    const auto otherStationDraws = [](const QString& last) {
        config other = *loadConfig(Level::Firm, oApp.oZumpa);
        other.set(fconfig.cZibPoslAmb, last);
        ASSERT_OK(other.ulozkonfig(true));
    };
    const auto nextNumber = [] { return oApp.oUniq->IncCisloDokladu({fconfig.cZibPoslAmb, 7, 2})->number; };

    otherStationDraws("0000010");
    open("cfg_prog");
    EXPECT_EQ(ui.text("Číslo posledního účtu"), "0000010");
    otherStationDraws("0000020");
    const Database other = station.otherStation();
    ui.enter("Poslední dávka", "-1");
    ui.press("OK");
    ui.answer("Číslo dávky nemůže být záporné!");
    ui.enter("Poslední dávka", "0");
    ui.choose("Vzhled chorobopisu", "HD");
    ui.key(Qt::Key_Return);
    ui.answer("spuštěná i na jiných stanicích");
    EXPECT_EQ(stored(fconfig.nZibVzhledChor), 2);
    EXPECT_EQ(nextNumber(), "0000022");

    ASSERT_OK(fconfig.dZibVymazUctDo.save(QDate(2025, 4, 5)));
    ASSERT_OK(fconfig.nZibPoslDavka.save(7));
    open("cfg_vych");
    const QString shown = ui.windowText();
    const qsizetype question = shown.indexOf("Přejete si  nastavit výchozí hodnoty konfigurace?");
    EXPECT_LT(shown.indexOf("Upozornění !"), question);
    EXPECT_LT(question, shown.indexOf("Stávající konfigurace bude vymazána !"))
        << "the question comes before the warning";
    ui.press("OK");
    EXPECT_EQ(stored(fconfig.cZibIco), "");
    EXPECT_EQ(fconfig.nZibVzhledChor(), 1);
    // Neither a removal of submitted accounts that is still to be finished nor the batches' series starts again.
    EXPECT_EQ(stored(fconfig.dZibVymazUctDo), QDate(2025, 4, 5));
    EXPECT_EQ(stored(fconfig.nZibPoslDavka), 7);
    ASSERT_OK(oApp.oFConfig.ulozkonfig(true));
    EXPECT_EQ(nextNumber(), "0000024");
}

TEST_F(PracticeSettings, NoNumberDrawnByAnotherProcessIsIssuedAgain)
{
    const auto draw = [] { return oApp.oUniq->IncCisloDokladu({fconfig.cZibPoslAmb, 7, 2}).orThrow().number; };
    QStringList issued{draw()};
    for (const char* form : {"cfg_prog", "cfg_vych"}) {
        open(form);
        ChildProcess colleague([&](const auto&) {
            openFirmSettings().orThrow();
            draw();
            draw();
        });
        ASSERT_TRUE(colleague.waitForEnd());
        ui.press("OK");
        issued << draw();
    }
    EXPECT_THAT(issued, testing::ElementsAre("0000002", "0000008", "0000014"));
}

TEST_F(PracticeSettings, AddedCodesMustNotBeListedAnywhere)
{
    fconfig.cZibKKod.set("09511");
    fconfig.cZibTKod.set("0102");
    fconfig.cZibCKod.set("44444");
    open("cfg_plat");
    const std::pair<const char*, const char*> lists[] = {
        {"cZibPKody", "Vyjmenované kódy pro dospělé"},
        {"cZibPKody2", "Vyjmenované kódy pro děti od 15 do 18 let"},
        {"cZibPKody3", "Vyjmenované kódy pro děti do 6 let"},
        {"cZibPKody4", "Vyjmenované kódy pro děti od 6 do 10 let"},
        {"cZibPKody5", "Vyjmenované kódy pro děti od 10 do 12 let"},
        {"cZibPKody6", "Vyjmenované kódy pro děti od 12 do 15 let"},
    };
    for (const auto& [key, caption] : lists)
        EXPECT_EQ(Control::of(&ui.widget(key))->caption(), caption);
    ui.enter("cZibPKody4", "01021,09511");
    ui.press("OK");
    ui.answer("Snažíte se přidat kód 09511, který je ve vyjmenovaných kódech");
    ui.answer("Snažíte se přidat kód 0102,");
    ui.enter("cZibPKody4", "");
    ui.choose("nZibZapsReg", "nezapisovat");
    ui.doubleClick("Option3");
    EXPECT_EQ(stored(fconfig.nZibZapsReg), 3);
}

TEST_F(PracticeSettings, PaymentString)
{
    fconfig.cZibIBAN.set("CZ65 0800-1");
    QrPayment payment{.amount = "1500"_d,
                      .variableSymbol = "7*7",
                      .dueDate = {2026, 3, 5},
                      .constantSymbol = "0308",
                      .message = " Platba za ošetření v červnu - děkujeme",
                      .complete = true};
    EXPECT_EQ(
        sys_gen_qrpay(payment),
        "SPD*1.0*ACC:CZ6508001*AM:1500.00*CC:CZK*DT:20260305*X-VS:7%2A7*X-KS:0308*MSG:Platba za osetreni v cerv*");

    payment = {.account = "@@CZ11 2222+ABCDCZPP", .amount = "9999999.99"_d, .currency = "EUR", .message = "tajné"};
    EXPECT_EQ(sys_gen_qrpay(payment), "SPD*1.0*ACC:CZ112222*AM:9999999.99*CC:EUR*X-VS:*");
    EXPECT_EQ(sys_gen_qrpay(payment, {}, {.always = true}), "");
    for (const int outOfRange : {0, -5, 10'000'000})
        EXPECT_EQ(sys_gen_qrpay({.amount = outOfRange}), "");

    EXPECT_EQ(sys_gen_qrpay({.amount = 1}, "CZ1", {}), "");
    EXPECT_EQ(sys_gen_qrpay({.amount = 1}, "CZ1", {.instant = true, .phone = "603"}),
              "SPD*1.0*ACC:CZ1*AM:1.00*CC:CZK*DT:20250405*PT:IP*X-VS:*NT:P*NTA:603*");

    uconfig.cZibFakBankIban.set("CZ99");
    fconfig.cZibBIC.set("GIBACZPX");
    EXPECT_EQ(tiskiban() + tiskbic(), "CZ99GIBACZPX");
}

TEST_F(PracticeSettings, TemplatesCallThePaymentDetailsByName)
{
    registerPaymentFunctions();
    fconfig.cZibIBAN.set("CZ65");
    fconfig.cZibBIC.set("GIBACZPX");
    const TempFolder reports;
    reports.write("platba.report",
                  "row {tiskiban() + '/' + TiskBIC('x')}\n"
                  "row {sys_gen_qrpay('', 12.5)}\n"
                  "row size=7 {sys_gen_qrpay('', 1, 'EUR', '7', date(2026, 3, 5), '08', '9', 'č', true, true)}");
    const QScopedValueRollback shipped(shippedTemplates(), TemplateContainer(reports.path()));
    EXPECT_THAT(reportText({"platba"}),
                HasText("CZ65/GIBACZPX\nSPD*1.0*ACC:CZ65*AM:12.50*CC:CZK*X-VS:*\n"
                        "SPD*1.0*ACC:CZ65*AM:1.00*CC:EUR*DT:20260305*X-VS:7*X-KS:08*X-SS:9*MSG:c*"));
}

} // namespace
} // namespace zepir
