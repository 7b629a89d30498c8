#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/print/module.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/accounts/document_numbers.h"
#include "practice/codelists/module.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "practice/payments/module.h"
#include "practice/payments/payment_dialogs.h"
#include "practice/payments/payment_writer.h"
#include "practice/payments/platby.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"
#include "tables/poklad.h"

#include <QScopeGuard>

namespace zepir {
namespace {

struct Payments : Surgery {
    Payments()
    {
        registerCodeLists();
        registerPayments();
        registerPrint();
    }

    int addSheet(Decimal price, Decimal paid, const QString& way = "H", const QString& doctor = {}, bool closed = false,
                 bool invoiced = false)
    {
        const int id = nove_id("PLATBY");
        station.add(RecordOf<PLATBY>()
                        .set(PLATBY::id, id)
                        .set(PLATBY::cislo, dejcislo(db).value())
                        .set(PLATBY::hrod, "80-01-01/1238")
                        .set(PLATBY::jmeno, "Novák Jan")
                        .set(PLATBY::datum1, today)
                        .set(PLATBY::zp_platby, way)
                        .set(PLATBY::lekar, doctor.isEmpty() ? uconfig.cZibLekar() : doctor)
                        .set(PLATBY::ukonceno, closed)
                        .set(PLATBY::vyfakt, invoiced)
                        .set(PLATBY::cena1, price)
                        .set(PLATBY::cena2, paid));
        return id;
    }

    RecordOf<PLATBY> sheet(int id) const { return db.find(PLATBY::id, id).value(); }

    /// Opens the register on the sheet's card.
    frmPlatby& openOn(int id)
    {
        ui.start([] { oApp.oSession->spustform("platby"); });
        auto& form = dynamic_cast<frmPlatby&>(ui.window());
        form.mainTable().seek(PLATBY::tags::id, KeyValues(id));
        ui.page("Karta");
        return form;
    }

    const FakePrinters printers;
    Driver ui;
};

TEST_F(Payments, AnAdvanceLeavesTheSheetOpenAndAWholePaymentInCashClosesIt)
{
    const int partly = addSheet(500, 200);
    openOn(partly);
    EXPECT_EQ(ui.text("txtZbyva"), "300,00");
    ui.press("cmdZaplatit");
    EXPECT_EQ(ui.title(), "Platba listu ošetření");
    EXPECT_EQ(ui.text("txtZaplCena"), "300,00");
    EXPECT_FALSE(ui.has("chkEet"));
    EXPECT_FALSE(ui.isEnabled("txtZalohaKc"));
    ui.choose("opgTypPoklad", " zaplatit zálohu ve výši:");
    ui.enter("txtZalohaKc", "100");
    ui.press("OK");
    ui.key(Qt::Key_Escape); // the receipt's print
    auto receipt = db.rows<POKLAD>().last().value();
    EXPECT_EQ(receipt[POKLAD::castkakc], 100);
    EXPECT_EQ(receipt[POKLAD::obsah].trimmed(), "Záloha na ošetření č." + sheet(partly)[PLATBY::cislo]);
    EXPECT_EQ(sheet(partly)[PLATBY::cena2], 300);
    EXPECT_FALSE(sheet(partly)[PLATBY::ukonceno]);
    EXPECT_FALSE(receipt[POKLAD::eet]);

    const int odd = addSheet("300.50"_d, 0);
    ui.closeWindow();
    openOn(odd);
    ui.press("cmdZaplatit");
    ui.press("OK");
    ui.key(Qt::Key_Escape);
    receipt = db.rows<POKLAD>().last().value();
    EXPECT_EQ(receipt[POKLAD::castkakc], 301);
    EXPECT_EQ(db.rows<PLATBYP>().matching(PLATBYP::id_hlava, odd).first().value()[PLATBYP::zaplkcs], 301);
    EXPECT_TRUE(sheet(odd)[PLATBY::ukonceno]);
    EXPECT_EQ(sheet(odd)[PLATBY::datum2], today);
    EXPECT_EQ(amountInWords(301), "Třistajedna Kč");
    EXPECT_EQ(amountInWords("220.40"_d), "Dvěstědvacet Kč 40 hal.");
    EXPECT_THAT(reportText({.report = "Pok_dok",
                            .condition = POKLAD::id == receipt[POKLAD::id],
                            .values = {{"cCastkaSlovy", amountInWords(301)}}}),
                HasText("Slovy: Třistajedna Kč"));
    // The practice's postcode, stored without its blank, is written with it.
    fconfig.cZibPsc.set("60200");
    fconfig.cZibMesto.set("Brno");
    for (const char* report : {"Pok_dok", "Pok_dop", "Plat_dok"})
        EXPECT_THAT(reportText({.report = report,
                                .condition = report == QString("Plat_dok") ? Expr(PLATBY::id == odd)
                                                                           : Expr(POKLAD::id == receipt[POKLAD::id]),
                                .values = {{"cCastkaSlovy", amountInWords(301)}}}),
                    HasText("602 00 Brno"))
            << report;
}

TEST_F(Payments, ABirthNumberOfTheCardFillsAMissingNameAndKeepsATypedOne)
{
    const Patient card = addPatient("Bílá Eva", "85-53-12/1236");
    openOn(addSheet(100, 0));
    for (const char* typed : {"", "Bílá Eva ml."}) {
        ui.key(Qt::Key_Insert, Qt::ControlModifier);
        ui.enter("txtJmeno", typed);
        ui.enter("txtHrod", "8553121236");
        ui.key(Qt::Key_Right, Qt::ControlModifier);
        const auto stored = db.rows<PLATBY>().last().value();
        EXPECT_EQ(stored[PLATBY::jmeno], *typed ? typed : "Bílá Eva");
        EXPECT_EQ(stored[PLATBY::id_hlava], card[KARTA::id]);
    }
    // Nothing is priced yet, so an advance.
    ui.press("cmdZaplatit");
    ui.answer("Přejete si přesto provést další platbu?", "Ano");
    ui.enter("txtZalohaKc", "100");
    ui.press("OK");
    ui.key(Qt::Key_Escape);
    const auto receipt = db.rows<POKLAD>().last().value();
    EXPECT_THAT(reportText({.report = "Pok_dok",
                            .condition = POKLAD::id == receipt[POKLAD::id],
                            .values = {{"cCastkaSlovy", QString("Sto Kč")}}}),
                testing::AllOf(HasText("Od pacienta"), HasText("Bílá Eva ml.\n85-53-12/1236")));
}

TEST_F(Payments, ASheetPaidInFullAsksFirstAndOffersAnAdvance)
{
    const auto reset = qScopeGuard([] {
        uconfig.lZibEetEvid.set(false);
        fconfig.lZibEetEvid.set(false);
    });
    uconfig.lZibEetEvid.set(true);
    // Where the practice does not allow the record of sales, the user's switch offers nothing.
    openOn(addSheet(100, 0));
    ui.press("cmdZaplatit");
    EXPECT_FALSE(ui.has("chkEet"));
    ui.press("Storno");
    ui.closeWindow();
    fconfig.lZibEetEvid.set(true);
    const int paid = addSheet(400, 400);
    openOn(paid);
    ui.press("cmdZaplatit");
    ui.answer("Přejete si přesto provést další platbu?", "Ne");
    EXPECT_EQ(db.rows<POKLAD>().count(), 0);

    ui.press("cmdZaplatit");
    ui.answer("Tento doklad již byl zaplacen.", "Ano");
    EXPECT_TRUE(ui.isChecked("chkEet"));
    EXPECT_TRUE(ui.isEnabled("txtZalohaKc"));
    ui.choose("opgTypPoklad", " zaplatit celou částku");
    EXPECT_FALSE(ui.isEnabled("txtZalohaKc"));
    ui.press("Storno");
    EXPECT_EQ(db.rows<POKLAD>().count(), 0);
}

TEST_F(Payments, OnlyItsDoctorChangesASheetAndAClosedOneKeepsItsTreatments)
{
    const auto toolbar = [&](frmPlatby& form, const QString& button) {
        ui.start([&form, button] { form.pressButton(button); });
    };
    frmPlatby* form = &openOn(addSheet(500, 0, "H", "MUDr. Jiný"));
    toolbar(*form, "zmena");
    ui.answer("Tento doklad nemůžete opravovat, protože jej pořídil někdo jiný!");
    EXPECT_TRUE(ui.isEnabled("cmdZaplatit"));
    ui.closeWindow();

    const int closed = addSheet(500, 500, "H", {}, true);
    station.add(RecordOf<PLATBYR>()
                    .set(PLATBYR::id, nove_id("PLATBYR"))
                    .set(PLATBYR::id_hlava, closed)
                    .set(PLATBYR::vkod, "09513")
                    .set(PLATBYR::vcena, 500));
    form = &openOn(closed);
    toolbar(*form, "zmena");
    ui.page("Výkony");
    toolbar(*form, "pridejv");
    ui.answer("List ošetření již byl ukončen. Vystavte pacientovi nový!");
    toolbar(*form, "vymazv");
    ui.answer("List ošetření již byl ukončen. Výkon nelze vymazat!");
    toolbar(*form, "uloz");
    EXPECT_EQ(db.rows<PLATBYR>().matching(PLATBYR::id_hlava, closed).count(), 1);
    ui.closeWindow();

    form = &openOn(closed);
    toolbar(*form, "pridejh");
    EXPECT_EQ(ui.text("edtText"), "Lékařské ošetření");
    toolbar(*form, "uloz");
    ui.answer("Jméno pacienta nemůže být prázdné!");
    ui.enter("txtDatum1", "");
    ui.enter("txtJmeno", "Nová Eva");
    toolbar(*form, "uloz");
    ui.answer("Datum vystavení nemůže být prázdné!");
}

TEST_F(Payments, DeletingAPaymentRowSumsWhatIsLeftPaidAndTheLastPaymentDay)
{
    const int id = addSheet(500, 300);
    for (const auto& [day, receipt, amount] :
         {std::tuple{today.addDays(-3), "0000000001", 100}, std::tuple{today.addDays(-1), "0000000002", 200}})
        station.add(RecordOf<PLATBYP>()
                        .set(PLATBYP::id, nove_id("PLATBYP"))
                        .set(PLATBYP::id_hlava, id)
                        .set(PLATBYP::zapldatum, day)
                        .set(PLATBYP::zaplzpusob, "Hotově")
                        .set(PLATBYP::zapldoklad, receipt)
                        .set(PLATBYP::zaplkcs, amount));
    frmPlatby& form = openOn(id);
    const auto toolbar = [&](const QString& button) { ui.start([&form, button] { form.pressButton(button); }); };
    toolbar("zmena");
    ui.page("Platby");
    ui.choose("grdPlatby", "0000000002");
    toolbar("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    toolbar("uloz");
    EXPECT_EQ(sheet(id)[PLATBY::cena2], 100);
    EXPECT_EQ(sheet(id)[PLATBY::datum2], today.addDays(-3));

    toolbar("zmena");
    ui.page("Platby");
    toolbar("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    toolbar("uloz");
    EXPECT_EQ(sheet(id)[PLATBY::cena2], 0);
    EXPECT_TRUE(sheet(id)[PLATBY::datum2].isNull());
    EXPECT_EQ(db.rows<PLATBYP>().matching(PLATBYP::id_hlava, id).count(), 0);
}

TEST_F(Payments, InsertAndNAddATreatmentLineAndWhatIsTypedNextIsItsCode)
{
    frmPlatby& form = openOn(addSheet(500, 0));
    ui.start([&form] { form.pressButton("zmena"); });
    ui.page("Výkony");
    ui.key(Qt::Key_Insert);
    EXPECT_TRUE(ui.hasFocus("vkod"));
    EXPECT_EQ(ui.text("vdat"), "05.04.2025");
    ui.press("cmdNovyVykon");
    EXPECT_TRUE(ui.hasFocus("vkod"));
    EXPECT_EQ(
        form.mainTable().database().rows<PLATBYR>().count() + zibgrd::of(&ui.widget("grdVykony"))->cursor().count(), 2)
        << "two new lines, neither stored yet";
}

TEST_F(Payments, TheListShowsInRedASheetThatIsNeitherSettledToACrownNorInvoiced)
{
    addSheet(500, "499.50"_d);
    addSheet(500, 0);
    addSheet(500, 0, "P", {}, false, true);
    addSheet(500, 600);
    ui.start([] { oApp.oSession->spustform("platby"); });
    zibgrd& grid = *zibgrd::of(&ui.widget("zibgrd1"));
    QList<bool> red;
    for (int row = 0; row < 4; ++row)
        red << (grid.view().model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red);
    EXPECT_EQ(red, QList<bool>({false, true, false, true}));
}

TEST_F(Payments, TheReportOfPaidTreatmentsProposesThePreviousMonth)
{
    for (const auto& [day, from, to] : {std::tuple{QDate(2026, 3, 5), QDate(2026, 2, 1), QDate(2026, 2, 28)},
                                        std::tuple{QDate(2028, 3, 5), QDate(2028, 2, 1), QDate(2028, 2, 29)}}) {
        oApp.oMojeAplikace->setDatum(day);
        ui.start([] { menuActions().run("zaplac"); });
        EXPECT_EQ(ui.title(), "Přehled zaplacených ošetření");
        auto& dialog = dynamic_cast<dlg_zaplac&>(ui.window());
        EXPECT_EQ(dialog.ldOd, from);
        EXPECT_EQ(dialog.ldDo, to);
        ui.press("Storno");
    }
    ui.start([] { menuActions().run("zaplac"); });
    ui.enter("txtOd", "10.02.2028");
    ui.enter("txtDo", "09.02.2028");
    ui.press("OK");
    ui.answer("Nesmyslně zadané období!");
    ui.enter("txtDo", "10.02.2028");
    ui.press("OK");
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Od 10/02/2028 do 10/02/2028");
    ui.key(Qt::Key_Escape);
    oApp.oMojeAplikace->setDatum({});
}

TEST_F(Payments, TheReportsThatNamePayingPatientsNeedThePaymentsPrintRight)
{
    // Every other area open to the user, so that only the payments' right can refuse him.
    uprava.iZibPlatby.set(20);
    for (const char* action : {"zaplac", "poktrzby"}) {
        SCOPED_TRACE(action);
        ui.start([action] { menuActions().run(action); });
        ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
        EXPECT_TRUE(ui.hasReturned());
    }
    EXPECT_TRUE(printers.jobs.empty());
    // The turnover has sums without names.
    ui.start([] { menuActions().run("pokobrat"); });
    EXPECT_EQ(ui.window().objectName(), "PokObrat");
    ui.key(Qt::Key_Escape);
    uprava.iZibPlatby.set(90);
}

// The drawer holds the opening balance and the cash of every receipt so far, also of those before the period.
TEST_F(Payments, TheTurnoverShowsTheCashInTheRegisterFromItsOpeningBalance)
{
    fconfig.nZibPocPoklad.set(Decimal(1000));
    const auto receipt = [&](QDate day, int way, Decimal amount) {
        station.add(RecordOf<POKLAD>()
                        .set(POKLAD::id, nove_id("POKLAD"))
                        .set(POKLAD::datum, day)
                        .set(POKLAD::hotkar, way)
                        .set(POKLAD::castkakc, amount));
    };
    receipt(QDate(2025, 3, 31), 1, 200);
    receipt(QDate(2025, 4, 1), 1, 100);
    receipt(QDate(2025, 4, 1), 2, 700);
    receipt(QDate(2025, 4, 3), 1, -50);
    ui.start([] { menuActions().run("pokobrat"); });
    ui.enter("txtOd", "01.04.2025");
    ui.enter("txtDo", "05.04.2025");
    ui.press("OK");
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    ASSERT_EQ(printers.jobs.size(), 1u);
    const QString printed = pdfText(printers.jobs.back().pdf).simplified();
    EXPECT_THAT(printed, HasText("Stav pokladny Kč"));
    EXPECT_THAT(printed, HasText("01.04.2025 2 100,00 700,00 800,00 1 300,00"));
    EXPECT_THAT(printed, HasText("03.04.2025 1 -50,00 0,00 -50,00 1 250,00"));
}

TEST_F(Payments, APaymentIsDatedNeitherAfterTheWorkingDayNorBeforeTheBirth)
{
    PaymentOrder order;
    order.cJmeno = "Novák Jan";
    order.cRod_cis = "80-01-01/1238";
    order.lines[0] = {today.addDays(1), "P001", "Prohlídka", " ", 1, 600};
    order.nCelkem = order.total();
    EXPECT_EQ(writePayment(db, order).error().text,
              "Datum platby 06.04.2025 nemůže být pozdější než pracovní datum 05.04.2025.");
    order.lines[0].dDatum = QDate(1979, 12, 31);
    EXPECT_EQ(writePayment(db, order).error().text,
              "Datum platby 31.12.1979 nemůže předcházet datu narození pacienta 01.01.1980.");
    EXPECT_EQ(db.rows<PLATBYP>().count(), 0);
    order.lines[0].dDatum = today;
    EXPECT_TRUE(writePayment(db, order));
}

TEST_F(Payments, APaymentFromAnyWindowNeedsTheRightToWriteIntoThePayments)
{
    const int sheet = addSheet(800, 0);
    uprava.iZibPlatby.set(int(Access::View));
    PaymentOrder order;
    order.cJmeno = "Novák Jan";
    order.lines[0] = {today, "P001", "Prohlídka", " ", 1, 600};
    order.nCelkem = order.total();
    EXPECT_FALSE(bool(writePayment(db, order)));
    EXPECT_FALSE(bool(paySheet(db, {.sheetId = sheet})));
    ui.start([&] { payAndPrint(db, order); });
    ui.answer("Vaše přístupová práva nepovolují zápis placeného ošetření.");
    EXPECT_EQ(db.rows<PLATBY>().count(), 1);
    EXPECT_EQ(db.rows<POKLAD>().count(), 0);
    EXPECT_EQ(db.rows<PLATBYP>().count(), 0);
    EXPECT_TRUE(printers.jobs.empty());
    uprava.iZibPlatby.set(90);
}

TEST_F(Payments, ACashierPrintsTheReceiptOfHisPaymentWithoutTheRightToReports)
{
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        uprava.lZibTiskSes.set(true);
        for (const Right* area : {&uprava.iZibPlatby, &uprava.iZibOrdin, &uprava.iZibKartot})
            area->set(90);
    });
    aplconfig.lZibGdpr.set(true);
    uprava.lZibTiskSes.set(false);
    uprava.iZibPlatby.set(int(Access::PrintPersonalData));
    uprava.iZibOrdin.set(int(Access::None));
    uprava.iZibKartot.set(int(Access::None));
    frmPlatby& form = openOn(addSheet(500, 0));
    ui.press("cmdZaplatit");
    ui.press("OK");
    EXPECT_EQ(ui.window().objectName(), "dlgtisk");
    ui.press("cmdTisk");
    ASSERT_EQ(printers.jobs.size(), 1U);
    EXPECT_THAT(pdfText(printers.jobs.back().pdf), HasText("Novák Jan"));
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(db.rows<POKLAD>().count(), 1);
    // The register's own print remains a report.
    ui.start([&form] { form.pressButton("tisk"); });
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
}

TEST_F(Payments, BothReceiptsPrintTheTaxNumberExactlyWhenTheSettingSaysSo)
{
    const auto reset = qScopeGuard([] {
        fconfig.lZibTiskParag.set(false);
        fconfig.lZibTiskDic.set(false);
        fconfig.cZibDic.set(QString());
    });
    fconfig.cZibDic.set("CZ8001011238");
    for (const bool narrow : {false, true}) {
        for (const bool ticked : {false, true}) {
            fconfig.lZibTiskParag.set(narrow);
            fconfig.lZibTiskDic.set(ticked);
            openOn(addSheet(500, 0));
            ui.press("cmdZaplatit");
            ui.press("OK");
            ui.press("cmdTisk");
            const QString printed = pdfText(printers.jobs.back().pdf);
            EXPECT_EQ(printed.contains("DIČ CZ8001011238"), ticked) << narrow << ticked << printed;
            EXPECT_THAT(printed, HasText("Novák Jan"));
            ui.key(Qt::Key_Escape);
            ui.closeWindow();
        }
    }
}

TEST_F(Payments, AQrPaymentOfNothingIsOnlyAWarning)
{
    dlg_qrplatba dialog;
    ui.start([&] { dialog.ukaz(); });
    ui.answer("Nelze vytvořit QR kód.");
    EXPECT_TRUE(ui.hasReturned());

    fconfig.cZibIBAN.set("CZ6508000000192000145399");
    dialog.cIban = "CZ0000000000000000000000";
    dialog.nCastka = 250;
    ui.start([&] { dialog.ukaz(); });
    EXPECT_EQ(ui.text("txtIban"), "CZ6508000000192000145399");
    EXPECT_EQ(ui.text("txtCastka"), "250,00");
    ui.press("OK");
}

} // namespace
} // namespace zepir
