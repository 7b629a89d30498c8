// A tooth's state in the chart, known on every path that writes a line or a payment for it.

#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/print/module.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/module.h"
#include "practice/codelists/module.h"
#include "practice/core/settings.h"
#include "practice/dental/chart.h"
#include "practice/dental/chart_dialogs.h"
#include "practice/dental/module.h"
#include "practice/patients/module.h"
#include "practice/payments/payment_writer.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/cenikvyk.h"
#include "tables/platby.h"
#include "tables/stomagvy.h"
#include "tables/znackyw.h"

#include <QTest>

namespace zepir {
namespace {

/// A dental practice with the shipped marks, a filling, an extraction and an implant in its tariff.
struct ToothState : Surgery {
    ToothState()
    {
        fconfig.cZibLicZepir.set("D");
        uconfig.cZibIcp.set("12345001");
        for (const auto& [code, name] : {std::pair("00920", "Výplň"), std::pair("00940", "Extrakce"),
                                         std::pair("00909", "Anestezie"), std::pair("00951", "Implantát")})
            station.add(RecordOf<VYKONY>().set(VYKONY::kod, code).set(VYKONY::naz, name).set(VYKONY::bod, 100));
        station.add(RecordOf<CENIKVYK>()
                        .set(CENIKVYK::kod, "10920")
                        .set(CENIKVYK::kodvyk, "00920")
                        .set(CENIKVYK::naz, "Výplň bílá")
                        .set(CENIKVYK::mfc, 900));
        registerCodeLists();
        registerAccounts();
        registerPatients();
        registerDental();
        registerPrint();
        oApp.datovy_zdroj = station.dataSource();
        EXPECT_TRUE(zaloz_spolecne(station.dataSource()));
        commonDatabase().matching(ZNACKYW::znacka, "10").set(ZNACKYW::kod1, "00920");
        commonDatabase().matching(ZNACKYW::znacka, "45").set(ZNACKYW::kod1, "00940");
    }
    ~ToothState() override
    {
        closedbc("SPOLECNE");
        oApp.datovy_zdroj.clear();
    }

    /// A chart of the patient on that day, with the marks given by field.
    Chart addChart(const Patient& patient, QDate day, const std::map<QString, QString>& marks, bool child = false)
    {
        Chart chart = newChart(patient, std::nullopt, child ? NewChart::Child : NewChart::Empty, nove_id("KRIZW"),
                               DateTime(day, QTime(8, 0)));
        for (const auto& [field, mark] : marks)
            chart.Record::set(field, mark);
        station.add(chart);
        return chart;
    }

    void openCard()
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
    }

    /// Puts the focus on a place of the chart page: `right` steps along the upper jaw, or along the lower one.
    void goToTooth(int right, bool lower)
    {
        ui.page("Zubní kříž");
        ui.widget("chartKriz").setFocus();
        if (lower)
            ui.key(Qt::Key_Down);
        for (int step = 0; step < right; ++step)
            ui.key(Qt::Key_Right);
    }

    /// Writes a procedure on the card's accounts page.
    void writeOnAccount(const QString& code, const QString& tooth)
    {
        ui.key(Qt::Key_F9);
        ui.enter("vkod", code);
        ui.enter("vlokalita", tooth);
        ui.press("cmdVykony");
    }

    QStringList lines() const
    {
        QStringList written;
        for (const auto& line : db.rows<UCTYVYK>())
            written << (line[UCTYVYK::vkod] + " " + line[UCTYVYK::lokalita]).trimmed();
        return written;
    }

    const FakePrinters printers;
    Driver ui;
};

TEST_F(ToothState, TheAccountsPageAsksOfAToothThatIsGoneAndOfAFillingWrittenTwice)
{
    // The patient's 47 was extracted this morning, and so was his milk 75 long ago, which 35 has succeeded since.
    const Patient patient = addPatient();
    addChart(patient, today, {{"dl73", "45"}, {"dp53", "45"}, {"dp5n", "D"}});
    openCard();
    writeOnAccount("00920", "47");
    ui.answer("Zub 47 je extrahován. Opravdu si přejete zapsat na něj výkon 00920?", "Ne");
    EXPECT_TRUE(lines().isEmpty());
    ui.press("cmdVykony");
    ui.answer("Zub 47 je extrahován.", "Ano");
    EXPECT_THAT(lines(), testing::ElementsAre("00920 47"));

    writeOnAccount("00920", "36");
    writeOnAccount("00920", "36");
    ui.answer("Výkon 00920 na zubu 36 je ze dne " + dtoc(today) + " již zapsán. Opravdu si přejete zapsat jej znovu?",
              "Ne");
    // Another tooth is not asked about, nor the successor of the milk tooth that is gone.
    writeOnAccount("00920", "37");
    writeOnAccount("00920", "35");
    EXPECT_THAT(lines(), testing::ElementsAre("00920 47", "00920 36", "00920 37", "00920 35"));
}

TEST_F(ToothState, APaymentForAToothThatIsGoneIsAskedForInTheEntryAndByItsWriter)
{
    const Patient patient = addPatient();
    addChart(patient, today, {{"dl73", "45"}});
    openCard();
    goToTooth(1, true);
    ui.key(Qt::Key_Return);
    ui.press("cmdZaA0");
    ui.check("chkZapisVykony", false);
    ui.check("chkZapisPlatby");
    ui.enter("txtKodCen", "10920");
    ui.press("OK");
    ui.answer("Zub 47 je extrahován. Opravdu si přejete, aby pacient zaplatil 10920 za něj?", "Ne");
    EXPECT_EQ(ui.title(), "Zápis do chorobopisu, výkonů a plateb");
    // Said Yes to once, it is paid without being asked again.
    ui.press("OK");
    ui.answer("Zub 47 je extrahován.", "Ano");
    ui.press("OK");
    EXPECT_EQ(db.rows<PLATBY>().count(), 1);
    ui.closeWindow();

    // Whatever window pays for the tooth, the writer asks before it draws a number.
    PaymentOrder order;
    order.cRod_cis = patient[KARTA::rod_cis];
    order.patientId = patient[KARTA::id];
    order.lokalita = "47";
    order.lines[0] = {today, "10920", "Výplň bílá", "1", 1, 900};
    order.nCelkem = 900;
    order.nTypPoklad = PaymentOrder::kPayLater;
    Result<PaymentOutcome> paid = Error{};
    ui.start([&] { paid = writePayment(db, order); });
    ui.answer("Zub 47 je extrahován.", "Ne");
    EXPECT_FALSE(paid);
    EXPECT_EQ(db.rows<PLATBY>().count(), 1);
    ui.start([&] { paid = writePayment(db, order); });
    ui.answer("Zub 47 je extrahován.", "Ano");
    EXPECT_TRUE(paid);
    EXPECT_EQ(db.rows<PLATBY>().count(), 2);
    // A treatment dated before the extraction was of a tooth that was there.
    order.lines[0].dDatum = today.addDays(-1);
    EXPECT_TRUE(writePayment(db, order));
}

TEST_F(ToothState, TheCodesThatTheSettingsAddFollowTheListOfThePatientsAge)
{
    fconfig.cZibKKod.set("00909");
    fconfig.cZibKKody.set("00940");
    fconfig.cZibKKody5.set("00921 00940");
    const struct {
        QString name;
        int age;
        QStringList written;
    } patients[] = {
        {"an adult", 40, {"00940 47", "00909"}},
        {"a girl of eleven", 11, {"00940 47", "00909"}},
        {"a boy of sixteen", 16, {"00940 47"}},
    };
    const Patient patient = addPatient();
    for (const auto& [name, age, written] : patients) {
        db.transact([&] {
              db.rows<UCTYVYK>().remove();
              db.rows<KRIZW>().remove();
          }).orThrow();
        db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, today.addYears(-age).addDays(-1));
        openCard();
        goToTooth(1, true);
        ui.key(Qt::Key_Return);
        ui.press("cmdZa45");
        EXPECT_EQ(ui.text("txtKod"), "00940");
        ui.press("OK");
        EXPECT_EQ(lines(), written) << name;
        ui.closeWindow();
    }

    // The accounts page adds it to each listed line that it writes, and not to a line that it changes.
    db.transact([&] { db.rows<UCTYVYK>().remove(); }).orThrow();
    db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, today.addYears(-40));
    openCard();
    writeOnAccount("00940", "46");
    EXPECT_THAT(lines(), testing::ElementsAre("00940 46", "00909"));
    EXPECT_EQ(addedCodes("00940", today.addYears(-11), today), QStringList{"00909"});
    EXPECT_EQ(addedCodes("00909", today.addYears(-40), today), QStringList{});
}

TEST_F(ToothState, AnAddedCodeFollowsItsLineThroughACorrectionAndADelete)
{
    fconfig.cZibKKod.set("00909");
    fconfig.cZibKKody.set("00940");
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "00921").set(VYKONY::naz, "Výplň").set(VYKONY::bod, 100));
    // The anaesthesia is given on the tooth it is for.
    station.add(RecordOf<STOMAGVY>().set(STOMAGVY::kod, "00909").set(STOMAGVY::pvk, "A").set(STOMAGVY::pvz, "A"));
    const Patient patient = addPatient();
    db.matching(KARTA::id, patient[KARTA::id]).set(KARTA::dat_nar, today.addYears(-40));
    openCard();
    const auto correct = [&](const QString& code, const QString& control, const QString& value) {
        ui.choose("grdVykony", code);
        ui.press("cmdOpravitVykony");
        ui.enter(control, value);
        ui.press("cmdVykony");
    };
    const auto removeLine = [&](const QString& code) {
        ui.choose("grdVykony", code);
        ui.press("cmdVymazatVykony");
        ui.answer("Opravdu chcete vymazat tento řádek účtu?", "Ano");
    };

    writeOnAccount("00940", "47");
    EXPECT_THAT(lines(), testing::ElementsAre("00940 47", "00909 47"));
    correct("00940", "vlokalita", "46");
    EXPECT_THAT(lines(), testing::ElementsAre("00940 46", "00909 46"));
    correct("00940", "vdat", dtoc(today.addDays(-1)));
    for (const auto& line : db.rows<UCTYVYK>())
        EXPECT_EQ(line[UCTYVYK::vdat], today.addDays(-1)) << line[UCTYVYK::vkod].toStdString();
    removeLine("00940");
    EXPECT_THAT(lines(), testing::IsEmpty());

    // A code that the list does not name takes its anaesthesia away; one that it names brings it back.
    writeOnAccount("00940", "36");
    correct("00940", "vkod", "00921");
    EXPECT_THAT(lines(), testing::ElementsAre("00921 36"));
    correct("00921", "vkod", "00940");
    EXPECT_THAT(lines(), testing::ElementsAre("00940 36", "00909 36"));
    // The anaesthesia deleted by hand is not brought back by a correction of its tooth.
    removeLine("00909");
    correct("00940", "vlokalita", "37");
    EXPECT_THAT(lines(), testing::ElementsAre("00940 37"));
    removeLine("00940");

    // What the chart writes is tied alike, after the card is opened again.
    ui.closeWindow();
    openCard();
    goToTooth(1, true);
    ui.key(Qt::Key_Return);
    ui.press("cmdZa45");
    ui.press("OK");
    EXPECT_THAT(lines(), testing::ElementsAre("00940 47", "00909 47"));
    ui.page("Účty (F9)");
    removeLine("00940");
    EXPECT_THAT(lines(), testing::IsEmpty());
    EXPECT_THAT(strayAdditions(db), testing::IsEmpty());
}

TEST_F(ToothState, AMilkToothsSuccessorStartsWithoutItsMarks)
{
    const Patient patient = addPatient("Malá Anna", "14-56-20/0009");
    // Her milk 75 was extracted yesterday.
    const Chart yesterday = addChart(patient, today.addDays(-1), {{"dp53", "45"}}, true);
    openCard();
    goToTooth(12, true);
    ui.press("cmdDruhZubu");
    ui.answer("Na místě dočasného zubu 75 jsou v kříži jeho značky. Má stálý zub 35, který jej nahrazuje, začít bez "
              "nich?",
              "Ano");
    const Chart chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(localisationOf(chart, 29), "35");
    EXPECT_FALSE(holdsMarks(chart, 29));
    EXPECT_EQ(db.find(KRIZW::id, yesterday[KRIZW::id]).value()[KRIZW::dp53], "45");

    // A filling on 35 is no filling on a tooth that is gone, from the chart nor from the accounts page.
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    EXPECT_EQ(ui.text("txtLok1"), "35");
    ui.press("OK");
    writeOnAccount("00920", "34");
    EXPECT_THAT(lines(), testing::ElementsAre("00920 35", "00920 34"));
    ui.closeWindow();
    const QString paper = reportText({.report = "Kriz",
                                      .condition = KRIZW::id == chart[KRIZW::id],
                                      .values = {{"lnOdrad", 0}, {"llTiskNav", true}, {"cOdDo", QString()}}})
                              .simplified();
    EXPECT_THAT(paper, testing::AllOf(HasText("Zub 35 10"), testing::Not(HasText("Zub 35 / 45"))));
}

TEST_F(ToothState, AMilkToothExtractedTodayStaysOnRecordWhenItsSuccessorStarts)
{
    const Patient patient = addPatient("Malá Anna", "14-56-20/0009");
    const Chart morning = addChart(patient, today, {{"dp53", "45"}}, true);
    openCard();
    goToTooth(12, true);
    ui.press("cmdDruhZubu");
    ui.answer("Na místě dočasného zubu 75 jsou v kříži jeho značky.", "Ano");
    const Chart chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_NE(chart[KRIZW::id], morning[KRIZW::id]);
    EXPECT_EQ(localisationOf(chart, 29), "35");
    EXPECT_FALSE(holdsMarks(chart, 29));
    const Chart kept = db.find(KRIZW::id, morning[KRIZW::id]).value();
    EXPECT_EQ(kept[KRIZW::dp53] + kept[KRIZW::dp5n], "45D");
    // The day's next change goes into the later chart.
    ui.widget("chartKriz").setFocus();
    ui.key(Qt::Key_Return);
    ui.press("cmdZa10");
    ui.press("OK");
    EXPECT_EQ(db.find(KRIZW::id, chart[KRIZW::id]).value()[KRIZW::dp51], "10");
    EXPECT_EQ(db.rows<KRIZW>().count(), 2);
}

TEST_F(ToothState, AMilkToothChosenPermanentInThePaletteIsSucceededToo)
{
    const Patient patient = addPatient("Malá Anna", "14-56-20/0009");
    addChart(patient, today.addDays(-1), {{"dp53", "45"}}, true);
    openCard();
    goToTooth(12, true);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("lblZub"), "75");
    ui.check("chkDocasny", false);
    ui.press("cmdZa10");
    ui.answer("Na místě dočasného zubu 75 jsou v kříži jeho značky.", "Ano");
    // No question of an extracted tooth follows.
    ui.press("OK");
    const Chart chart = newestChart(db, patient[KARTA::id]).value();
    EXPECT_EQ(chart[KRIZW::dp51] + "/" + chart[KRIZW::dp53], "10/");
    EXPECT_THAT(lines(), testing::ElementsAre("00920 35"));
}

TEST_F(ToothState, TheChartPrintsALoneRootMarkWithoutASlash)
{
    const Patient patient = addPatient();
    const Chart chart = addChart(patient, today, {{"dl73", "45"}, {"dl61", "10"}, {"dl63", "46"}});
    openCard();
    ui.page("Zubní kříž");
    ui.press("cmdTiskKrize");
    ui.check("chkTiskNav");
    ui.press("OK");
    ui.press("cmdTisk");
    ui.press("cmdZrus");
    ASSERT_FALSE(printers.jobs.empty());
    const QString paper = pdfText(printers.jobs.back().pdf).simplified();
    EXPECT_THAT(paper, testing::AllOf(HasText("Zub 47 45"), HasText("Zub 46 10 / 46"), testing::Not(HasText("/ 45"))));
}

TEST_F(ToothState, ACopiedChartIsMadeByWhoCopiesItAndWhen)
{
    const Patient patient = addPatient();
    Chart first =
        newChart(patient, std::nullopt, NewChart::Empty, nove_id("KRIZW"), DateTime(today.addDays(-7), QTime(7, 39)));
    first.set(KRIZW::dl73, "45");
    station.add(first);
    // Made a week ago by another dentist.
    db.matching(KRIZW::id, first[KRIZW::id]).set(KRIZW::vystavil, QString("MUDr. První"));
    db.matching(KRIZW::id, first[KRIZW::id]).set(KRIZW::datvyst, DateTime(today.addDays(-7), QTime(7, 39)));
    openCard();
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.choose("opgTyp", " překopírovat předchozí kříž do nového");
    ui.press("OK");
    const Chart copy = newestChart(db, patient[KARTA::id]).value();
    EXPECT_NE(copy[KRIZW::id], first[KRIZW::id]);
    EXPECT_EQ(copy[KRIZW::dl73], "45");
    EXPECT_EQ(copy[KRIZW::vystavil], oApp.cUzivatel);
    EXPECT_EQ(copy[KRIZW::datvyst].date(), today);
}

TEST_F(ToothState, AnImplantIsLocalisedFromThePlaceOfItsTooth)
{
    auto& dialog = ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "F4", "46", "014");
    ui.check("chkZapisVykony");
    ui.enter("txtKod", "00951");
    ui.enter("txtLok1", "96");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    EXPECT_EQ(dialog.entry.cLok1, "96");

    auto& other = ui.open<dlg_kriz>("80-01-01/1238", "Novák Jan", "F4", "46", "014");
    ui.check("chkZapisVykony");
    ui.enter("txtKod", "00951");
    ui.type("txtLok1", "97");
    ui.key(Qt::Key_Tab);
    ui.answer("Lokalizace 97 neodpovídá zubu 46");
    ui.press("Storno");
    EXPECT_FALSE(other.lRetVal);
}

TEST_F(ToothState, ADentistSeesTheTotalsOfTheAccountsHeMadeBeforeHeNamedHimself)
{
    const Patient patient = addPatient();
    uconfig.cZibLekar.set("MUDr.Lékař");
    const Account account = addAccount(patient, today);
    uconfig.cZibLekar.set("MUDr. Dvořák");
    openCard();
    ui.key(Qt::Key_F9);
    ui.choose("grdUcty", account[UCTY::hciv]);
    EXPECT_EQ(ui.text("hcelkem"), totalOf(account).toGrouped(2));

    // Another user's account of another doctor stays masked.
    db.matching(UCTY::hciv, account[UCTY::hciv]).set(UCTY::vystavil, QString("JINY"));
    ui.closeWindow();
    openCard();
    ui.key(Qt::Key_F9);
    ui.choose("grdUcty", account[UCTY::hciv]);
    EXPECT_EQ(ui.text("hcelkem"), "*****");
}

} // namespace
} // namespace zepir
