#include "framework/context/aplikace.h"
#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "framework/sys/roles.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/registry.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "practice/prescriptions/dispensings.h"
#include "practice/prescriptions/magistr.h"
#include "practice/prescriptions/module.h"
#include "practice/prescriptions/recepty.h"
#include "practice/prescriptions/recvypis.h"
#include "practice/prescriptions/service_calls.h"
#include "practice/prescriptions/stocks.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/magistr.h"
#include "tables/sukl_ces.h"
#include "tables/sukl_dlp.h"

#include <QComboBox>
#include <QDir>
#include <QListView>
#include <QScopeGuard>

namespace zepir {
namespace {

using testing::AllOf;
using testing::Not;

struct Prescriptions : Surgery {
    Prescriptions() { registerPrescriptions(); }

    RecordOf<RECEPTY> prescription(const Patient& patient, QDate day, const QString& drug, Decimal price,
                                   Decimal insurer, int packages)
    {
        return RecordOf<RECEPTY>()
            .set(RECEPTY::id_hlava, patient[KARTA::id])
            .set(RECEPTY::rod_cis, patient[KARTA::rod_cis])
            .set(RECEPTY::jmeno, patient[KARTA::jmeno])
            .set(RECEPTY::datum, day)
            .set(RECEPTY::ltyp, "1")
            .set(RECEPTY::rad1, drug)
            .set(RECEPTY::kod, "0012345")
            .set(RECEPTY::cena, price)
            .set(RECEPTY::max, insurer)
            .set(RECEPTY::exporig, packages);
    }
    void open(const QString& form)
    {
        ui.start([form] { oApp.oSession->spustform(form); });
    }

    Driver ui;
};

TEST_F(Prescriptions, SumsAllPackagesOfTheListedRowsAndLeaveTheListAsItWas)
{
    const Patient patient = addPatient();
    station.add(prescription(patient, today, "ALBEFEN 400", 100, 80, 3));
    station.add(prescription(patient, today, "BETALOC", 50, 10, 1).set(RECEPTY::modrpruh, true));
    open("recepty");
    auto& form = dynamic_cast<frmRecepty&>(ui.window());
    Cursor& list = form.Zibgrd1().cursor();
    ASSERT_OK(list.setFilter(Expr::field("rad1") == "ALBEFEN 400"));
    list.setOrder("rad1", Direction::Descending);
    list.first();
    const RecNo current = list.recno();

    ui.start([&] { form.suma(); });
    EXPECT_THAT(ui.windowText().simplified(), AllOf(HasText("Počet receptů 1"), HasText("Cena 300,00"),
                                                    HasText("Úhrada pojišťovny 240,00"), HasText("Doplatek 60,00")));
    ui.picture("recepty_sums");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(list.recno(), current);
    EXPECT_EQ(list.direction(), Direction::Descending);

    ui.page("Předpis");
    EXPECT_EQ(ui.text("doplatek1"), "20,00");
    ui.picture("recepty_card");
    ui.page("CÚeR SUKL");
    EXPECT_FALSE(ui.has("APP PING"));
    ui.page("Seznam");
    list.clearFilter();
    form.refresh();
    ui.picture("recepty_list");
}

TEST_F(Prescriptions, ABetaTesterOutsideATestInstallationSendsToTheRealServiceAndIsToldWhenNot)
{
    // One server, the real service and its test environment under paths of their own.
    HttpServer server;
    setInstallation("hosts/sukl", server.host() + "/ostry");
    setInstallation("hosts/suklTest", server.host() + "/test");
    for (const char* path : {"/ostry/AppPingZEP", "/test/AppPingZEP"})
        server.answer(path, R"({"id_podani": "P1", "id_zpravy": "Z1"})");
    const auto paths = [&] {
        QByteArrayList sent;
        for (const auto& request : server.requests())
            sent << request.target;
        return sent;
    };
    // A stale file of a user's own, on an installation of a practice.
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", "BETA"));
    oApp.sys_pltf_betauser = sys_isbetauser();
    ASSERT_TRUE(oApp.sys_pltf_betauser);
    const auto ping = [] {
        sukl client;
        prepareDoctor(client);
        EXPECT_TRUE(callAgency(client, "AppPingZEP", "Komunikuji s CÚ SUKL..."));
        return client.ll_playground_server;
    };
    EXPECT_FALSE(isTestInstallation() || ping());
    EXPECT_EQ(paths(), QByteArrayList{"/ostry/AppPingZEP"});
    EXPECT_EQ(serviceNotice("Komunikuji s CÚ SUKL...", false), "Komunikuji s CÚ SUKL...");

    setInstallation("product/testInstallation", "true");
    EXPECT_TRUE(isTestInstallation() && ping());
    EXPECT_EQ(paths(), (QByteArrayList{"/ostry/AppPingZEP", "/test/AppPingZEP"}));
    EXPECT_THAT(serviceNotice("Komunikuji s CÚ SUKL...", true), HasText("TESTOVACÍ PROSTŘEDÍ"));
    oApp.sys_pltf_betauser = false;
    setInstallation("product/testInstallation", "false");
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", ""));
}

TEST_F(Prescriptions, TheServiceToolsOfTestInstallationsTalkToTheTestEnvironment)
{
    HttpServer server;
    setInstallation("hosts/suklTest", server.host());
    server.answer("/AppPingZEP", R"({"id_podani": "P1", "id_zpravy": "Z1"})");
    server.answer("/NacistLekovyZaznam", R"({"id_podani": "P2", "id_zpravy": "Z2",
        "pacient": {"prijmeni": "TESTOVACÍ", "jmeno": "PACIENT", "datum_narozeni": "1970-01-01"},
        "c_Predpis": [{"Kod": "0012345", "Nazev": "ALBEFEN 400"}]})");
    oApp.sys_pltf_developer = true;
    open("recepty");
    ui.page("CÚeR SUKL");
    ui.picture("recepty_service");
    ui.press("APP PING");
    ui.answer("Podání P1 potvrzeno zprávou Z1.");
    ui.press("Nacist Lekovy Zaznam");
    ui.answer("Pacient: TESTOVACÍ PACIENT");
    for (const char* list : {"c_Predepisujici", "c_Vydavajici", "c_Predpis", "c_Vydej", "c_Duplicita"}) {
        EXPECT_EQ(ui.title(), list);
        if (QString(list) == "c_Predpis")
            EXPECT_EQ(ui.items("grdSeznam"), QStringList({"0012345"}));
        ui.press("OK");
    }
    EXPECT_THAT(server.requests().at(1).body.toStdString(), testing::HasSubstr("TESTOVAC"));
    oApp.sys_pltf_developer = false;
}

TEST_F(Prescriptions, PrintingNeedsTheHigherRightWhilePersonalDataAreProtected)
{
    station.add(prescription(addPatient(), today, "ALBEFEN 400", 100, 80, 3));
    const Cursor all = db.cursor<RECEPTY>();
    EXPECT_THAT(reportText({"RecPrehl", "", &all}), AllOf(HasText("ALBEFEN 400 3 bal."), HasText("300,00")));

    uprava.iZibOrdin.set(30);
    aplconfig.lZibGdpr.set(true);
    open("recepty");
    ui.start([&] { dynamic_cast<frmRecepty&>(ui.window()).tisk(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně osobních "
              "údajů (GDPR).");
    // Nor its list's export, whatever the overview's own area lets him see.
    uprava.iZibHromad.set(90);
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] { personalDataRules() = {}; });
    zibgrd* list = nullptr;
    for (QWidget* part : ui.window().findChildren<QWidget*>())
        list = list ? list : dynamic_cast<zibgrd*>(part);
    ASSERT_TRUE(list);
    ui.start([&] { list->export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    // Neither the listing nor an exchange with the agency asks anything, let alone sends.
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    for (const char* action : {"recvypis", "vydejeprip", "vydejestah", "vydejeprev"}) {
        ui.start([action] { menuActions().run(action); });
        EXPECT_EQ(ui.title(), "Ordinace") << action;
        ui.answer("(GDPR).");
        EXPECT_TRUE(ui.hasReturned()) << action;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Prescriptions, ARecipeNeedsANameAndCannabisARoute)
{
    station.add(RecordOf<SUKL_CES>().set(SUKL_CES::cesta, "DERMÁLNÍ").set(SUKL_CES::nazev, "Dermální podání"));
    open("Magistr");
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Název receptůry nemůže být prázdný!");
    ui.enter("txtNaz", "mast na ekzém");
    ui.enter("txtS11", "Rp. vaselinum album");
    ui.page("Léčebné konopí");
    ui.enter("txtSloSurov", "9000001");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("V případě léčebného konopí musí být uvedena cesta podání!");
    // The list's spelling replaces the typed one.
    ui.enter("txtCesta", "dermální");
    EXPECT_EQ(ui.text("txtCesta"), "DERMÁLNÍ");
    ui.page("Léčebné konopí");
    ui.enter("txtSloSurov", "1000001");
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    const auto stored = db.find(MAGISTR::nazev, "MAST NA EKZÉM");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[MAGISTR::cesta], "DERMÁLNÍ");
    ui.picture("magistr_konopi");
}

TEST_F(Prescriptions, ThePickerHandsBackTheRecipeOnWhichEnterFalls)
{
    for (const char* name : {"MAST A", "MAST B", "ROZTOK"})
        station.add(RecordOf<MAGISTR>().set(MAGISTR::nazev, name).set(MAGISTR::s11, "Rp."));
    prenosy transfer;
    transfer.cNaz = "mast b";
    ui.start([&] { oApp.oSession->spustform("Magistr", &transfer); });
    ui.picture("magistr_picker");
    ui.key(Qt::Key_Escape);
    ui.answer("Výběr provedete stisknutím tlačítka OK");
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(ui.hasReturned());
    EXPECT_TRUE(transfer.lRet);
    EXPECT_EQ(transfer.cNaz, "MAST B");
}

TEST_F(Prescriptions, APickerWhoseEditIsNotSavedStaysOpenAndHandsBackNothing)
{
    station.add(RecordOf<MAGISTR>().set(MAGISTR::nazev, "MAST A").set(MAGISTR::s11, "Rp."));
    prenosy transfer;
    ui.start([&] { oApp.oSession->spustform("Magistr", &transfer); });
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    ui.enter("txtNaz", "roztok");
    ui.press("cmdOk1");
    ui.answer("Postup přípravy nemůže být prázdný!");
    EXPECT_FALSE(ui.hasReturned());
    EXPECT_FALSE(transfer.lRet);
    ui.enter("txtS11", "Rp. aqua");
    ui.press("cmdOk1");
    ui.answer("Chcete uložit změny?", "Storno");
    EXPECT_FALSE(ui.hasReturned());
    EXPECT_FALSE(transfer.lRet);
    ui.press("cmdOk1");
    ui.answer("Chcete uložit změny?", "Ano");
    ASSERT_TRUE(ui.hasReturned());
    EXPECT_EQ(transfer.cNaz, "ROZTOK");
}

TEST_F(Prescriptions, TheListingTakesEachDrugLineAndTheCardsInsurerOfToday)
{
    const Patient moved = addPatient("Bílá Eva", "85-53-12/1236");
    station.add(prescription(addPatient(), today, "ALBEFEN 400", 100, 80, 1)
                    .set(RECEPTY::rad21, "BETALOC ZOK 50 MG")
                    .set(RECEPTY::kod2, "0000002"));
    station.add(prescription(moved, today.addDays(-30), "ALBEFEN 400", 100, 80, 2));
    db.update(db.find(KARTA::id, moved[KARTA::id])->set(KARTA::hpoj, "201"));

    EXPECT_EQ(drugLines(db, today.addDays(-30), today).rows().count(), 3);
    const auto ofInsurer = drugLines(db, today.addDays(-30), today, "201");
    ASSERT_EQ(ofInsurer.rows().count(), 1);
    EXPECT_EQ(ofInsurer[CRECEPTY::jmeno], "Bílá Eva");
    EXPECT_TRUE(drugLines(db, today.addDays(-30), today, "111").rows().count() == 2);

    // Two names that agree in their first 31 characters are still two drugs.
    station.add(
        prescription(moved, today, "ALBEFEN 400 MG TABLETY POTAHOVANÉ 30", 10, 5, 1).set(RECEPTY::kod, "0000031"));
    station.add(
        prescription(moved, today, "ALBEFEN 400 MG TABLETY POTAHOVANÉ 60", 10, 5, 1).set(RECEPTY::kod, "0000061"));
    const auto lines = drugLines(db, today, today);
    const auto totals = drugTotals(lines);
    EXPECT_EQ(totals.rows().count(), 4);
    const auto print = [&](bool summed) {
        return reportText(drugListing(drugLines(db, today, today), summed, today, today, 1, "").request());
    };
    EXPECT_THAT(print(false), AllOf(HasText("Novák Jan 0012345 ALBEFEN 400"), HasText("0000002 BETALOC ZOK 50 MG")));
    EXPECT_THAT(print(true),
                AllOf(HasText("0000031 ALBEFEN 400 MG TABLETY POTAHOVA 1 1 10,00 5,00"),
                      HasText("0000061 ALBEFEN 400 MG TABLETY POTAHOVA 1 1 10,00 5,00"), Not(HasText("Novák Jan"))));
}

TEST_F(Prescriptions, TheSummedListingNamesEachDrugByItsFirstLineInNameOrder)
{
    const Patient patient = addPatient();
    // One code under three names, stored out of their order; a line without a code is known by its name.
    station.add(prescription(patient, today, "ŽALUDEČNÍ KAPKY", 10, 5, 1).set(RECEPTY::doplnek, "GTT"));
    station.add(prescription(patient, today, "Caj", 20, 10, 2).set(RECEPTY::doplnek, "SPC"));
    station.add(prescription(patient, today, "CAJ", 30, 0, 1).set(RECEPTY::doplnek, "SPC"));
    station.add(prescription(patient, today, "MAST", 7, 0, 1).set(RECEPTY::kod, ""));

    const auto totalsOf = [&](const DrugListing& listing) {
        QStringList rows;
        for (const auto& total : listing.totals.rows())
            rows << QStringList{total[CRECSOUC::kod],
                                total[CRECSOUC::rad1],
                                total[CRECSOUC::doplnek],
                                total[CRECSOUC::radku].toString(0),
                                total[CRECSOUC::baleni].toString(0),
                                total[CRECSOUC::cena].toString(1),
                                total[CRECSOUC::max].toString(1)}
                        .join('|');
        return rows;
    };
    // "Caj" and "CAJ" differ only in case, so the earlier stored of them names the drug.
    const QStringList expected{"0012345|Caj|SPC|3|4|80.0|25.0", "|MAST||1|1|7.0|0.0"};
    const DrugListing listing = drugListing(db, today, today, true, 1, "");
    EXPECT_FALSE(listing.isEmpty);
    EXPECT_EQ(totalsOf(listing), expected);
    EXPECT_EQ(totalsOf(drugListing(drugLines(db, today, today), true, today, today, 1, "")), expected);
    EXPECT_TRUE(drugListing(db, today.addDays(1), today.addDays(1), true, 1, "").isEmpty);
}

TEST_F(Prescriptions, TheListingDialogRefusesAReversedPeriodAndTellsOfNothingFound)
{
    ui.start([] { menuActions().run("recvypis"); });
    ui.enter("txtOd", "01.05.2025");
    ui.enter("txtDo", "01.04.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané období!");
    ui.picture("recvypis");
    ui.enter("txtOd", "01.01.2025");
    ui.press("OK");
    ui.answer("V zadaném období nebyly vystaveny žádné recepty.");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(Prescriptions, TheListingAsksForTheInsurerItLimitsToAndLeavesItsValuesForTheReport)
{
    ui.start([] { menuActions().run("recvypis"); });
    ui.enter("txtOd", "01.01.2025");
    ui.enter("txtDo", "31.01.2025");
    ui.choose("Zibopg2", "jen pacienty pojišťovny");
    auto& insurers = dynamic_cast<QComboBox&>(ui.widget("txtPojistov"));
    ui.start([&] { insurers.setFocus(Qt::TabFocusReason); });
    // An empty list opens by itself, and cannot be left empty.
    EXPECT_TRUE(insurers.view()->isVisible());
    ui.key(Qt::Key_Escape);
    ui.key(Qt::Key_Tab);
    ui.answer("Kód pojišťovny musí být vyplněn!");
    // The focus is back, and the list open again.
    EXPECT_TRUE(insurers.view()->isVisible());
    ui.key(Qt::Key_Escape);
    ui.choose("txtPojistov", "111");
    ui.press("OK");
    ui.answer("V zadaném období nebyly vystaveny žádné recepty.");
    EXPECT_EQ(oApp.oPub.find("dOd"), Value(QDate(2025, 1, 1)));
    EXPECT_EQ(oApp.oPub.find("dDo"), Value(QDate(2025, 1, 31)));
    EXPECT_EQ(oApp.oPub.find("lSoucet"), Value(true));
    EXPECT_EQ(oApp.oPub.find("nTyp"), Value(2));
    EXPECT_EQ(oApp.oPub.find("cPojistov"), Value(QString("111")));
}

TEST_F(Prescriptions, ARecipePrintsFromItsCardAndTheRegisterWholeFromItsOtherPages)
{
    for (const char* name : {"MAST A", "ROZTOK"})
        station.add(RecordOf<MAGISTR>().set(MAGISTR::nazev, name).set(MAGISTR::s11, "Rp."));
    QString printed;
    forms().add("dlgtisk", [&printed](const std::any& request) -> std::unique_ptr<QWidget> {
        printed = reportText(std::any_cast<PrintRequest>(request));
        return nullptr;
    });
    open("Magistr");
    auto& register_ = dynamic_cast<frmMagistr&>(ui.window());
    // Narrowed to one recipe, the register still prints whole.
    ui.start([&] { register_.setUserFilter(MAGISTR::nazev == "MAST A"); });
    const auto printFrom = [&](const QString& page) {
        ui.page(page);
        printed.clear();
        ui.start([&] { register_.tisk(); });
        return printed;
    };
    EXPECT_THAT(printFrom("Seznam"), AllOf(HasText("MAST A"), HasText("ROZTOK")));
    EXPECT_THAT(printFrom("Léčebné konopí"), AllOf(HasText("MAST A"), HasText("ROZTOK")));
    EXPECT_THAT(printFrom("Karta"), AllOf(HasText("MAST A"), Not(HasText("ROZTOK"))));
    EXPECT_TRUE(ui.has("cmdCesta") && ui.has("cmdForma"));
}

TEST_F(Prescriptions, WithoutAHostEveryActionFailsInCzechAndSendsNothing)
{
    sukl client;
    client.lc_auth_heslo = "tajne";
    EXPECT_FALSE(client.Akce("AppPingZEP"));
    EXPECT_THAT(client.errorText(), HasText("není v této instalaci nastavena"));
}

TEST_F(Prescriptions, ShowsWhereADrugIsInStockNearThePractice)
{
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/DEJSKLADOVEZAZNAMY", R"({"c_lekarny": [
        {"KODSUKL": "0012345", "NAZEV": "Lékárna U Lva", "ADRESA": "Hlavní 1, Praha", "POCBALENI": 4,
         "VZDALENOST": "1.25", "DATCASZASOB": "2025-04-05T08:00:00", "GPS": "50.08,14.42"}]})");
    uconfig.cZibFakPsc.set("110 00");
    fconfig.cZibGps.set("50.0755,14.4378");
    ui.start([] { showStocks("0012345"); });
    EXPECT_EQ(ui.text("txtKodSukl") + "|" + ui.text("txtPsc") + "|" + ui.text("txtGps"),
              "0012345|110 00|50.0755,14.4378");
    EXPECT_EQ(ui.items("grdSklad"), QStringList({"0012345"}));
    EXPECT_FALSE(ui.has("Storno"));
    ui.picture("dlg_dejsklad");
    ui.press("OK");
    EXPECT_THAT(server.requests().at(0).body.toStdString(), testing::HasSubstr("\"psc\":\"110 00\""));
}

TEST_F(Prescriptions, TheAccountTravelsOnlyInTheRequestsAuthentication)
{
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/PripravitVydejePredepisujiciho", R"({"id_podani": "P1", "id_zpravy": "Z1"})");
    sukl client;
    client.lc_auth_ucet_lekare = "lekar";
    client.lc_auth_heslo = "tajne heslo";
    client.oDocument.dDatumVystaveni = QDate(2025, 4, 5);
    ASSERT_TRUE(client.Akce("PripravitVydejePredepisujiciho")) << client.errorText();
    EXPECT_EQ(confirmationOf(client), "Podání P1 potvrzeno zprávou Z1.");
    const auto request = server.requests().at(0);
    EXPECT_FALSE(request.body.contains("tajne") || request.target.contains("tajne"));
    EXPECT_EQ(request.headers["authorization"], "Basic " + QByteArray("lekar:tajne heslo").toBase64());
    EXPECT_TRUE(client.keptIn().isEmpty());

    server.answer("/PrevzitVydejePredepisujiciho", R"({"chyba": "Dávka neexistuje."})", 400);
    EXPECT_FALSE(client.Akce("PrevzitVydejePredepisujiciho"));
    EXPECT_EQ(client.errorText(), "Dávka neexistuje.");
}

TEST_F(Prescriptions, ADownloadedBatchJoinsItsPartsIntoOneRowPerPrescription)
{
    station.add(RecordOf<SUKL_DLP>().set(SUKL_DLP::kod, "0000004").set(SUKL_DLP::naz, "ČTVRTÝ LÉK"));
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/StahnoutVydejePredepisujiciho", R"({
        "cur_PREDPIS": [{"IDDOKLADUN": "A1", "STAV": 5, "JMENO_PRIJ": "Novák"},
                        {"IDDOKLADUN": "B2", "STAV": 9}],
        "cur_PREDPIS_LP": [{"IDDOKLADUN": "A1", "IDLP": "L1", "HVLPREG_KO": "0000001", "IPLP_NAZEV": "PRVNÍ ", "UHRADA": 1},
                           {"IDDOKLADUN": "A1", "IDLP": "L2", "HVLPREG_KO": "0000002", "HVNE_NAZEV": "DRUHÝ", "UHRADA": 0},
                           {"IDDOKLADUN": "B2", "IDLP": "L3", "HVLPREG_KO": "0000003", "INN_NAZEV": "TŘETÍ", "UHRADA": 1},
                           {"IDDOKLADUN": "X9", "IDLP": "L9"}],
        "cur_VYDEJ": [{"IDDOERPNEW": "A1", "DATUMVYDEJ": "2025-04-01", "VYD_NAZEV": "Lékárna U Lva"},
                      {"IDDOERPNEW": "A1", "DATUMVYDEJ": "2025-04-03", "VYD_NAZEV": "Lékárna Na Rohu"}],
        "cur_VYDEJ_VLP": [{"IDLPERP": "L1", "IDLP": "V1", "HVLPREG_KO": "0000001", "IPLP_NAZEV": "PRVNÍ"},
                          {"IDLPERP": "L2", "IDLP": "V2", "HVLPREG_KO": "0000002", "HVNE_NAZEV": "DRUHÝ"},
                          {"IDLPERP": "L1", "IDLP": "V3", "HVLPREG_KO": "0000001"},
                          {"IDLPERP": "L2", "IDLP": "V4", "HVLPREG_KO": "0000004"},
                          {"IDLPERP": "ZZ", "IDLP": "V5"}],
        "cur_VYDEJ_VLP_IPLP_SLOZKA": [{"IDLP": "V1", "NAZEV": "SLOŽKA", "SUROVINA_K": "1000001"}]
    })");
    sukl client;
    ASSERT_TRUE(client.Akce("StahnoutVydejePredepisujiciho")) << client.errorText();
    QStringList told;
    const auto summary = summaryOf(client, db, [&](const QString& text) { told << text; });

    EXPECT_EQ(told,
              QStringList({"ID dokladu nebylo nalezeno v souboru předpisů. Údaje o předepsaných lécích nebudou "
                           "doplněny.",
                           "IDLP nebylo nalezeno v souboru předpisů. Údaje o vydaných lécích nebudou doplněny."}));
    ASSERT_EQ(summary.rows().count(), 2);
    const auto first = *summary.rows().first();
    EXPECT_EQ(first[CRECEPT::stavslovy], "PLNĚ VYDANÝ");
    EXPECT_EQ(first[CRECEPT::pre_naz1] + "|" + first[CRECEPT::pre_uhs1], "PRVNÍ|ZÁKLADNÍ");
    EXPECT_EQ(first[CRECEPT::pre_naz2] + "|" + first[CRECEPT::pre_uhs2], "DRUHÝ|PACIENT");
    EXPECT_EQ(first[CRECEPT::vyd_nazev], "Lékárna Na Rohu");
    EXPECT_EQ(first[CRECEPT::datumvydej], QDate(2025, 4, 3));
    EXPECT_EQ(first[CRECEPT::vyd_naz2], "DRUHÝ");
    EXPECT_EQ(first[CRECEPT::vyd_kod3], "0000001");
    EXPECT_EQ(first[CRECEPT::vyd_naz4], "ČTVRTÝ LÉK");
    EXPECT_EQ(first[CRECEPT::iplp_naz1], "SLOŽKA");
    const auto second = *summary.rows().at(1);
    EXPECT_EQ(second[CRECEPT::stavslovy], "");
    EXPECT_EQ(second[CRECEPT::pre_uhs2], "");
    EXPECT_THAT(reportText({"RecVydej", "", &summary}), AllOf(HasText("Lékárna Na Rohu"), HasText("ČTVRTÝ LÉK")));
}

TEST_F(Prescriptions, TheWorkplaceChangesInTheOpenAccountsOnly)
{
    const Patient patient = addPatient();
    const Account open = addAccount(patient);
    const Account closed = addAccount(addPatient("Bílá Eva", "85-53-12/1236"));
    ASSERT_OK(accounts.setClosed(closed[UCTY::hciv], true));
    const QString old = stored(open)[UCTY::hico];
    ASSERT_EQ(stored(closed)[UCTY::hico], old);

    EXPECT_EQ(changeWorkplace(db, old, "99999001").orThrow(), 1);
    EXPECT_EQ(stored(open)[UCTY::hico], "99999001");
    EXPECT_EQ(stored(closed)[UCTY::hico], old);

    uprava.iZibOrdin.set(50);
    ui.start([] { menuActions().run("zmenicp"); });
    ui.answer("Vaše přístupová práva nepovolují provádět opravy zápisů.");
}

} // namespace
} // namespace zepir
