#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/context/uniq.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/services/pole_display.h"
#include "sibling/services/vat_register.h"
#include "support/server/http_server.h"
#include "support/sibling/seeded_host.h"
#include "tables/cisico.h"
#include "tables/cisicobu.h"

namespace zepir::sibling {
namespace {

constexpr char kSpace[] = "urn:test:registr-platcu";
constexpr char kPath[] = "/dpr/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP";

QByteArray answerOf(const QByteArray& status, const QByteArray& payers)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body><r:StatusNespolehlivyPlatceResponse xmlns:r=")" +
           QByteArray(kSpace) + "\">" + status + payers +
           "</r:StatusNespolehlivyPlatceResponse></soapenv:Body></soapenv:Envelope>";
}

QByteArray ok(const char* date = "2025-06-02")
{
    return QByteArray(R"(<r:status odpovedGenerovana=")") + date + R"(" statusCode="0" statusText="OK"/>)";
}

class VatRegister : public SeededHost {
protected:
    VatRegister()
    {
        setInstallation("hosts/vatPayerService", server.host());
        setInstallation("hosts/vatPayerServiceNamespace", kSpace);
        uziconfig.lZibInternet.set(true);
        fconfig.lZibTestDPHU.set(false);
        fconfig.nZibDPHExpire.set(1);
    }

    int addPartner(const QString& dic)
    {
        const int id = nove_id("CISICO");
        oApp.database->append(RecordOf<CISICO>().set(CISICO::id, id).set(CISICO::dic, dic).set(CISICO::nazev, dic));
        return id;
    }
    int addAccount(int partner, const QString& ucet, const QString& iban, bool published)
    {
        const int id = nove_id("CISICOBU");
        oApp.database->append(RecordOf<CISICOBU>()
                                  .set(CISICOBU::id, id)
                                  .set(CISICOBU::id_hlava, partner)
                                  .set(CISICOBU::ucet, ucet)
                                  .set(CISICOBU::iban, iban)
                                  .set(CISICOBU::zverejnen, published));
        return id;
    }
    RecordOf<CISICO> partner(int id) const { return *oApp.database->find(CISICO::id, id); }
    RecordOf<CISICOBU> account(int id) const { return *oApp.database->find(CISICOBU::id, id); }
    void ask(const QStringList& ids)
    {
        ui.start([ids] { ws_dph(*oApp.database, ids); });
    }

    HttpServer server;
};

TEST_F(VatRegister, AQuarterThousandGoInThreeRequestsAndTheAnswersAreStored)
{
    QStringList ids;
    QByteArray payers;
    for (int i = 0; i < 250; ++i) {
        const QString dic = QString("CZ%1").arg(10000000 + i);
        addPartner(dic);
        ids << dic;
        const char* code = i == 0 ? "ANO" : i == 1 ? "NENALEZEN" : "NE";
        payers += QString(R"(<r:statusPlatceDPH dic="%1" nespolehlivyPlatce="%2" cisloFu="45%3"/>)")
                      .arg(dic.mid(2), code)
                      .arg(i % 10)
                      .toUtf8();
    }
    server.answer(kPath, answerOf(ok(), payers));
    ask(ids);
    const std::vector<HttpServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    const int sizes[] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[size_t(i)].body.count("<roz:dic>"), sizes[i]);
        EXPECT_EQ(requests[size_t(i)].headers["soapaction"], QByteArray(kSpace) + "getStatusNespolehlivyPlatce");
    }
    EXPECT_TRUE(requests[2].body.contains("<roz:dic>10000249</roz:dic>"));
    EXPECT_FALSE(requests[2].body.contains("<roz:dic>10000199</roz:dic>"));
    EXPECT_FALSE(requests[0].body.startsWith("<?xml"));

    const auto stored = [](const QString& dic) { return *oApp.database->find(CISICO::dic, dic); };
    EXPECT_EQ(stored("CZ10000000")[CISICO::reliable], 2);
    EXPECT_TRUE(stored("CZ10000000")[CISICO::platcedph]);
    EXPECT_EQ(stored("CZ10000001")[CISICO::reliable], 9);
    EXPECT_FALSE(stored("CZ10000001")[CISICO::platcedph]);
    EXPECT_EQ(stored("CZ10000249")[CISICO::reliable], 1);
    EXPECT_EQ(stored("CZ10000249")[CISICO::fu], "459");
    EXPECT_EQ(stored("CZ10000249")[CISICO::dat_test].date(), QDate(2025, 6, 2));
    EXPECT_EQ(stored("CZ10000249")[CISICO::tester], oApp.cUzivatel);

    // Answered today: not asked again today, and again tomorrow.
    server.answer(kPath, answerOf(ok(Clock::today().toString("yyyy-MM-dd").toLatin1().constData()), payers));
    ask({"CZ10000005"});
    ask({"CZ10000005"});
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(VatRegister, NothingGoesOutOfflineAndAFaultIsShown)
{
    addPartner("CZ27074359");
    server.answer(kPath, answerOf(ok(), ""));
    uziconfig.lZibInternet.set(false);
    ask({"CZ27074359"});
    EXPECT_TRUE(server.requests().empty());
    fconfig.lZibTestDPH.set(false);
    uziconfig.lZibInternet.set(true);
    ask({"CZ27074359"});
    EXPECT_TRUE(server.requests().empty());
    fconfig.lZibTestDPH.set(true);
    setInstallation("hosts/vatPayerService", "");
    ask({"CZ27074359"});
    EXPECT_TRUE(server.requests().empty());
    setInstallation("hosts/vatPayerService", server.host());

    server.answer(kPath, answerOf(R"(<r:status statusCode="2" statusText="Chybný požadavek"/>)", ""));
    ask({"CZ27074359"});
    ui.answer("Webová služba MFČR odeslala tuto chybovou zprávu :\n\"Chybný požadavek\"");
    ui.answer("Webová služba MFČR neposkytla žádané informace!");
    server.answer(kPath, "<nic");
    ask({"CZ27074359"});
    ui.answer("Nesrozumitelná odpověď od webové služby (ARES)");
    ui.answer("Webová služba MFČR neposkytla žádané informace!");
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(partner(oApp.database->find(CISICO::dic, "CZ27074359")->get<int>("id"))[CISICO::dat_test], DateTime());

    std::vector<PayerQuery> tooMany(101);
    ui.start([&] { dej_stav_platce_dph(tooMany); });
    ui.answer("Příliš mnoho požadavků! (max. počet DIČ je 100)");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(VatRegister, PublishedAccountsAreMatchedAddedAndUnpublished)
{
    fconfig.lZibTestDPHU.set(true);
    const int firm = addPartner("CZ27074300");
    const int byNumber = addAccount(firm, "19-2000145399/0800 ", "", false);
    const int byIban = addAccount(firm, "", "SK31 1200 0000 1987 4263 7541", false);
    const int gone = addAccount(firm, "123/0100", "", true);
    const int lonely = addPartner("CZ45274600");
    const int untouched = addAccount(lonely, "777/0300", "", true);
    const int single = addPartner("CZ25596641");
    const int onlyOne = addAccount(single, "888/0300", "", false);
    server.answer(kPath, answerOf(ok(), R"(
        <r:statusPlatceDPH dic="27074300" nespolehlivyPlatce="NE">
          <r:zverejneneUcty>
            <r:ucet datumZverejneni="2020-01-01"><r:standardniUcet predcisli="19" cislo="2000145399" kodBanky="0800"/></r:ucet>
            <r:ucet datumZverejneni="2021-02-03"><r:nestandardniUcet cislo="SK3112000000198742637541"/></r:ucet>
            <r:ucet datumZverejneni="2022-03-04" datumZverejneniUkonceni="2024-05-06"><r:standardniUcet cislo="555" kodBanky="2010"/></r:ucet>
          </r:zverejneneUcty>
        </r:statusPlatceDPH>
        <r:statusPlatceDPH dic="45274600" nespolehlivyPlatce="NE"/>
        <r:statusPlatceDPH dic="25596641" nespolehlivyPlatce="NE">
          <r:zverejneneUcty>
            <r:ucet datumZverejneni="2019-09-09"><r:standardniUcet cislo="888" kodBanky="0300"/></r:ucet>
          </r:zverejneneUcty>
        </r:statusPlatceDPH>)"));
    ask({"CZ27074300", "CZ45274600", "CZ25596641"});
    EXPECT_EQ(account(byNumber)[CISICOBU::ucet], "19-2000145399/0800");
    EXPECT_EQ(account(byNumber)[CISICOBU::iban], "CZ6508000000192000145399");
    EXPECT_TRUE(account(byNumber)[CISICOBU::zverejnen]);
    EXPECT_EQ(account(byNumber)[CISICOBU::datzareg], QDate(2020, 1, 1));
    EXPECT_TRUE(account(byIban)[CISICOBU::zverejnen]);
    EXPECT_EQ(account(byIban)[CISICOBU::datzareg], QDate(2021, 2, 3));
    EXPECT_FALSE(account(gone)[CISICOBU::zverejnen]);
    EXPECT_EQ(account(gone)[CISICOBU::datodreg], QDate(2025, 6, 2));
    const auto added = oApp.database->rows<CISICOBU>().matching(CISICOBU::ucet, "555/2010").first();
    ASSERT_TRUE(added);
    EXPECT_EQ((*added)[CISICOBU::id_hlava], firm);
    EXPECT_EQ((*added)[CISICOBU::datodreg], QDate(2024, 5, 6));
    EXPECT_EQ(oApp.database->rows<CISICOBU>().matching(CISICOBU::id_hlava, firm).count(), 4);
    // A partner answered without accounts keeps its account and its marks.
    EXPECT_TRUE(account(untouched)[CISICOBU::zverejnen]);
    EXPECT_FALSE(account(untouched)[CISICOBU::datodreg].isValid());
    EXPECT_FALSE(account(untouched)[CISICOBU::hlavni]);
    // A partner left with one account has it as its main one.
    EXPECT_TRUE(account(onlyOne)[CISICOBU::zverejnen]);
    EXPECT_TRUE(account(onlyOne)[CISICOBU::hlavni]);
    EXPECT_FALSE(account(byNumber)[CISICOBU::hlavni]);
}

TEST_F(VatRegister, ADisplayWithoutAPortSaysSoAndStaysSilent)
{
    setInstallation("serial/ports", "");
    zibdisplay display;
    bool selected = true;
    ui.start([&] { selected = display.display_select("", 1); });
    ui.answer("Vyskytl se problém s připojením displeje!");
    EXPECT_FALSE(selected);
    display.display_total(10, 0, "Kč");
    display.display_welcome("Dobrý den");
    EXPECT_FALSE(display.llinitialized);
}

TEST_F(VatRegister, AnAnswerThatCannotBeStoredIsToldAndLeavesThePartner)
{
    const int id = addPartner("CZ27074311");
    server.answer(kPath, answerOf(ok(), R"(<r:statusPlatceDPH dic="27074311" nespolehlivyPlatce="ANO">
        <r:zverejneneUcty><r:ucet><r:standardniUcet cislo="555" kodBanky="2010"/></r:ucet></r:zverejneneUcty>
        </r:statusPlatceDPH>)"));
    ASSERT_TRUE(oApp.database->dropTable("CISICOBU"));
    ask({"CZ27074311"});
    ui.answer("Odpověď registru plátců DPH se nepodařilo uložit.");
    ui.answer("Webová služba MFČR neposkytla žádané informace!");
    EXPECT_EQ(partner(id)[CISICO::reliable], 0);
    EXPECT_EQ(partner(id)[CISICO::dat_test], DateTime());
}

} // namespace
} // namespace zepir::sibling
