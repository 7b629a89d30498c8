#include "framework/config/repoconfig.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/print/catalogue.h"
#include "framework/print/module.h"
#include "framework/print/templates.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/os/files.h"
#include "practice/addressbook/module.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "practice/prints/module.h"
#include "practice/prints/print_forms.h"
#include "practice/schema/areas.h"
#include "support/base/temp_folder.h"
#include "support/driver/driver.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/surgery/surgery.h"
#include "tables/chorob.h"
#include "tables/platby.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>

namespace zepir {
namespace {

using testing::AllOf;
using testing::Not;

struct Prints : Surgery {
    Prints()
    {
        registerPrint();
        registerPrints();
    }

    void run(const QString& action)
    {
        ui.start([action] { menuActions().run(action); });
    }

    /// Presses "Tisk" in the print dialog and reads what came out.
    QString print()
    {
        ui.press("cmdTisk");
        return pdfText(printers.jobs.back().pdf);
    }

    FakePrinters printers;
    Driver ui;
};

TEST_F(Prints, TheDailyRecordsOfBothEndDaysArePrintedWhateverTheirTime)
{
    oApp.oMojeAplikace->setDatum(QDate(2026, 3, 17));
    const Patient patient = addPatient();
    for (const auto& [stamp, text] : {std::pair{QDateTime(QDate(2026, 2, 28), QTime(23, 59)), "únorový"},
                                      {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "první"},
                                      {QDateTime(QDate(2026, 3, 17), QTime(23, 59)), "poslední"},
                                      {QDateTime(QDate(2026, 3, 18), QTime(0, 0)), "zítřejší"}})
        station.add(RecordOf<CHOROB>()
                        .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                        .set(CHOROB::datum, DateTime(stamp))
                        .set(CHOROB::text, QString(text) + " záznam"));

    run("hromach");
    EXPECT_EQ(ui.title(), "Hromadný tisk chorobopisů");
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 505250);
    EXPECT_EQ(ui.text("txtOd"), "01.03.2026");
    EXPECT_EQ(ui.text("txtDo"), "17.03.2026");
    ui.press("OK");
    EXPECT_THAT(print(), AllOf(HasText("Novák Jan"), HasText("první záznam"), HasText("poslední záznam"),
                               Not(HasText("únorový")), Not(HasText("zítřejší"))));
    EXPECT_EQ(oApp.oPub.get(Public<QDate>{"ldDatDo"}), QDate(2026, 3, 17));
}

TEST_F(Prints, TheBulkPrintHeadsEachPatientWhomeverTheCardPrintedLast)
{
    oApp.oMojeAplikace->setDatum(QDate(2026, 3, 17));
    for (const auto& [name, number] : {std::pair("Novák Jan", "80-01-01/1238"), {"Dvořák Petr", "75-05-05/0004"}}) {
        const Patient patient = addPatient(name, number);
        station.add(RecordOf<CHOROB>()
                        .set(CHOROB::id_hlava, patient[KARTA::id])
                        .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                        .set(CHOROB::datum, DateTime(QDateTime(QDate(2026, 3, 10), QTime(9, 0))))
                        .set(CHOROB::text, "Kontrola " + QString(name)));
    }
    // As a form printed from a card leaves them.
    oApp.oPub.AddProperty("lcJmeno", QString("Svoboda Karel"));
    oApp.oPub.AddProperty("lcRod_cis", QString("70-02-02/0002"));

    run("hromach");
    ui.press("OK");
    const QString text = print().simplified();
    EXPECT_THAT(text, AllOf(HasText("Novák Jan Rodné číslo: 80-01-01/1238"), HasText("Dvořák Petr Rodné číslo"),
                            HasText("Kontrola Dvořák Petr"), Not(HasText("Svoboda"))));
}

TEST_F(Prints, TheGuardsRefuseWhatTheRightsDoNotAllow)
{
    aplconfig.lZibGdpr.set(true);
    uprava.iZibOrdin.set(60);
    run("tisvyk3");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně "
              "osobních údajů (GDPR).");
    EXPECT_TRUE(ui.hasReturned());

    uprava.iZibOrdin.set(10);
    uprava.iZibKartot.set(10);
    uprava.iZibPlatby.set(10);
    for (const char* refused : {"soupis", "paczam", "neuzuct", "osetpac", "tislek9", "nezaplac"}) {
        run(refused);
        ui.answer("Vaše přístupová práva nepovolují provádět tisky");
        EXPECT_TRUE(ui.hasReturned()) << refused;
    }
    EXPECT_EQ(oApp.oMojeAplikace->nHelpId, 509100);
    for (const char* allowed : {"pacpoj", "neuzpoj"}) {
        run(allowed);
        EXPECT_EQ(ui.window().objectName(), "dlgtisk") << allowed;
        ui.press("Konec");
    }
    // The unpaid treatments name their patients: the payments' print right lets them out, no other.
    aplconfig.lZibGdpr.set(false);
    uprava.iZibPlatby.set(30);
    run("nezaplac");
    EXPECT_EQ(ui.window().objectName(), "dlgtisk");
    ui.press("Konec");
    run("statist2");
    EXPECT_EQ(ui.title(), "Ošetření pacienti podle věku a pojišťoven");
    ui.press("Storno");
}

TEST_F(Prints, AUsersOwnTemplateOfACountOpenToAllPrintsNoPatientBelowTheLevel)
{
    addPatient();
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        uprava.lZibModiRepo.set(false);
        for (const Right* area : {&uprava.iZibOrdin, &uprava.iZibKartot, &uprava.iZibPlatby})
            area->set(90);
    });
    for (const Right* area : {&uprava.iZibOrdin, &uprava.iZibKartot, &uprava.iZibPlatby})
        area->set(int(Access::None));
    uprava.lZibModiRepo.set(true);
    run("pacpoj");
    EXPECT_THAT(print(), AllOf(HasText("Celkem pacientů 1"), Not(HasText("Novák"))));
    ui.press("Cmbsettings");
    ui.menu("Založit");
    ui.answer("Opravdu chcete vytvořit novou šablonu", "Ano");
    ui.enter("ZibtxtNazev", "Moje");
    ui.press("OK");
    auto& text = ui.find<QPlainTextEdit>("edtSablona");
    text.setPlainText(text.toPlainText().replace("band detail replace",
                                                 "band detail replace\nrow \"{rod_cis} {jmeno} {adr2} {choroba1}\""));
    ui.press("Uložit");
    ui.press("Zavřít");
    const size_t printed = printers.jobs.size();
    ui.press("cmdTisk");
    ui.answer("Sestava ukazuje údaje, které vaše přístupová práva nezpřístupňují.");
    // The surgery's staff see the health fields, but the names need the card index's print level, the surgery's not.
    uprava.iZibOrdin.set(int(Access::View));
    for (const Right* level : {&uprava.iZibOrdin, &uprava.iZibPlatby}) {
        level->set(int(Access::Print));
        ui.press("cmdTisk");
        ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    }
    EXPECT_EQ(printers.jobs.size(), printed);
    uprava.iZibKartot.set(int(Access::Print));
    EXPECT_THAT(print(), HasText("Novák Jan"));
    ui.press("Konec");
}

TEST_F(Prints, AColleaguesVariantAsksTheLevelOfTheAreaThatOwnsTheRowsWhateverWindowIsInFront)
{
    // A cashier under protection, with the payments' agenda of firms in front.
    const Patient patient = addPatient();
    addAccount(patient);
    station.add(RecordOf<PLATBY>()
                    .set(PLATBY::cislo, "P000901")
                    .set(PLATBY::datum1, today)
                    .set(PLATBY::hrod, patient[KARTA::rod_cis])
                    .set(PLATBY::jmeno, patient[KARTA::jmeno])
                    .set(PLATBY::cena1, Decimal(500))
                    .set(PLATBY::cena2, Decimal(200)));
    registerPersonalDataRules();
    registerAddressBook();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        for (const Right* area : {&uprava.iZibOrdin, &uprava.iZibKartot, &uprava.iZibPlatby})
            area->set(90);
    });
    aplconfig.lZibGdpr.set(true);
    uprava.iZibOrdin.set(int(Access::None));
    uprava.iZibKartot.set(int(Access::None));
    uprava.iZibPlatby.set(int(Access::PrintPersonalData));
    ui.start([] { oApp.oSession->spustform("adresar"); });
    ASSERT_EQ(ui.title(), "Adresář firem");

    // The administrator's own variant, which every user is offered, and which is chosen as the only one for those
    // who may print it.
    const auto colleagues = [](const QString& report, const QString& rows) {
        QString text = *shippedTemplates().text(report, TemplateType::Report);
        text.replace("band detail replace", "band detail replace\n" + rows);
        writeFile(sideTemplatePath("_KOLEGA.FRX"), text.toUtf8()).orThrow();
        repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, report + ".FRX", oApp.vedlejsi_sablony)
            .uloz_reporty({{"_KOLEGA.FRX", "Seznam pacientů"}});
    };
    const QString gdpr = "Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o "
                         "ochraně osobních údajů (GDPR).";
    const QString withheld = "Sestava ukazuje údaje, které vaše přístupová práva nezpřístupňují.";
    struct Case {
        const char* action;
        const char* report;
        QString rows;
        QString refusal;
    };
    const Case cases[] = {
        {"pacpoj", "PACPOJ", "row \"{rod_cis} {jmeno} {adr2}\"", gdpr},
        // A fixed text under a condition spells out what the condition reads.
        {"pacpoj", "PACPOJ", "row | 20 \"8\" if={substr(rod_cis,1,1)=\"8\"} | 20 \"N\" if={left(jmeno,1)=\"N\"}", gdpr},
        {"pacpoj", "PACPOJ", "row | 30 \"DIABETIK\" if={contains(choroba1,\"DIABETES\")}", withheld},
        {"pacpoj", "PACPOJ", "space {iif(substr(rod_cis,1,1)=\"8\", 5, 0)}", gdpr},
        // A list's rows read the record's fields where the list's table lacks them.
        {"pacpoj", "PACPOJ", "list pojistov\nrow \"{rod_cis} {jmeno}\"\nend", gdpr},
        {"pacpoj", "PACPOJ", "list pojistov\nrow \"{rod_cis} {jmeno} {choroba1}\"\nend", withheld},
        {"pacpoj", "PACPOJ",
         "list pojistov\nsum diab {iif(contains(choroba1,\"DIABETES\"),1,0)}\nend\nrow \"diabetik={diab}\"", withheld},
        {"pacpoj", "PACPOJ", "list pojistov\nrow | 30 \"DIAB\" if={contains(choroba1,\"DIAB\")}\nend", withheld},
        // The shipped count of accounts sums their points and totals by insurer, which tell of no patient.
        {"neuzpoj", "NEUZPOJ", "row \"{hrod} {hjmeno}\"", gdpr},
    };
    for (const bool inFront : {true, false}) {
        if (!inFront)
            ui.closeWindow();
        for (const Case& each : cases) {
            colleagues(each.report, each.rows);
            // Below its level he gets the shipped count, also once the variant is his favourite, and is refused
            // the variant when he picks it.
            run(each.action);
            EXPECT_NE(ui.text("Zibcmbtemplate"), "Seznam pacientů") << each.rows.toStdString();
            size_t printed = printers.jobs.size();
            EXPECT_THAT(print(), Not(HasText("Novák")));
            EXPECT_EQ(printers.jobs.size(), ++printed);
            ui.choose("Zibcmbtemplate", "Seznam pacientů");
            ui.press("cmdTisk");
            ui.answer(each.refusal);
            EXPECT_EQ(printers.jobs.size(), printed) << each.rows.toStdString();
            ui.press("Konec");
            EXPECT_TRUE(ui.hasReturned());
        }
    }

    // The payments' own rows are the cashier's to print, and the cards are his once the card index allows it.
    colleagues("NEZAPLAC", "row \"{hrod} {jmeno}\"");
    run("nezaplac");
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Seznam pacientů");
    EXPECT_THAT(print(), HasText("Novák Jan"));
    ui.press("Konec");
    uprava.iZibKartot.set(int(Access::PrintPersonalData));
    colleagues("PACPOJ", "row \"{rod_cis} {jmeno} {adr2}\"");
    run("pacpoj");
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Seznam pacientů");
    EXPECT_THAT(print(), HasText("Novák Jan"));
    ui.press("Konec");
}

TEST_F(Prints, WhereTheShippedReportIsBeyondHisLevelAUserGetsAVariantThatHeMayPrint)
{
    addPatient();
    registerPersonalDataRules();
    const TempFolder shipped;
    const QString counts = *shippedTemplates().text("PACPOJ", TemplateType::Report);
    const auto naming = [&](const QString& field) {
        return QString(counts).replace("band detail replace", "band detail replace\nrow \"{" + field + "}\"").toUtf8();
    };
    // As a practice may ship it: the count names its patients.
    writeFile(shipped / "PacPoj.report", naming("jmeno")).orThrow();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        uprava.iZibKartot.set(int(Access::Unlimited));
        shippedTemplates() = TemplateContainer(":/data/reports");
    });
    shippedTemplates() = TemplateContainer(":/data/reports", shipped.path());
    writeFile(sideTemplatePath("_KOLEGA.FRX"), naming("rod_cis")).orThrow();
    writeFile(sideTemplatePath("_POCTY.FRX"), counts.toUtf8()).orThrow();
    repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, "PACPOJ.FRX", oApp.vedlejsi_sablony)
        .uloz_reporty({{"_KOLEGA.FRX", "Seznam pacientů"}, {"_POCTY.FRX", "Počty"}});
    aplconfig.lZibGdpr.set(true);
    uprava.iZibKartot.set(int(Access::Print));

    run("pacpoj");
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Počty");
    EXPECT_THAT(print(), AllOf(HasText("Celkem pacientů 1"), Not(HasText("Novák"))));
    const size_t printed = printers.jobs.size();
    for (const char* beyond : {"Počty pacientů podle pojišťoven", "Seznam pacientů"}) {
        ui.choose("Zibcmbtemplate", beyond);
        ui.press("cmdTisk");
        ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně "
                  "osobních údajů (GDPR).");
    }
    EXPECT_EQ(printers.jobs.size(), printed);
    ui.press("Konec");

    // At the level that the card index asks, he gets the variant that he picked last.
    uprava.iZibKartot.set(int(Access::PrintPersonalData));
    run("pacpoj");
    EXPECT_EQ(ui.text("Zibcmbtemplate"), "Seznam pacientů");
    EXPECT_THAT(print(), HasText("80-01-01/1238"));
    ui.press("Konec");
}

TEST_F(Prints, AFormCountsTheWorkingMonthsProcedures)
{
    addAccount(addPatient());
    addAccount(addPatient("Bílá Eva", "85-53-12/1236"));
    addAccount(addPatient("Starý Petr", "40-01-01/123"), QDate(2025, 3, 31));
    run("tisvyk1");
    EXPECT_EQ(ui.title(), "Provedené výkony podle kódů");
    EXPECT_EQ(ui.text("ldOd"), "01.04.2025");
    EXPECT_EQ(ui.text("ldDo"), "30.04.2025");
    ui.enter("ldOd", "30.04.2025");
    ui.enter("ldDo", "01.04.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané období!");
    ui.enter("ldOd", "01.04.2025");
    ui.enter("ldDo", "30.04.2025");
    ui.press("OK");
    EXPECT_THAT(print(), AllOf(HasText("Od 01.04.2025 do 30.04.2025"), HasText("09543 Klinické vyšetření 2")));
}

TEST_F(Prints, StatisticsCountByAgeSexAndInsurer)
{
    const auto patient = [this](const QString& name, const QString& number, const QString& insurer) {
        return station.add(Patient()
                               .set(KARTA::jmeno, name)
                               .set(KARTA::rod_cis, number)
                               .set(KARTA::hpoj, insurer)
                               .set(KARTA::dat_reg, QDate(2020, 1, 1)));
    };
    addAccount(patient("Novák Jan", "80-01-01/1238", "111"));
    addAccount(patient("Bílá Eva", "85-53-12/1236", "201"));
    patient("Malý Ota", "22-04-06/0008", "111");
    const PrintFilter april{QDate(2025, 4, 1), QDate(2025, 4, 30)};

    CursorOf<TISKSTAT> registered = countRows(db, *findVariant("Statist", 1), april);
    std::vector<QString> rows;
    for (const auto& row : registered.rows())
        rows.push_back(QString("%1 %2/%3")
                           .arg(row[TISKSTAT::nazev])
                           .arg(row[TISKSTAT::muzi].toString(0), row[TISKSTAT::zeny].toString(0)));
    EXPECT_THAT(rows, testing::ElementsAre("0-4 1/0", "40-44 0/1", "45-49 1/0"));

    CursorOf<TISKSTAT> treated = countRows(db, *findVariant("TiskOset", 2), april);
    rows.clear();
    for (const auto& row : treated.rows())
        rows.push_back(row[TISKSTAT::skupina] + ' ' + row[TISKSTAT::pocet].toString(0));
    EXPECT_THAT(rows, testing::ElementsAre("111 1", "201 1"));
    EXPECT_EQ(ageGroup(ageOn("80-04-05/1238", QDate(2025, 4, 4))), "40-44");
    EXPECT_EQ(ageGroup(ageOn("80-04-05/1238", QDate(2025, 4, 5))), "45-49");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST_F(Prints, TheListOfPatientsGivesTheirWholeStreetLine)
{
    station.add(Patient()
                    .set(KARTA::jmeno, "Dvořák Jan")
                    .set(KARTA::rod_cis, "80-01-01/1238")
                    .set(KARTA::adr1, "Školní")
                    .set(KARTA::cis_pop, "899")
                    .set(KARTA::cis_ori, "12")
                    .set(KARTA::adr2, "Chrudim"));
    run("soupis");
    EXPECT_THAT(print().simplified(), HasText("Školní 899/12, Chrudim"));
}

TEST_F(Prints, EveryShippedReportOfPatientsDataNeedsTheLevelOfTheAreaThatOwnsItsTable)
{
    // A cashier under protection, with the payments' agenda of firms in front, and a colleague's variant of each
    // report that opens its own table and shows the patient's birth number from it.
    registerPersonalDataRules();
    registerAddressBook();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        for (const char* area : {"Kartot", "Ordin", "Davky", "Platby", "Diar"})
            findRight(area)->set(int(Access::Unlimited));
    });
    aplconfig.lZibGdpr.set(true);
    for (const char* area : {"Kartot", "Ordin", "Davky", "Diar"})
        findRight(area)->set(int(Access::None));
    uprava.iZibPlatby.set(int(Access::PrintPersonalData));
    ui.start([] { oApp.oSession->spustform("adresar"); });
    ASSERT_EQ(ui.title(), "Adresář firem");

    const QRegularExpression firstTable(R"(^table (\w+))", QRegularExpression::MultilineOption);
    int refused = 0;
    int allowed = 0;
    for (const QString& name : shippedTemplates().names()) {
        const std::optional<QString> text = shippedTemplates().text(name, TemplateType::Report);
        const QRegularExpressionMatch table = text ? firstTable.match(*text) : QRegularExpressionMatch();
        const TableDef* declared = table.hasMatch() ? practiceDeclaration(table.captured(1)) : nullptr;
        if (!declared || !keysPatient(*declared))
            continue;
        const auto number = std::ranges::find_if(declared->fields, [](const FieldDef& field) {
            return QStringList{"rod_cis", "hrod", "vrod"}.contains(field.name);
        });
        writeFile(
            sideTemplatePath("_KOLEGA.FRX"),
            (*text + QString("\nband detail\nrow \"{%1.%2}\"\n").arg(declared->name.toLower(), number->name)).toUtf8())
            .orThrow();
        repoconfig(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, name.toUpper() + ".FRX", oApp.vedlejsi_sablony)
            .uloz_reporty({{"_KOLEGA.FRX", "Seznam pacientů"}});
        ui.start([name] { printReport({.report = name}); });
        if (areaOf(*declared) == &uprava.iZibPlatby) {
            EXPECT_EQ(ui.window().objectName(), "dlgtisk") << qPrintable(name);
            ui.press("Konec");
            ++allowed;
        } else if (ui.window().objectName() == "dlgtisk") {
            // The shipped report is his: the variant is not chosen for him, and is refused when he picks it.
            EXPECT_NE(ui.text("Zibcmbtemplate"), "Seznam pacientů") << qPrintable(name);
            ui.choose("Zibcmbtemplate", "Seznam pacientů");
            ui.press("cmdTisk");
            ui.answer("přístupová práva n");
            ui.press("Konec");
            ++refused;
        } else {
            // Either for the birth number, or already for the health fields that the surgery's level gives.
            ui.answer("přístupová práva n");
            ++refused;
        }
        EXPECT_TRUE(ui.hasReturned()) << qPrintable(name);
    }
    EXPECT_GE(refused, 5);
    EXPECT_GE(allowed, 1);
    EXPECT_TRUE(printers.jobs.empty());
}

} // namespace
} // namespace zepir
