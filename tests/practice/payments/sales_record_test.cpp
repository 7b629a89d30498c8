#include "framework/app/command_line.h"
#include "framework/app/status_bar.h"
#include "framework/config/user_key.h"
#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "framework/print/module.h"
#include "framework/sys/text.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/accounts/document_numbers.h"
#include "practice/core/app.h"
#include "practice/core/sales_allowance.h"
#include "practice/core/settings.h"
#include "practice/payments/eet.h"
#include "practice/payments/eet_certificates.h"
#include "practice/payments/module.h"
#include "practice/payments/payment_writer.h"
#include "practice/payments/sales_list.h"
#include "practice/payments/sales_record.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"
#include "support/surgery/surgery.h"
#include "tables/etrzby.h"
#include "tables/platby.h"
#include "tables/platbyr.h"
#include "tables/poklad.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QToolButton>

#include <nlohmann/json.hpp>

namespace zepir {
namespace {

/// A PKCS#12 file of a new key and a certificate that is valid for `days` more days.
QString makeCertificate(const QString& folder, int days, const QString& password = "tajne")
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 0x5EED + days);
    time_t now = QDateTime(Clock::today(), QTime(12, 0)).toSecsSinceEpoch();
    X509_time_adj_ex(X509_getm_notBefore(certificate), -30, 0, &now);
    X509_time_adj_ex(X509_getm_notAfter(certificate), days, 0, &now);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("CZ1212121218"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    const QByteArray secret = password.toUtf8();
    PKCS12* bundle = PKCS12_create(secret.constData(), "eet", key, certificate, nullptr, 0, 0, 0, 0, 0);
    unsigned char* bytes = nullptr;
    const int length = i2d_PKCS12(bundle, &bytes);
    const QString path = QDir(folder).filePath(QString("pokladna%1.p12").arg(days));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes), length);
    OPENSSL_free(bytes);
    PKCS12_free(bundle);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return path;
}

using json = nlohmann::json;

struct SalesRecord : Surgery {
    SalesRecord()
    {
        registerPayments();
        registerPrint();
        setInstallation("hosts/eet", service.host());
        setInstallation("hosts/eet-test", service.host());
        fconfig.lZibEetEvid.set(true);
        uconfig.lZibEetEvid.set(true);
        uconfig.lZibInternet.set(true);
        uconfig.cZibFakDic.set("CZ1212121218");
        uconfig.iZibEetProv.set(11);
        uconfig.cZibEetPokl.set("P1");
        fconfig.cZibDic.set("CZ1212121218");
        // The service refuses the sales numbered REF.
        service.answerWith("/trzba", [this](Peer& peer) {
            const json sent = json::parse(service.requests().back().body.toStdString());
            const QByteArray body = sent["porad_cis"] == "REF" ? R"({"chyba": {"kod": 4, "text": "Neplatný podpis"}})"
                                                               : QByteArray(R"({"fik": "FIK-)") +
                                                                     sent["porad_cis"].get<std::string>().c_str() +
                                                                     R"(", "dat_prij": "2025-04-05T10:00:05"})";
            peer.write("HTTP/1.1 200 -\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                       "\r\n\r\n" + body);
        });
    }

    int addSale(const QString& number, const std::vector<std::pair<QString, Value>>& values = {})
    {
        RecordOf<ETRZBY> sale;
        sale.set(ETRZBY::id, nove_id("ETRZBY"))
            .set(ETRZBY::porad_cis, number)
            .set(ETRZBY::dic_popl, "CZ1212121218")
            .set(ETRZBY::id_provoz, 11)
            .set(ETRZBY::id_pokl, "P1")
            .set(ETRZBY::uuid_zpr, "u-" + number)
            .set(ETRZBY::dat_trzby, DateTime(today, QTime(9, 0)))
            .set(ETRZBY::celk_trzba, 100);
        Record row = sale;
        for (const auto& [field, value] : values)
            row.set(field, value);
        return station.add(RecordOf<ETRZBY>(row))[ETRZBY::id];
    }

    RecordOf<ETRZBY> sale(int id) const { return db.find(ETRZBY::id, id).value(); }

    QStringList sentNumbers() const
    {
        QStringList numbers;
        for (const auto& request : service.requests())
            numbers << QString::fromStdString(json::parse(request.body.toStdString())["porad_cis"].get<std::string>());
        return numbers;
    }

    void addCertificate(int days = 365)
    {
        ASSERT_OK(addCashCertificate(makeCertificate(station.dataSource(), days), "tajne", "CZ1212121218", 11, "P1"));
    }

    void sendFromMenu()
    {
        ui.start([] { menuActions().run("eet_reg_trzeb"); });
        ui.press("Ano");
    }

    HttpServer service;
    const FakePrinters printers;
    Driver ui;
};

TEST_F(SalesRecord, WaitingSalesGetTheirCodeAndTheRestIsLeftAlone)
{
    addCertificate();
    const int waiting = addSale("A1");
    const int refused = addSale("REF");
    const int coded = addSale("C1", {{"fik", QString("OLD")}});
    const int checked = addSale("V1", {{"overeni", true}});
    const int test = addSale("T1", {{"piskoviste", true}});

    ui.start([] { menuActions().run("eet_reg_trzeb"); });
    EXPECT_THAT(ui.windowText(), HasText("Počet nezaregistrovaných tržeb: 2"));
    ui.press("Ano");
    EXPECT_EQ(sentNumbers(), QStringList({"A1", "REF"}));
    EXPECT_EQ(sale(waiting)[ETRZBY::fik], "FIK-A1");
    EXPECT_EQ(sale(waiting)[ETRZBY::dat_prij], DateTime(QDate(2025, 4, 5), QTime(10, 0, 5)));
    EXPECT_FALSE(sale(waiting)[ETRZBY::bkp].isEmpty());
    EXPECT_EQ(sale(refused)[ETRZBY::fik], "");
    EXPECT_EQ(sale(refused)[ETRZBY::kod_ch], 4);
    EXPECT_EQ(sale(coded)[ETRZBY::fik], "OLD");
    EXPECT_EQ(pendingSales(db), 1);

    // A beta tester's installation sends the test server's sales too.
    oApp.sys_pltf_betauser = true;
    sendFromMenu();
    oApp.sys_pltf_betauser = false;
    EXPECT_EQ(sentNumbers(), QStringList({"A1", "REF", "REF", "T1"}));
    EXPECT_EQ(sale(test)[ETRZBY::fik], "FIK-T1");
    EXPECT_EQ(sale(checked)[ETRZBY::fik], "");
}

TEST_F(SalesRecord, ASaleThatAnotherStationHoldsIsSentByThatStationOnly)
{
    addCertificate();
    const int held = addSale("H1");
    const int free = addSale("F1");
    Database other = station.otherStation();
    CursorOf<ETRZBY> theirs = other.cursor<ETRZBY>();
    ASSERT_TRUE(theirs.seek(ETRZBY::tags::id, KeyValues(held)));
    ASSERT_TRUE(theirs.lock());
    sendFromMenu();
    EXPECT_EQ(sentNumbers(), QStringList({"F1"}));
    EXPECT_EQ(sale(free)[ETRZBY::fik], "FIK-F1");

    // It has its code once the other station lets go, and so it is not sent again.
    theirs.set(ETRZBY::fik, "FIK-THEIRS");
    ASSERT_OK(other.transact([&] { theirs.save().orThrow(); }));
    theirs.unlockAll();
    EXPECT_EQ(pendingSales(db), 0);
    ui.start([] { menuActions().run("eet_test_reg_trzeb"); });
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(sentNumbers(), QStringList({"F1"}));
}

TEST_F(SalesRecord, NothingIsSentWithoutTheRecordTheInternetOrAHost)
{
    const int waiting = addSale("A1");
    uconfig.lZibEetEvid.set(false);
    ui.start([] { menuActions().run("eet_test_reg_trzeb"); });
    EXPECT_TRUE(ui.hasReturned());
    ui.start([] { menuActions().run("eet_reg_trzeb"); });
    ui.answer("Pozor, vždyť máte EET v konfiguraci vypnuto!");
    uconfig.lZibEetEvid.set(true);
    // The user's switch is not enough where the practice does not allow the record.
    fconfig.lZibEetEvid.set(false);
    ui.start([] { menuActions().run("eet_reg_trzeb"); });
    ui.answer("Pozor, vždyť máte EET v konfiguraci vypnuto!");
    ui.start([] { oApp.oSession->spustform("cfg_eet"); });
    EXPECT_FALSE(ui.isEnabled("chkEvid"));
    EXPECT_THAT(ui.windowText(), HasText("Evidence tržeb není pro tuto ordinaci povolena."));
    ui.press("Storno");
    fconfig.lZibEetEvid.set(true);
    uconfig.lZibInternet.set(false);
    ui.start([] { menuActions().run("eet_test_reg_trzeb"); });
    ui.answer("Pozor, nemáte v uživatelské konfiguraci povolený přístup na Internet!");
    uconfig.lZibInternet.set(true);

    // Without a certificate, and without a host, the sale waits and the client says why.
    auto client = makeEet();
    EXPECT_FALSE(client->resend(waiting));
    EXPECT_THAT(client->lc_ret_chyba, HasText("není zaveden pokladní certifikát"));
    addCertificate();
    setInstallation("hosts/eet", "");
    EXPECT_FALSE(client->resend(waiting));
    EXPECT_THAT(client->lc_ret_chyba, HasText("Tato služba není v této instalaci nastavena."));
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(pendingSales(db), 1);
}

TEST_F(SalesRecord, APracticeThatRecordedSalesBeforeItsOwnSwitchGoesOnRecordingThem)
{
    // A practice whose user recorded his sales before the practice had a switch of its own: it has stored none.
    uconfig.lZibEetEvid.save(true).orThrow();
    station.openAnew();
    ASSERT_FALSE(oApp.oFConfig.dejhodnotu(fconfig.lZibEetEvid));
    EXPECT_FALSE(recordsSales());
    carryOverSalesAllowance();
    station.openAnew();
    EXPECT_TRUE(fconfig.lZibEetEvid());
    EXPECT_TRUE(recordsSales());

    // Once the practice has set its switch off, the user's old one no longer turns it on.
    fconfig.lZibEetEvid.save(false).orThrow();
    station.openAnew();
    carryOverSalesAllowance();
    station.openAnew();
    EXPECT_FALSE(fconfig.lZibEetEvid());
    EXPECT_FALSE(recordsSales());
}

TEST_F(SalesRecord, APracticeWhoseUserRecordsNoSalesIsNotAllowedTheRecordByTheLogin)
{
    uconfig.lZibEetEvid.save(false).orThrow();
    station.openAnew();
    carryOverSalesAllowance();
    EXPECT_FALSE(oApp.oFConfig.dejhodnotu(fconfig.lZibEetEvid));
    EXPECT_FALSE(fconfig.lZibEetEvid());
}

TEST_F(SalesRecord, ThePaymentOfASheetRecordsItsSale)
{
    addCertificate();
    auto client = makeEet();
    client->lc_id_dic = "CZ1212121218";
    client->li_id_provoz = 11;
    client->lc_id_pokl = "P1";
    client->lc_zdroj_evid = "POK";
    ASSERT_TRUE(client->evidence("0000007", 301, 301, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, false));
    EXPECT_EQ(client->li_ret_chybovy_kod, 0);
    EXPECT_EQ(sale(client->li_id)[ETRZBY::fik], "FIK-0000007");
    EXPECT_EQ(sale(client->li_id)[ETRZBY::zdr_evid], "POK");
    EXPECT_EQ(sale(client->li_id)[ETRZBY::celk_trzba], 301);
    const auto sent = json::parse(service.requests().back().body.toStdString());
    EXPECT_EQ(sent["celk_trzba"], "301.00");
    EXPECT_TRUE(sent["prvni_zaslani"].get<bool>());

    client->ll_zjednoduseny_rezim_trzby = true;
    ASSERT_TRUE(client->evidence("0000008", 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, false));
    EXPECT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(sale(client->li_id)[ETRZBY::fik], "");
}

TEST_F(SalesRecord, TheRunsSwitchSendsToTheTestEnvironment)
{
    addCertificate();
    auto client = makeEet();
    client->lc_id_dic = "CZ1212121218";
    client->li_id_provoz = 11;
    client->lc_id_pokl = "P1";
    client->lc_zdroj_evid = "POK";
    // As the customisation dialog sets it, for this run only.
    oApp.oMojeAplikace->llEetPlayground = true;
    const bool sent = client->evidence("0000009", 80, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, false);
    oApp.oMojeAplikace->llEetPlayground = false;
    ASSERT_TRUE(sent);
    EXPECT_EQ(sale(client->li_id)[ETRZBY::piskoviste], true);
    EXPECT_EQ(sale(client->li_id)[ETRZBY::test], true);
}

TEST_F(SalesRecord, TheReceiptCarriesItsSale)
{
    addCertificate();
    const int sheet = nove_id("PLATBY");
    station.add(RecordOf<PLATBY>()
                    .set(PLATBY::id, sheet)
                    .set(PLATBY::cislo, dejcislo(db).value())
                    .set(PLATBY::hrod, "80-01-01/1238")
                    .set(PLATBY::jmeno, "Novák Jan")
                    .set(PLATBY::zp_platby, "H")
                    .set(PLATBY::cena1, Decimal(300)));
    station.add(RecordOf<PLATBYR>()
                    .set(PLATBYR::id, nove_id("PLATBYR"))
                    .set(PLATBYR::id_hlava, sheet)
                    .set(PLATBYR::vkod, "10920")
                    .set(PLATBYR::vpopis, "Výplň bílá")
                    .set(PLATBYR::vpoc, 1)
                    .set(PLATBYR::vcena, 300));
    for (const bool simple : {false, true}) {
        uconfig.lZibEetSimple.set(simple);
        const auto paid =
            paySheet(db, {.sheetId = sheet, .nTypPoklad = 2, .nTypHotKar = 1, .nZalohaKc = 100, .lEetEvid = true});
        ASSERT_TRUE(paid);
        recordSale(db, paid->receiptId);
        for (const char* report : {"Pok_dok", "Pok_dop"}) {
            const QString printed = reportText({.report = report,
                                                .condition = POKLAD::id == paid->receiptId,
                                                .values = {{"cCastkaSlovy", QString("Sto Kč")}}});
            EXPECT_THAT(printed, HasText("DIČ CZ1212121218, provozovna 11")) << report;
            // What was paid for, besides the sheet's number.
            EXPECT_THAT(printed, HasText("10920")) << report;
            EXPECT_THAT(printed, HasText("Výplň bílá")) << report;
            EXPECT_THAT(printed, HasText(simple ? "zjednodušený režim" : "běžný režim")) << report;
            EXPECT_THAT(printed, HasText("BKP:")) << report;
            if (simple)
                EXPECT_THAT(printed, testing::AllOf(HasText("PKP:"), testing::Not(HasText("FIK:")))) << report;
            else
                EXPECT_THAT(printed, HasText("FIK: FIK-")) << report;
        }
    }
}

TEST_F(SalesRecord, APaymentThatCannotBeSignedSaysSoHereAndItsReceiptThatTheSaleWaits)
{
    const auto pay = [&] {
        const int sheet = nove_id("PLATBY");
        station.add(RecordOf<PLATBY>()
                        .set(PLATBY::id, sheet)
                        .set(PLATBY::cislo, dejcislo(db).value())
                        .set(PLATBY::hrod, "80-01-01/1238")
                        .set(PLATBY::jmeno, "Novák Jan")
                        .set(PLATBY::datum1, today)
                        .set(PLATBY::zp_platby, "H")
                        .set(PLATBY::lekar, uconfig.cZibLekar())
                        .set(PLATBY::cena1, Decimal(300)));
        ui.start([] { oApp.oSession->spustform("platby"); });
        dynamic_cast<frmapp&>(ui.window()).mainTable().seek(PLATBY::tags::id, KeyValues(sheet));
        ui.page("Karta");
        ui.press("cmdZaplatit");
        EXPECT_TRUE(ui.isChecked("chkEet"));
        ui.press("OK");
    };
    pay();
    ui.answer("Tržbu se nepodařilo zaevidovat: Pro DIČ CZ1212121218, provozovnu 11 a pokladní zařízení P1 není "
              "zaveden pokladní certifikát.\nTržba zůstává uložena a čeká na odeslání.");
    ui.key(Qt::Key_Escape); // the receipt's print
    const auto receipt = db.rows<POKLAD>().last().value();
    EXPECT_EQ(sale(receipt[POKLAD::id_eet])[ETRZBY::bkp], "");
    EXPECT_TRUE(service.requests().empty());
    for (const char* report : {"Pok_dok", "Pok_dop"}) {
        const QString printed = reportText({.report = report,
                                            .condition = POKLAD::id == receipt[POKLAD::id],
                                            .values = {{"cCastkaSlovy", QString("Třista Kč")}}});
        EXPECT_THAT(printed, HasText("Tržba dosud nebyla zaevidována: čeká na odeslání")) << report;
        EXPECT_THAT(printed, testing::Not(HasText("BKP:"))) << report;
    }
    ui.closeWindow();

    uconfig.cZibFakDic.set("");
    pay();
    ui.answer("Tržbu se nepodařilo zaevidovat: V nastavení evidence tržeb chybí DIČ poplatníka, tržbu nelze podepsat.");
    ui.key(Qt::Key_Escape);
    // A sale kept without the payer's number prints without it.
    db.matching(ETRZBY::id, receipt[POKLAD::id_eet]).set(ETRZBY::dic_popl, QString());
    for (const auto& [report, line] :
         {std::pair("Pok_dok", "Evidence tržeb: provozovna 11, pokladní"), {"Pok_dop", "Provozovna 11, pokladna"}}) {
        const QString printed = reportText({.report = report,
                                            .condition = POKLAD::id == receipt[POKLAD::id],
                                            .values = {{"cCastkaSlovy", QString("Třista Kč")}}});
        EXPECT_THAT(printed, HasText(line)) << report;
    }
}

TEST_F(SalesRecord, SwitchingTheRecordOnWithoutADicSaysSo)
{
    uconfig.cZibFakDic.set("");
    uconfig.lZibEetEvid.set(false);
    ui.start([] { oApp.oSession->spustform("cfg_eet"); });
    ui.check("chkEvid");
    ui.press("OK");
    ui.answer("Pro evidenci tržeb chybí DIČ lékaře");
    EXPECT_TRUE(uconfig.lZibEetEvid());
}

TEST_F(SalesRecord, AltOInTheSettingsStoresWhatWasTypedAndTypesNothing)
{
    uconfig.lZibEetEvid.set(true);
    uconfig.cZibFakDic.set("CZ8001011238");
    uconfig.cZibEetPokl.set("");
    ui.start([] { oApp.oSession->spustform("cfg_eet"); });
    ui.type("txtPokl", "P1");
    ui.key(Qt::Key_O, Qt::AltModifier);
    // The button is clicked after its short animation.
    ui.waitUntil([&] { return ui.title() != "Nastavení EET"; });
    EXPECT_EQ(uconfig.cZibEetPokl().trimmed(), "P1");
}

TEST_F(SalesRecord, TheSalesFormSendsAndStaysOnItsRow)
{
    addCertificate();
    addSale("A1");
    const int second = addSale("A2", {{"dat_trzby", DateTime(today, QTime(11, 0))}});
    addSale("A3", {{"dat_trzby", DateTime(today, QTime(12, 0))}});
    ui.start([] { menuActions().run("eeet"); });
    auto& form = dynamic_cast<frmEeet&>(ui.window());
    ui.choose("zibgrd1", "A2");
    ASSERT_EQ(form.mainTable().get<int>("id"), second);
    ui.press("cmdOdeslat");
    ui.press("Ano");
    EXPECT_EQ(sentNumbers().size(), 3);
    EXPECT_EQ(form.mainTable().get<int>("id"), second);
    EXPECT_EQ(form.mainTable().get<QString>("fik"), "FIK-A2");
}

TEST_F(SalesRecord, ThePanelCountsTheWaitingSales)
{
    QStatusBar bar;
    oApp.oStatusBar = std::make_shared<MainStatusBar>(bar, CommandLine{});
    auto* panel = bar.findChild<QToolButton*>("statusSales");
    ASSERT_TRUE(panel);
    for (const auto& [count, caption] : {std::pair{1, "EET 1 tržba"},
                                         {5, "EET 5 tržeb"},
                                         {22, "EET 22 tržby"},
                                         {0, "EET OK"},
                                         {112, "EET 112 tržby"},
                                         {111, "EET 111 tržba"}}) {
        oApp.oStatusBar->showSales(count);
        EXPECT_EQ(panel->text(), caption);
    }
    oApp.oStatusBar->showSales(5);
    EXPECT_EQ(panel->toolTip(), "Na Finanční správě zbývá zaregistrovat 5 tržeb.");
    oApp.oStatusBar->showSales(0);
    EXPECT_EQ(panel->toolTip(), "Na Finanční správě byly zaregistrovány všechny tržby.");
    addSale("A1");
    oApp.oMojeAplikace->statusbar_customize(zib2000::Phase::Load);
    EXPECT_EQ(panel->text(), "EET 1 tržba");
    EXPECT_EQ(oApp.oStatusBar->shownSales(), 1);
    // A click on the warning sends, one on "EET OK" tells; a right click always sends.
    ui.start([] { oApp.oMojeAplikace->StatusBarClick(StatusPanel::Sales); });
    EXPECT_EQ(ui.title(), "Registrace tržeb");
    ui.press("Ne");
    oApp.oStatusBar->showSales(0);
    ui.start([] { oApp.oMojeAplikace->StatusBarClick(StatusPanel::Sales); });
    EXPECT_EQ(ui.title(), "Elektronická evidence tržeb");
    ui.press("OK");
    ui.start([] { oApp.oMojeAplikace->StatusBarRightClick(StatusPanel::Sales); });
    EXPECT_EQ(ui.title(), "Registrace tržeb");
    ui.press("Ne");
    oApp.oMojeAplikace->statusbar_customize(zib2000::Phase::Unload);
    EXPECT_FALSE(panel->isVisibleTo(&bar));
    oApp.oStatusBar.reset();
}

TEST_F(SalesRecord, ACertificateIsReportedFromFourteenDaysBeforeItExpiresOnceADay)
{
    addCertificate(15);
    ui.start([] { menuActions().run("eet_test_cert"); });
    EXPECT_TRUE(ui.hasReturned());
    ASSERT_OK(removeCashCertificate(1));
    addCertificate(14);
    const QString serial = listCashCertificates()->back().serial;
    ui.start([] { menuActions().run("eet_test_cert"); });
    EXPECT_THAT(ui.windowText(), HasText("Seznam expirujících pokladních certifikátů"));
    EXPECT_THAT(ui.windowText(), HasText("Blíží se expirace certifikátu " + serial));
    ui.key(Qt::Key_Escape);
    ui.start([] { menuActions().run("eet_test_cert"); });
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(fconfig.dZibCertWarning(), today);

    // The certificates are the practice's: its switch decides, not the user's.
    fconfig.dZibCertWarning.set(QDate());
    fconfig.lZibEetEvid.set(false);
    ui.start([] { menuActions().run("eet_test_cert"); });
    EXPECT_TRUE(ui.hasReturned());
    fconfig.lZibEetEvid.set(true);
    uconfig.lZibEetEvid.set(false);
    ui.start([] { menuActions().run("eet_test_cert"); });
    EXPECT_THAT(ui.windowText(), HasText("Blíží se expirace certifikátu " + serial));
    ui.key(Qt::Key_Escape);
}

TEST_F(SalesRecord, TheCashRegisterCertificatesAreChangedOnlyWithTheSettingsRight)
{
    addCertificate();
    const QString file = makeCertificate(station.dataSource(), 365);
    uprava.lZibNastaveni.set(false);
    ui.start([] { menuActions().run("certsadm"); });
    EXPECT_EQ(ui.title(), "Pokladní certifikáty");
    EXPECT_EQ(zibgrd::of(&ui.widget("lstCerts"))->cursor().count(), 1);
    EXPECT_FALSE(ui.isEnabled("cmdPridat"));
    EXPECT_FALSE(ui.isEnabled("cmdOdebrat"));
    ui.closeWindow();
    EXPECT_EQ(listCashCertificates()->size(), 1);

    uprava.lZibNastaveni.set(true);
    ui.start([] { menuActions().run("certsadm"); });
    ui.press("cmdOdebrat");
    ui.answer("Opravdu si přejete odstranit certifikát", "Ano");
    EXPECT_TRUE(listCashCertificates()->empty());
    ui.type("txtHeslo", "tajne");
    ui.press("cmdPridat");
    ui.choosePath(file);
    EXPECT_EQ(listCashCertificates()->size(), 1);

    // Under protection, not by one whose login password is weak.
    aplconfig.lZibGdpr.set(true);
    openUserKey(*oApp.oZumpa, oApp.cUzivatel, "abc");
    ui.type("txtHeslo", "tajne");
    ui.press("cmdPridat");
    ui.choosePath(file);
    ui.answer("Dokud je zapnuta ochrana osobních údajů, smí hesla a certifikáty ukládat jen uživatel se silným "
              "přihlašovacím heslem");
    EXPECT_EQ(listCashCertificates()->size(), 1);
    openUserKey(*oApp.oZumpa, oApp.cUzivatel, "Tajne-heslo-1");
    ui.closeWindow();
}

TEST_F(SalesRecord, TheListOfRecordedSalesTakesTheChosenRowsOnly)
{
    addSale("A1",
            {{"id_pokl", QString("A'1\" or x")}, {"fik", QString("F1")}, {"dat_prij", DateTime(today, QTime(9, 1))}});
    addSale("B1", {{"id_pokl", QString("A'1")}});
    addSale("C1", {{"id_pokl", QString("A'1\" or x")}, {"overeni", true}});
    addSale("D1", {{"id_pokl", QString("A'1\" or x")}, {"dat_trzby", DateTime(QDate(2024, 12, 31), QTime(23, 59))}});

    firconfig.nZibMutace.set(3);
    ui.start([] { menuActions().run("eeet1"); });
    auto& dialog = dynamic_cast<dlg_eeet1&>(ui.window());
    EXPECT_EQ(dialog.ldOd, QDate(2025, 1, 1));
    ui.choose("opgOdpoved", "doklady potvrzené (vyplněné datum přijetí)");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.title(), "Soupis zaevidovaných dokladů v EET");
    ui.choose("opgPokladna", "pouze vybraná pokladní zařízení");
    ui.enter("txtPokladna", "A'1\" or x");
    ui.choose("opgDic", "pouze moje DIČ");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(dialog.lnTyp3, 2);
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Seit 01/01/2025 bis 05/04/2025");
    const QString printed = ui.windowText();
    ui.key(Qt::Key_Escape);
    firconfig.nZibMutace.set(1);

    dlg_eeet1 choices;
    choices.ldOd = QDate(2025, 1, 1);
    choices.ldDo = today;
    choices.lnTyp1 = 2;
    choices.lcPokladna = "A'1\" or x";
    const QString listed = reportText({.report = "Eeet1", .condition = salesCondition(choices, "CZ1212121218")});
    EXPECT_THAT(listed, HasText("A1"));
    for (const char* number : {"B1", "C1", "D1"})
        EXPECT_THAT(listed, testing::Not(HasText(number)));
    choices.llTestovaci = true;
    EXPECT_THAT(reportText({.report = "Eeet1", .condition = salesCondition(choices, "CZ1212121218")}), HasText("C1"));
    choices.lnTyp2 = 2;
    EXPECT_THAT(reportText({.report = "Eeet1", .condition = salesCondition(choices, "CZ1212121218")}),
                testing::Not(HasText("A1")));
}

TEST_F(SalesRecord, JanuaryInGermanIsWrittenWithSlashes)
{
    firconfig.nZibMutace.set(3);
    dlg_eeet1 dialog;
    dialog.ldOd = QDate(2025, 1, 1);
    dialog.ldDo = QDate(2025, 1, 31);
    ui.start([&] { dialog.run(); });
    ui.press("OK");
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Seit 01/01/2025 bis 31/01/2025");
    firconfig.nZibMutace.set(1);
}

} // namespace
} // namespace zepir
