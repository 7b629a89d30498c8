#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/print/module.h"
#include "practice/accounts/module.h"
#include "practice/core/settings.h"
#include "practice/office/module.h"
#include "practice/office/record_lists.h"
#include "practice/patients/module.h"
#include "practice/payments/module.h"
#include "practice/register/module.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/sleciva.h"

namespace zepir {
namespace {

struct RecordLists : Surgery {
    RecordLists()
    {
        registerAccounts();
        registerPatients();
        registerPatientTools();
        registerPayments();
        registerPrint();
        registerOffice();
    }

    /// A patient registered from `registered` until `left`, who may have died.
    void addCard(const QString& name, const QString& number, QDate registered, QDate left = {}, QDate died = {})
    {
        station.add(Patient()
                        .set(KARTA::jmeno, name)
                        .set(KARTA::rod_cis, number)
                        .set(KARTA::hpoj, "111")
                        .set(KARTA::dat_reg, registered)
                        .set(KARTA::dat_regu, left)
                        .set(KARTA::dat_umr, died));
    }

    Patient card(const QString& number) const
    {
        return db.rows<KARTA>().matching(KARTA::rod_cis, number).first().value();
    }

    const FakePrinters printers;
    Driver ui;
};

TEST_F(RecordLists, TheShreddingListsTakeThePatientsWhoLeftOrDied)
{
    const QDate registered(2000, 1, 1);
    addCard("Odešlý Adam", "50-01-01/0001", registered, QDate(2010, 6, 1));
    addCard("Vrátivší Bedřich", "50-01-01/0002", registered, QDate(2010, 6, 1));
    addCard("Registrovaný Cyril", "50-01-01/0003", registered);
    addCard("Zemřelý Dan", "50-01-01/0004", registered, QDate(2012, 3, 1), QDate(2012, 3, 1));
    addAccount(card("50-01-01/0001"), QDate(2012, 1, 10));
    addAccount(card("50-01-01/0002"), QDate(2020, 1, 10));

    const QString toShred = reportText({.report = "Skart1",
                                        .condition = cardsToShred(db, QDate(2015, 1, 1)),
                                        .values = {{"ldDen", QDate(2015, 1, 1)}}});
    EXPECT_THAT(toShred, HasText("Odešlý Adam"));
    for (const char* kept : {"Vrátivší Bedřich", "Registrovaný Cyril", "Zemřelý Dan"})
        EXPECT_THAT(toShred, testing::Not(HasText(kept))) << kept;

    EXPECT_THAT(reportText({.report = "Skart2", .condition = deceasedBefore(QDate(2015, 1, 1))}),
                testing::AllOf(HasText("Zemřelý Dan"), testing::Not(HasText("Odešlý Adam"))));
    EXPECT_THAT(reportText({.report = "Skart2", .condition = deceasedBefore(QDate(2012, 3, 1))}),
                testing::Not(HasText("Zemřelý Dan")));
}

TEST_F(RecordLists, APatientIsDueForACheckUpWithoutItsProcedureInThePeriod)
{
    addCard("Prohlédnutý Emil", "60-01-01/0001", QDate(2000, 1, 1));
    addCard("Neprohlédnutý Filip", "60-01-01/0002", QDate(2000, 1, 1));
    addCard("Odešlý Gustav", "60-01-01/0003", QDate(2000, 1, 1), QDate(2001, 1, 1));
    // The accounts are written in another order than the cards, so that no account's id is its patient's card's.
    addAccount(card("60-01-01/0002"), QDate(2022, 6, 1));
    addAccount(card("60-01-01/0001"), QDate(2024, 6, 1)); // its procedure is 09543
    for (const auto& account : db.rows<UCTY>())
        ASSERT_NE(account[UCTY::id], account[UCTY::id_hlava]);

    const auto due = [&](const QString& code) {
        return reportText({.report = "Prevent", .condition = withoutProcedure(db, code, QDate(2023, 4, 6), today)});
    };
    EXPECT_THAT(due("09543"), testing::AllOf(HasText("Neprohlédnutý Filip"), testing::Not(HasText("Prohlédnutý Emil")),
                                             testing::Not(HasText("Odešlý Gustav"))));
    EXPECT_THAT(due("01021"), HasText("Prohlédnutý Emil"));

    ui.start([] { menuActions().run("prevent"); });
    ui.press("OK");
    ui.answer("Zadejte kód výkonu preventivní prohlídky!");
    ui.enter("txtKod", "09543");
    ui.press("OK");
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    EXPECT_TRUE(ui.hasReturned());
    ASSERT_FALSE(printers.jobs.empty());
    EXPECT_THAT(pdfText(printers.jobs.back().pdf),
                testing::AllOf(HasText("Neprohlédnutý Filip"), testing::Not(HasText("Prohlédnutý Emil"))));
}

TEST_F(RecordLists, TheCheckUpsAreGuardedByTheCardIndexAndTheOtherListsByTheSurgery)
{
    const QString refused = "Vaše přístupová práva nepovolují provádět tisky a exporty.";
    struct Case {
        const char* action;
        int kartot;
        int ordin;
        bool opens;
    };
    const Case cases[] = {
        {"prevent", 20, 90, false}, {"prevent", 90, 20, true},  {"skart1", 90, 20, false},
        {"skart2", 20, 90, true},   {"vypissl", 90, 20, false},
    };
    for (const Case& tested : cases) {
        uprava.iZibKartot.set(tested.kartot);
        uprava.iZibOrdin.set(tested.ordin);
        ui.start([&] { menuActions().run(tested.action); });
        if (tested.opens) {
            EXPECT_TRUE(ui.hasWindow()) << tested.action;
            ui.press("Storno");
        } else {
            EXPECT_EQ(ui.title(), tested.ordin < 30 ? "Ordinace" : "Kartotéka pacientů") << tested.action;
            ui.answer(refused);
        }
        EXPECT_TRUE(ui.hasReturned()) << tested.action;
    }
}

TEST_F(RecordLists, TheStandingMedicationsArePrintedByPatient)
{
    addCard("Stálý Hynek", "70-01-01/0001", QDate(2000, 1, 1));
    station.add(RecordOf<SLECIVA>()
                    .set(SLECIVA::rod_cis, "70-01-01/0001")
                    .set(SLECIVA::id_hlava, card("70-01-01/0001")[KARTA::id])
                    .set(SLECIVA::rad1, "Prestarium Neo")
                    .set(SLECIVA::rad3, "1-0-0"));
    EXPECT_THAT(reportText({.report = "Vypissl"}),
                testing::AllOf(HasText("Stálý Hynek"), HasText("Prestarium Neo"), HasText("1-0-0")));
}

} // namespace
} // namespace zepir
