#include "framework/context/aplikace.h"
#include "framework/context/picker.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/print/module.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/codelists/module.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "practice/vaccination/labels.h"
#include "practice/vaccination/module.h"
#include "practice/vaccination/ockovani.h"
#include "practice/vaccination/rules.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/druhock.h"
#include "tables/eo_latka.h"
#include "tables/ockovani.h"
#include "tables/vakcin.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace zepir {
namespace {

struct VaccinationPrints : Surgery {
    VaccinationPrints()
    {
        registerPrint();
        registerVaccination();
    }

    Patient addChild(const QString& name, const QString& number, QDate born)
    {
        return station.add(Patient()
                               .set(KARTA::jmeno, name)
                               .set(KARTA::rod_cis, number)
                               .set(KARTA::dat_nar, born)
                               .set(KARTA::adr1, "Českobratrská")
                               .set(KARTA::cis_pop, "2227")
                               .set(KARTA::cis_ori, "7")
                               .set(KARTA::psc, "130 00")
                               .set(KARTA::adr2, "Praha 3"));
    }
    RecordOf<OCKOVANI> addVaccination(const Patient& patient, RecordOf<OCKOVANI> record)
    {
        return station.add(record.set(OCKOVANI::id_hlava, patient[KARTA::id])
                               .set(OCKOVANI::rod_cis, patient[KARTA::rod_cis])
                               .set(OCKOVANI::jmeno, patient[KARTA::jmeno].left(30)));
    }
    /// Prints from the print dialog in front and reads the paper back.
    QString printed()
    {
        const size_t before = printers.jobs.size();
        ui.press("cmdTisk");
        ui.press("cmdZrus");
        return printers.jobs.size() > before ? pdfText(printers.jobs.back().pdf).simplified() : QString();
    }

    FakePrinters printers;
    Driver ui;
};

TEST(VaccinationRules, TheScheduleByBirthDateAndTheLastTetanus)
{
    const auto codes = [](QDate born, const QString& number, QDate tetanus, int year, int month) {
        QStringList found;
        for (const Invitation& due : invitationsFor(born, number, tetanus, year, month))
            found << due.kod;
        return found.join(' ');
    };
    struct Case {
        QDate born;
        QString number;
        QDate tetanus;
        int year, month;
        QString expected;
    };
    const Case cases[] = {
        {{2024, 1, 31}, "24-01-31/0001", {}, 2025, 4, "MOPAVAC"},
        {{2024, 1, 31}, "24-01-31/0001", {}, 2025, 10, "MOPAVAC"},
        {{2024, 7, 1}, "24-07-01/0001", {}, 2025, 3, "POLIO"},
        {{2023, 3, 10}, "23-03-10/0001", {}, 2025, 3, "POLIO RUBEOLA"},
        {{2023, 3, 10}, "23-03-10/0001", {}, 2025, 4, ""},
        {{2012, 8, 1}, "12-08-01/0001", {}, 2025, 5, "POLIO"},
        {{2013, 5, 2}, "13-55-02/0001", {}, 2025, 5, "RUBEOLA"},
        {{2013, 5, 2}, "13-05-02/0001", {}, 2025, 5, ""},
        {{2011, 6, 2}, "11-06-02/0001", {2015, 6, 20}, 2025, 6, "TETANUS TETANUS"},
        {{}, "", {2005, 6, 20}, 2025, 6, ""},
    };
    for (const Case& one : cases)
        EXPECT_EQ(codes(one.born, one.number, one.tetanus, one.year, one.month), one.expected)
            << one.born.toString() << " " << one.month;
}

TEST(VaccinationRules, StreetLinesMonthsAndOrderedMonths)
{
    EXPECT_EQ(streetLine(" Českobratrská ", "2227", "7"), "Českobratrská 2227/7");
    EXPECT_EQ(streetLine("Dlouhá", "12", ""), "Dlouhá 12");
    EXPECT_EQ(streetLine("Dlouhá", "", "3"), "Dlouhá 3");
    EXPECT_EQ(monthOf("1"), 1);
    EXPECT_EQ(monthOf("13"), std::nullopt);
    EXPECT_EQ(monthOf("x"), std::nullopt);
    EXPECT_EQ(twoDigits(1), "01");
    EXPECT_EQ(endOfOrderedMonth("2024/05"), QDate(2024, 5, 31));
    EXPECT_EQ(endOfOrderedMonth("2024/5"), std::nullopt);
    EXPECT_EQ(endOfOrderedMonth(""), std::nullopt);
}

TEST(VaccinationRules, ADoseIsOneDayOneVaccineAndOneBatchAndASentOneIsKept)
{
    const auto dose = [](QDate day, const char* code, const char* name, const char* batch) {
        return RecordOf<OCKOVANI>()
            .set(OCKOVANI::datum, day)
            .set(OCKOVANI::ocklatka, code)
            .set(OCKOVANI::nazev, name)
            .set(OCKOVANI::sarze, batch);
    };
    const QDate day(2025, 4, 5);
    const auto given = dose(day, "0212345", "TETAVAX", "AB123");
    EXPECT_TRUE(isSameDose(given, dose(day, "0212345", "Jiný název", " ab123")));
    EXPECT_FALSE(isSameDose(given, dose(day.addDays(1), "0212345", "TETAVAX", "AB123")));
    EXPECT_FALSE(isSameDose(given, dose(day, "0212346", "TETAVAX", "AB123")));
    EXPECT_FALSE(isSameDose(given, dose(day, "0212345", "TETAVAX", "AB124")));
    EXPECT_TRUE(isSameDose(dose(day, "", "Tetavax", ""), dose(day, "", "TETAVAX", ""))) << "by name without a code";
    EXPECT_FALSE(isSameDose(dose(QDate(), "0212345", "", ""), dose(QDate(), "0212345", "", ""))) << "only ordered";

    EXPECT_FALSE(keptDoseRefusal(given, RecordOf<OCKOVANI>(given).set(OCKOVANI::sarze, "CD456")));
    const auto sent = RecordOf<OCKOVANI>(given).set(OCKOVANI::ecuzo, true);
    EXPECT_FALSE(keptDoseRefusal(sent, sent));
    EXPECT_EQ(keptDoseRefusal(sent, RecordOf<OCKOVANI>(sent).set(OCKOVANI::sarze, "CD456")).value_or(""),
              "Očkování odeslané do CÚzO SÚKL nelze měnit, zůstává tam zapsané tak, jak bylo odesláno.");
    Record deleted = RecordOf<OCKOVANI>(sent).set(OCKOVANI::euzis, true);
    deleted.setDeleted(true);
    EXPECT_EQ(keptDoseRefusal(RecordOf<OCKOVANI>(sent).set(OCKOVANI::euzis, true), deleted).value_or(""),
              "Očkování odeslané do ISIN ÚZIS a CÚzO SÚKL nelze vymazat, zůstává tam zapsané.");
}

TEST_F(VaccinationPrints, MissedVaccinationsByTermAndByMonth)
{
    const Patient child = addChild("Malý Petr", "24-01-31/0006", {2024, 1, 31});
    addVaccination(child,
                   RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2024/05").set(OCKOVANI::nazev, "Poliomyelitida"));
    addVaccination(child, RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2024/10").set(OCKOVANI::nazev, "Hexacima"));
    addVaccination(child, RecordOf<OCKOVANI>()
                              .set(OCKOVANI::objednan, "2024/05")
                              .set(OCKOVANI::datum, QDate(2024, 5, 3))
                              .set(OCKOVANI::nazev, "Tetanus"));
    addVaccination(RecordOf<KARTA>().set(KARTA::id, 999),
                   RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2024/01").set(OCKOVANI::kod, "ALDITEPERA"));
    const auto listed = [&](const MissedChoice& choice, QDate today) {
        QStringList found;
        for (const Record& line : missedVaccinations(db, choice, today).rows())
            found << line.get<QString>("objednan") + ":" + line.get<QString>("jmeno").trimmed();
        return found.join(' ');
    };
    EXPECT_EQ(listed({.nTypObd = 2}, {2024, 5, 31}), "2024/01:");
    EXPECT_EQ(listed({.nTypObd = 2}, {2024, 6, 1}), "2024/05:Malý Petr 2024/01:");
    EXPECT_EQ(listed({.nTypObd = 3, .cMes = "1", .cRok = "2024"}, {2024, 6, 1}), "2024/01:");
    EXPECT_EQ(listed({.nTypObd = 3, .cRok = "2024"}, {2024, 6, 1}), "2024/05:Malý Petr 2024/10:Malý Petr 2024/01:");
    EXPECT_EQ(listed({.nTypDruh = 2, .cDruhOck = "polio"}, {2024, 6, 1}), "2024/05:Malý Petr");
}

TEST_F(VaccinationPrints, TypesAreStoredInCapitalsOnceAndNeverWithoutACode)
{
    ui.start([] { oApp.oSession->spustform("druhock"); });
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.type("txtKod", "tbc");
    ui.type("txtNaz", "Tuberkulóza");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(db.rows<DRUHOCK>().count(), 1);
    EXPECT_EQ((*db.rows<DRUHOCK>().first())[DRUHOCK::kod], "TBC");

    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.type("txtKod", "TBC");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Tento kód již byl zapsán!");
    ui.picture("druhock");
    ui.type("txtKod", "");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Kód druhu očkování nemůže být prázdný!");
    EXPECT_EQ(db.rows<DRUHOCK>().count(), 1);
}

TEST_F(VaccinationPrints, InvitationsOfAMonthOrTheirAbsence)
{
    ui.start([] { menuActions().run("ockopozv"); });
    EXPECT_EQ(ui.text("txtMes") + "/" + ui.text("txtRok"), "05/2025");
    // The box is disabled, so what it shows is all that the user can read of the schedule.
    QWidget& box = ui.widget("edtSchema");
    auto* schedule =
        qobject_cast<QPlainTextEdit*>(&box) ? qobject_cast<QPlainTextEdit*>(&box) : box.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->verticalScrollBar()->maximum(), 0);
    ui.enter("txtMes", "04");
    ui.press("OK");
    ui.answer("Na daný měsíc nejsou žádná plánovaná očkování.");

    addChild("Malá Eva", "24-51-31/0006", {2024, 1, 31});
    ui.start([] { menuActions().run("ockopozv"); });
    ui.enter("txtMes", "13");
    ui.key(Qt::Key_Tab);
    ui.answer("Měsíc se zadává v rozmezí 01 až 12.");
    ui.enter("txtMes", "04");
    ui.picture("ockopozv");
    ui.press("OK");
    EXPECT_THAT(printed(), HasText("24-51-31/0006 Malá Eva Českobratrská 2227/7, 130 00 Praha 3 MOPAVAC Spalničky a "
                                   "příušnice 2025/04"));
    ui.answer("", "Storno");
}

// As the office's lists leave them out: an invitation or an envelope would reach the family.
TEST_F(VaccinationPrints, InvitationsAndMissedVaccinationsLeaveTheDeadOut)
{
    addChild("Malá Eva", "24-51-31/0006", {2024, 1, 31});
    const Patient living = addChild("Malý Petr", "24-01-31/0017", {2024, 1, 31});
    const Patient dead = addChild("Malý Jan", "24-01-31/0028", {2024, 1, 31});
    db.rows<KARTA>().matching(KARTA::id, dead[KARTA::id]).set(KARTA::dat_umr, QDate(2025, 2, 1));
    ui.start([] { menuActions().run("ockopozv"); });
    ui.enter("txtMes", "04");
    ui.press("OK");
    EXPECT_THAT(printed(),
                testing::AllOf(HasText("Malá Eva"), HasText("Malý Petr"), testing::Not(HasText("Malý Jan"))));
    ui.answer("", "Storno");

    for (const Patient& patient : {living, dead})
        addVaccination(patient,
                       RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2025/04").set(OCKOVANI::nazev, "Hexacima"));
    ui.start([] { menuActions().run("ockonepr"); });
    ui.choose("opgObdobi", "jen objednaná na měsíc:");
    ui.enter("txtMes", "04");
    ui.enter("txtRok", "2025");
    ui.press("OK");
    EXPECT_THAT(printed(), testing::AllOf(HasText("Malý Petr"), testing::Not(HasText("Malý Jan"))));
}

TEST_F(VaccinationPrints, MissedVaccinationsRefuseOnlyAnEmptyPeriod)
{
    const Patient child = addChild("Malý Petr", "24-01-31/0006", {2024, 1, 31});
    addVaccination(child, RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2024/05").set(OCKOVANI::nazev, "Hexacima"));
    ui.start([] { menuActions().run("ockonepr"); });
    ui.choose("opgObdobi", "jen objednaná na měsíc:");
    ui.press("OK");
    ui.answer("Období nemůže být prázdné.");
    ui.enter("txtMes", "05");
    ui.picture("ockonepr");
    ui.press("OK");
    ui.answer("Nejsou žádná neprovedená očkování.");
}

TEST_F(VaccinationPrints, LabelsStartWhereTheSheetIsFreeAndCarryTheHouseNumbers)
{
    const Patient child = addChild("Malý Petr", "24-01-31/0006", {2024, 1, 31});
    addVaccination(child, RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2024/05").set(OCKOVANI::nazev, "Hexacima"));
    // A name and a place as long as the card keeps them, as the invitations print them.
    const Patient twin = station.add(Patient()
                                         .set(KARTA::jmeno, "Nováková Dvořáková Marie Magdalena")
                                         .set(KARTA::rod_cis, "24-51-31/0017")
                                         .set(KARTA::adr1, "Palackého")
                                         .set(KARTA::cis_pop, "12")
                                         .set(KARTA::psc, "250 01")
                                         .set(KARTA::adr2, "Brandýs nad Labem-Stará Boleslav"));
    addVaccination(twin, RecordOf<OCKOVANI>().set(OCKOVANI::objednan, "2024/05").set(OCKOVANI::nazev, "Hexacima"));
    auto& overview = ui.open<frmOckovani>();
    ui.start([&] { overview.buton1(); });
    ui.choose("cmbLabel", "Štítek 3 x 8 (70 x 37,12)");
    ui.choose("cmbRadek", "2");
    ui.choose("cmbSloupec", "3");
    ui.press("OK");
    EXPECT_THAT(ui.widget("ZibImgRecinfo").toolTip(), HasText("Očkovací štítek 3 x 8"));
    EXPECT_THAT(printed(), testing::AllOf(HasText("Malý Petr Českobratrská 2227/7 130 00 Praha 3"),
                                          HasText("Nováková Dvořáková Marie Magdalena"),
                                          HasText("250 01 Brandýs nad Labem-Stará Boleslav")));
    EXPECT_EQ((LabelChoice{.row = 2, .column = 3, .columns = 3}).blanks(), 5);
    EXPECT_EQ((LabelChoice{.envelopes = true, .row = 2, .column = 3, .columns = 3}).blanks(), 0);
}

TEST_F(VaccinationPrints, TheChoosersStandOnTheCodeOrTheNewestRecordAndHandItBack)
{
    for (const char* kod : {"TAT", "TBC", "TETANUS"})
        station.add(RecordOf<DRUHOCK>().set(DRUHOCK::kod, kod));
    for (const auto& [typed, standsOn] : {std::pair("TE", "TETANUS"), {"TC", "TETANUS"}, {"", "TAT"}}) {
        std::optional<prenosy> chosen;
        ui.start([&, typed] { chosen = pick("druhock", typed); });
        EXPECT_EQ(ui.title(), "Vyhledejte kód položky:");
        ui.key(Qt::Key_Escape);
        ui.answer("Výběr provedete stisknutím tlačítka OK");
        ui.press("OK");
        ASSERT_TRUE(chosen) << typed;
        EXPECT_EQ(chosen->cKod, standsOn) << typed;
    }

    const Patient child = addChild("Malý Petr", "24-01-31/0006", {2024, 1, 31});
    const auto first = addVaccination(child, RecordOf<OCKOVANI>().set(OCKOVANI::nazev, "Hexacima"));
    addVaccination(child, RecordOf<OCKOVANI>().set(OCKOVANI::nazev, "Priorix").set(OCKOVANI::typvakc, "PRIMO"));
    ui.start([&] { oApp.oSession->spustform("ockovani"); });
    ui.page("Záznam očkování");
    ui.picture("ockovani_karta");
    ui.closeWindow();
    prenosy transfer;
    ui.start([&] { oApp.oSession->spustform("ockovani", &transfer); });
    EXPECT_EQ(ui.title(), "Vyhledejte kód:");
    ui.press("OK");
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.nId, first[OCKOVANI::id]);

    ui.start([&] { oApp.oSession->spustform("ockovani", &transfer); });
    ui.press("cmdZrus1");
    EXPECT_FALSE(transfer.lRet);
    EXPECT_EQ(transfer.nId, 0);
}

TEST_F(VaccinationPrints, PrintsAndExportsAreRefusedWithoutTheSurgerysRight)
{
    const Patient child = addChild("Malý Petr", "24-01-31/0006", {2024, 1, 31});
    addVaccination(child, RecordOf<OCKOVANI>().set(OCKOVANI::nazev, "Hexacima"));
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] { personalDataRules() = {}; });
    // The records' own area lets him see them all; only the surgery's print level may take them out.
    uprava.iZibEvid.set(90);
    for (const auto& [gdpr, level, ending] : {std::tuple(true, 50, "(GDPR)."), {false, 20, "exporty."}}) {
        aplconfig.lZibGdpr.set(gdpr);
        uprava.iZibOrdin.set(level);
        auto& overview = ui.open<frmOckovani>();
        ui.start([&] { overview.tisk(); });
        ui.answer(ending);
        ui.start([&] { overview.buton1(); });
        ui.answer(ending);
        zibgrd* list = nullptr;
        for (QWidget* part : overview.findChildren<QWidget*>())
            list = list ? list : dynamic_cast<zibgrd*>(part);
        ASSERT_TRUE(list);
        ui.start([&] { list->export2excel(); });
        ui.answer("nepovolují provádět tisky a exporty");
        ui.closeWindow();
    }
}

TEST_F(VaccinationPrints, TheRegistryVaccinationsOfAPeriodWithTheirDoses)
{
    const Patient patient = addChild("Malý Ivan", "20-01-01/0001", QDate(2020, 1, 1));
    for (const auto& [day, type] : {std::pair(QDate(2025, 3, 1), "SARS-CoV-2"), {QDate(2024, 3, 1), "Chřipka"}})
        station.add(RecordOf<VAKCIN>()
                        .set(VAKCIN::id_hlava, patient[KARTA::id])
                        .set(VAKCIN::rod_cis, patient[KARTA::rod_cis])
                        .set(VAKCIN::jmeno, patient[KARTA::jmeno])
                        .set(VAKCIN::datum, day)
                        .set(VAKCIN::typnaz, type)
                        .set(VAKCIN::datdav1, day));
    uprava.iZibOrdin.set(20);
    ui.start([] { menuActions().run("vakcocko"); });
    ui.answer("exporty.");
    uprava.iZibOrdin.set(90);

    ui.start([] { menuActions().run("vakcocko"); });
    ui.enter("txtOd", "01.01.2025");
    ui.enter("txtDo", "31.03.2025");
    ui.press("OK");
    const QString paper = printed();
    EXPECT_THAT(paper, testing::AllOf(HasText("Malý Ivan"), HasText("SARS-CoV-2"), HasText("01.03.2025"),
                                      testing::Not(HasText("Chřipka"))));
}

} // namespace
} // namespace zepir
