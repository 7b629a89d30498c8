// The medical forms printed from the card: what they propose from the patient's accounts.

#include "framework/context/sezeni.h"
#include "framework/print/module.h"
#include "practice/codelists/module.h"
#include "practice/core/settings.h"
#include "practice/patients/module.h"
#include "practice/sickleave/module.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/uctyvyk.h"

namespace zepir {
namespace {

struct CardForms : Surgery {
    CardForms()
    {
        registerPatients();
        registerCodeLists();
        registerSickLeave();
        registerPrint();
        fconfig.cZibKonfDg.set("Z000");
    }

    /// Opens the form of the card's list of forms.
    void openForm(const char* form)
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
        ui.page("Chorobopis (F11)");
        ui.press("cmdFormulare");
        ui.menu(form);
    }

    const FakePrinters printers;
    Driver ui;
};

TEST_F(CardForms, AFormProposesTheDiagnosisThatTheAccountHoldsRatherThanThePracticesDefault)
{
    const Patient patient = addPatient();
    const Account account = addAccount(patient);
    const struct {
        QString main, line, proposed;
    } cases[] = {{"Z000", "J069", "J069"}, {"I10", "J069", "I10"}, {"Z000", "", "Z000"}};
    for (const auto& [main, line, proposed] : cases) {
        db.matching(UCTY::hciv, account[UCTY::hciv]).set(UCTY::hpridg, main);
        db.matching(UCTYVYK::hciv, account[UCTY::hciv]).set(UCTYVYK::vdia, line);
        openForm("Žádanka o laboratorní vyšetření");
        EXPECT_EQ(ui.text("txtDiagnoza"), proposed) << main << " " << line;
        ui.press("Storno");
        ui.closeWindow();
    }

    // A closed account still tells the transport order why; its reason is printed with it.
    db.matching(UCTY::hciv, account[UCTY::hciv]).set(UCTY::hpridg, QString("Z000"));
    db.matching(UCTY::hciv, account[UCTY::hciv]).set(UCTY::hukl, QString("X"));
    db.matching(UCTYVYK::hciv, account[UCTY::hciv]).set(UCTYVYK::vdia, QString("S822"));
    openForm("Příkaz k transportu");
    EXPECT_EQ(ui.text("txtDiagnoza"), "S822");
    ui.enter("txtDuvod", "zlomenina bérce");
    ui.enter("txtKamAdr1", "Nemocnice Chrudim");
    ui.press("OK");
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    ASSERT_FALSE(printers.jobs.empty());
    EXPECT_THAT(pdfText(printers.jobs.back().pdf), testing::AllOf(HasText("S822"), HasText("zlomenina bérce")));
}

TEST_F(CardForms, TheRequestTakesTheNewestLineWithADiagnosisOfAnyOfThePatientsAccounts)
{
    const Patient patient = addPatient();
    const Account december = addAccount(patient, QDate(2024, 12, 10));
    const Account january = addAccount(patient, QDate(2025, 1, 4));
    for (const Account& account : {december, january})
        db.matching(UCTY::hciv, account[UCTY::hciv]).set(UCTY::hpridg, QString("Z000"));
    db.matching(UCTY::hciv, december[UCTY::hciv]).set(UCTY::hukl, QString("X"));
    db.matching(UCTYVYK::hciv, december[UCTY::hciv]).set(UCTYVYK::vdia, QString("J069"));
    db.matching(UCTYVYK::hciv, january[UCTY::hciv]).set(UCTYVYK::vdia, QString());
    openForm("Žádanka o laboratorní vyšetření");
    EXPECT_EQ(ui.text("txtDiagnoza"), "J069");
    ui.press("Storno");
}

TEST_F(CardForms, TheLaboratoryRequestPrintsTheExaminationsAsked)
{
    const Patient patient = addPatient();
    const Account account = addAccount(patient);
    db.matching(UCTYVYK::hciv, account[UCTY::hciv]).set(UCTYVYK::vdia, QString("J069"));
    openForm("Žádanka o laboratorní vyšetření");
    ui.type("edtVysetreni", "KO + diferenciál, CRP");
    ui.check("chkOdebr1");
    ui.press("OK");
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    ASSERT_FALSE(printers.jobs.empty());
    EXPECT_THAT(pdfText(printers.jobs.back().pdf),
                testing::AllOf(HasText("J069"), HasText("KO + diferenciál, CRP"), HasText("krev")));
}

} // namespace
} // namespace zepir
