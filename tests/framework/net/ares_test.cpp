#include "framework/net/ares.h"
#include "framework/net/dlg_aresinfo.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"
#include "support/station/station.h"

namespace zepir {
namespace {

constexpr char kRes[] = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/";
constexpr char kVr[] = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-vr/";
constexpr char kBasic[] = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/";

constexpr char kFound[] = R"({"zaznamy": [{"obchodniJmeno": "Ordinace Zdraví s.r.o.", "pravniForma": "112",
    "sidlo": {"nazevUlice": "Dlouhá", "cisloDomovni": 12, "cisloOrientacni": 3, "nazevCastiObce": "Staré Město",
              "nazevObce": "Praha", "psc": "110 00", "nazevOkresu": "Hlavní město Praha", "kodStatu": "CZ",
              "nazevStatu": "Česká republika", "kodAdresnihoMista": 21717010,
              "textovaAdresa": "Dlouhá 12/3, Staré Město, 11000 Praha 1"}}]})";

class Register : public testing::Test {
protected:
    Register() { setInstallation("hosts/ares", server.host()); }

    HttpServer server;
    Station station;
    FakeDesktop desktop;
    Driver ui;
};

TEST_F(Register, ARegisterShowsItsEntryAndOpensItsPage)
{
    server.answer(QByteArray(kRes) + "27074358", kFound);
    dlg_aresinfo& dialog = ui.open<dlg_aresinfo>(AresRequest{" 27074358", false});
    EXPECT_EQ(ui.title(), "Výpisy z rejstříků služby ARES");
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(ui.text(QString("Ziblbl%1").arg(i)), "");
    EXPECT_EQ(ui.text("ZiblblURL"), "");
    EXPECT_EQ(ui.text("Ziblblregname"), "");
    EXPECT_FALSE(ui.isEnabled("cmdOk"));
    EXPECT_FALSE(ui.has("Zibcmd6"));
    EXPECT_TRUE(ui.hasFocus("txtFocus"));
    ui.press("ZiblblURL");
    EXPECT_TRUE(desktop.opened.isEmpty());

    ui.press("Registr RES");
    ui.picture("dlg_aresinfo");
    EXPECT_TRUE(ui.hasFocus("txtFocus"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, QByteArray(kRes) + "27074358");
    EXPECT_EQ(ui.text("Ziblblregname"), "Statistický registr ekonomických subjektů");
    const QStringList lines = {"Ordinace Zdraví s.r.o.", "Dlouhá 12/3",    "Staré Město", "Praha", "110 00",
                               "Hlavní město Praha",     "Česká republika"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ui.text(QString("Ziblbl%1").arg(i + 1)), lines[i]);
    EXPECT_EQ(ui.text("ZiblblURL"), "detailněji na webové stránce");
    ui.press("ZiblblURL");
    EXPECT_EQ(desktop.opened, QStringList{"https://" + server.host() + "/ekonomicke-subjekty/res/27074358"});
    ASSERT_TRUE(dialog.shownEntry());
    EXPECT_EQ(dialog.shownEntry()->cd + "|" + dialog.shownEntry()->ca, "12|21717010");
    const std::vector<std::pair<QString, QString>> takeOver = {{"jmeno", "Ordinace Zdraví s.r.o."},
                                                               {"ulice", "Dlouhá"},
                                                               {"cis_pop", "12"},
                                                               {"cis_ori", "3"},
                                                               {"misto", "Praha"},
                                                               {"psc", "11000"},
                                                               {"stat", "Česká republika"},
                                                               {"kod2", "CZ"}};
    EXPECT_EQ(aresTakeOver(*dialog.shownEntry()), takeOver);

    // A failed look-up elsewhere empties the link, which then opens nothing.
    server.answer(QByteArray(kVr) + "27074358", R"({"kod": "NENALEZENO"})");
    ui.press("Registr VR");
    EXPECT_EQ(ui.text("Ziblblregname"), "Veřejný rejstřík");
    EXPECT_EQ(ui.text("Ziblbl1"), "- - - subjekt nenalezen - - -");
    EXPECT_EQ(ui.text("ZiblblURL"), "");
    ui.press("ZiblblURL");
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(ui.text("Ziblblregname"), "");
    EXPECT_FALSE(dialog.shownEntry());
    ui.press("Storno");
    EXPECT_FALSE(dialog.lRetVal);
}

TEST_F(Register, TheOverviewNeedsNoRequestAndRepeatedRegistersShowTheFirstAnswer)
{
    dlg_aresinfo& dialog = ui.open<dlg_aresinfo>(AresRequest{"27074358", true});
    EXPECT_TRUE(ui.isEnabled("cmdOk"));
    ui.press("Rejstřík ES");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(ui.text("Ziblblregname"), "Přehled ekonomických subjektů");
    EXPECT_EQ(ui.text("Ziblbl3"), "Přehled vybraných ekonomických ");
    EXPECT_EQ(ui.text("Ziblbl7"), "byla tato organizace nalezena.");
    ui.press("ZiblblURL");
    EXPECT_EQ(desktop.opened.value(0), "https://" + server.host() + "/ekonomicke-subjekty?ico=27074358");

    server.answer(QByteArray(kVr) + "27074358",
                  R"({"zaznamy": [{"obchodniJmeno": [{"hodnota": "Stará", "datumVymazu": "2020-01-01"},
                                                      {"hodnota": "První"}, {"hodnota": "Druhá"}],
                                   "pravniForma": [{"hodnota": "111", "datumVymazu": "2019-01-01"}],
                                   "adresy": [{"adresa": {"nazevObce": "Brno",
                                               "textovaAdresa": "Bez čárky a bez čísla"}}]}]})");
    ui.press("Registr VR");
    server.answer(QByteArray(kVr) + "27074358", R"({"kod": "NENALEZENO"})");
    ui.press("Registr VR");
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(ui.text("Ziblbl1"), "Druhá");
    EXPECT_EQ(ui.text("Ziblbl2"), "");
    EXPECT_EQ(ui.text("Ziblbl4"), "Brno");
    EXPECT_EQ(dialog.oAres->c_si().size(), 2u);
    EXPECT_EQ(dialog.oAres->c_si()[0].pf, "111");
    ui.press("Použít");
    EXPECT_TRUE(dialog.lRetVal);
}

TEST_F(Register, RefusalsAndFailuresAreWordedAndWriteNoFoundRow)
{
    ares client("1/../x?y");
    server.answer(QByteArray(kRes) + "1%2F%2E%2E%2Fx%3Fy", R"({"kod": "CHYBA_VSTUPU"})");
    EXPECT_TRUE(client.get_aresinfo(kRes, "RES"));
    EXPECT_EQ(server.requests().at(0).target, QByteArray(kRes) + "1%2F%2E%2E%2Fx%3Fy");
    EXPECT_FALSE(client.is_found("RES", true));
    EXPECT_TRUE(client.is_found("RES"));
    EXPECT_EQ(client.current()->ko, "CHYBA_VSTUPU");

    // Another code, or an error status without one, is a refusal too.
    server.answer(QByteArray(kVr) + "1%2F%2E%2E%2Fx%3Fy", R"({"kod": "VYPADEK"})");
    EXPECT_TRUE(client.get_aresinfo(kVr, "VR"));
    server.answer(QByteArray(kBasic) + "1%2F%2E%2E%2Fx%3Fy", "<html>", 503);
    EXPECT_TRUE(client.get_aresinfo());
    ASSERT_EQ(client.c_si().size(), 3u);
    EXPECT_EQ(client.c_si()[1].ko + "|" + client.c_si()[2].ko + "|" + client.c_si()[2].rejstrik, "VYPADEK|503|");
    EXPECT_FALSE(client.c_si()[1].stav);

    // A reply that is no answer of the register is refused whole: no row, no property changed.
    client.lcJmenoFirmy = "Dřívější";
    const std::pair<const char*, const char*> malformed[] = {
        {kRes, "nic"},
        {kRes, "[1, 2]"},
        {kRes, "{}"},
        {kRes, R"({"zaznamy": []})"},
        {kRes, R"({"zaznamy": "Firma"})"},
        {kRes, R"({"zaznamy": [{}], "ico": "27074358", "obchodniJmeno": "Jinde"})"},
        {kRes, R"({"zaznamy": [7]})"},
        {kBasic, R"({"zaznamy": [{"obchodniJmeno": "Firma"}]})"},
        {kBasic, R"({"sidlo": {"nazevObce": "Praha"}})"},
    };
    for (const auto& [path, reply] : malformed) {
        server.answer(QByteArray(path) + "1%2F%2E%2E%2Fx%3Fy", reply);
        bool read = true;
        ui.start(
            [&, path = path] { read = path == kBasic ? client.get_aresinfo() : client.get_aresinfo(kRes, "RES"); });
        ui.answer("Odpověď služby ARES nemá očekávaný tvar, a nelze ji proto použít.");
        EXPECT_FALSE(read) << reply;
    }
    EXPECT_EQ(client.c_si().size(), 3u);
    EXPECT_EQ(client.lcJmenoFirmy, "Dřívější");
    EXPECT_TRUE(client.lcNazevObce.isEmpty());
}

TEST_F(Register, AClosedPortSaysConnectAndLeavesThePanelEmpty)
{
    setInstallation("hosts/ares", "127.0.0.1:1");
    dlg_aresinfo& dialog = ui.open<dlg_aresinfo>(AresRequest{"27074358", false});
    ui.press("Registr RES");
    ui.answer("Connect: 0");
    EXPECT_EQ(ui.text("Ziblblregname"), "Statistický registr ekonomických subjektů");
    EXPECT_EQ(ui.text("Ziblbl1"), "");
    EXPECT_TRUE(dialog.oAres->c_si().empty());

    setInstallation("hosts/ares", "");
    ui.press("Přehled RŽP");
    ui.answer("Tato služba není v této instalaci nastavena.");
    ui.press("Storno");
}

TEST_F(Register, TheBasicQueryFillsTheVatProperties)
{
    server.answer(QByteArray(kBasic) + "27074358",
                  R"({"obchodniJmeno": "Skupina a.s.", "dic": "CZ699", "dicSkDph": " CZ699",
                      "seznamRegistraci": {"stavZdrojeDph": "NEAKTIVNI"},
                      "sidlo": {"nazevObce": "Plzeň", "textovaAdresa": ")" +
                      QByteArray(60, 'x') + R"("}})");
    ares client("27074358");
    EXPECT_TRUE(client.get_aresinfo());
    EXPECT_TRUE(client.c_si().empty());
    EXPECT_EQ(client.lcSkupDic, "Skupinové DIČ");
    EXPECT_TRUE(client.llSkDic);
    EXPECT_TRUE(client.llPlatceDph);
    EXPECT_EQ(client.lcTextovaAdresa.size(), 60);

    server.answer(QByteArray(kRes) + "27074358",
                  R"({"zaznamy": [{"obchodniJmeno": "Bez sídla", "adresySubjektu": [{"nazevObce": "Cheb"},
                      {"nazevObce": "Aš", "textovaAdresa": ")" +
                      QByteArray(60, 'y') + R"("}]}]})");
    EXPECT_TRUE(client.get_aresinfo(kRes, "RES"));
    EXPECT_EQ(client.c_si()[0].n, "Aš");
    EXPECT_EQ(client.c_si()[0].at.size(), 50);
}

TEST_F(Register, TheAddressFillTakesTheSeatAndSurvivesAnAnswerWithoutRecords)
{
    ares client("27074358");
    server.answer(QByteArray(kRes) + "27074358",
                  R"({"zaznamy": [{"obchodniJmeno": "Firma", "sidlo": {"nazevUlice": "Dlouhá", "cisloDomovni": 5,
                      "nazevObce": "Praha", "psc": 11000, "nazevStatu": "Česká republika"}}]})");
    AresAddress address;
    client.get_cns(address);
    EXPECT_EQ(address.jmenoFirmy, "Firma");
    EXPECT_EQ(address.nazevUlice, "Dlouhá 5/");
    EXPECT_EQ(address.nazevObce + "|" + address.PSC + "|" + address.nazevStatu, "Praha|11000|Česká republika");
    EXPECT_TRUE(client.c_si().empty());

    // A refusal has no records: the object is left empty.
    server.answer(QByteArray(kRes) + "27074358", R"({"kod": "NENALEZENO"})");
    AresAddress none;
    client.get_cns(none);
    EXPECT_TRUE(none.jmenoFirmy.isEmpty() && none.nazevObce.isEmpty());
    EXPECT_EQ(none.nazevUlice, " /");
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

constexpr char kNamespaces[] = "http://schemas.test/ares";

QByteArray legacyAnswer(const QByteArray& schema, const QByteArray& version, const QByteArray& data,
                        const QByteArray& content, const QByteArray& doctype = {})
{
    const QByteArray ns(kNamespaces);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + doctype + "<are:Ares_odpovedi xmlns:are=\"" + ns + "/" +
           schema + "/v_" + version + "\" xmlns:" + data + "=\"" + ns + "/ares_datatypes/v_" + version +
           "\"><are:Odpoved>" + content + "</are:Odpoved></are:Ares_odpovedi>";
}

class LegacyRegister : public testing::Test {
protected:
    LegacyRegister()
    {
        setInstallation("hosts/aresLegacy", server.host());
        setInstallation("hosts/aresLegacyNamespaces", kNamespaces);
    }

    HttpServer server{HttpServer::Security::Plain};
    Station station;
    TempFolder folder;
    Driver ui;
};

TEST_F(LegacyRegister, ARegisterIsAskedOnceAndItsAnswerReadWithoutEntities)
{
    const QString secret = folder.write("tajne.txt", "TAJNE");
    const QByteArray doctype = "<!DOCTYPE are:Ares_odpovedi [<!ENTITY xxe SYSTEM \"file://" + secret.toUtf8() + "\">]>";
    server.answer("/cgi-bin/ares/darv_or.cgi",
                  legacyAnswer("ares_answer_or", "1.0.3", "D",
                               "<D:Vypis_OR><D:ZAU><D:OF>Firma &xxe; s.r.o.</D:OF><D:S><D:SSU>Aktivní</D:SSU></D:S>"
                               "<D:SI><D:KS></D:KS><D:NS></D:NS><D:N>Praha</D:N><D:NU>Dlouhá</D:NU><D:CD>12</D:CD>"
                               "<D:CA>3a</D:CA></D:SI></D:ZAU></D:Vypis_OR>",
                               doctype));
    ares client("27074358");
    EXPECT_TRUE(client.get_or());
    EXPECT_TRUE(client.get_or());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/cgi-bin/ares/darv_or.cgi?ico=27074358&jazyk=cz&xml=0");
    ASSERT_TRUE(client.is_found("VR", true));
    const AresRow& row = *client.current();
    EXPECT_FALSE(row.firmname.contains("TAJNE"));
    EXPECT_EQ(row.ns, "Česko");
    EXPECT_EQ(row.ks, ""); // "CZ" has no three-digit code to become two letters from
    EXPECT_EQ(client.get_street(), "Dlouhá 12/3a");

    // Another version of the answer is no subject.
    server.answer("/cgi-bin/ares/darv_res.cgi",
                  legacyAnswer("ares_answer_res", "9.9.9", "D", "<D:Vypis_RES><D:ZAU/><D:SI/></D:Vypis_RES>"));
    EXPECT_FALSE(client.get_res());
    EXPECT_TRUE(client.get_res());
    EXPECT_TRUE(client.is_found("RES"));
    EXPECT_FALSE(client.current()->stav);
    EXPECT_EQ(client.get_street(), "");
}

TEST_F(LegacyRegister, TheStandardAndVatQueriesFillTheProperties)
{
    const QByteArray found = "<are:Pocet_zaznamu>%1</are:Pocet_zaznamu><are:Zaznam><are:Obchodni_firma>Firma"
                             "</are:Obchodni_firma><are:Priznaky_subjektu>NAAANANN</are:Priznaky_subjektu>"
                             "<are:Identifikace><are:Adresa_ARES><dtt:Nazev_obce>Brno</dtt:Nazev_obce>"
                             "<dtt:Nazev_casti_obce>Brno-střed</dtt:Nazev_casti_obce><dtt:Cislo_domovni>7"
                             "</dtt:Cislo_domovni></are:Adresa_ARES></are:Identifikace></are:Zaznam>";
    const auto standard = [&](int count) {
        server.answer("/cgi-bin/ares/darv_std.cgi",
                      legacyAnswer("ares_answer", "1.0.1", "dtt", QString(found).arg(count).toUtf8())
                          .replace("ares_datatypes/v_1.0.1", "ares_datatypes/v_1.0.4"));
    };
    ares client("27074358");
    standard(2);
    EXPECT_TRUE(client.get_std());
    EXPECT_EQ(client.liPocetNalezenych, 2);
    EXPECT_EQ(client.lcObchodniNazev, "");
    EXPECT_FALSE(client.llDphDic);

    standard(1);
    EXPECT_TRUE(client.get_std());
    EXPECT_EQ(client.lcObchodniNazev, "Firma");
    EXPECT_TRUE(client.llDphDic);
    EXPECT_FALSE(client.llSkDic);
    EXPECT_EQ(client.lcObec, "Brno-střed 7");

    server.answer(
        "/cgi-bin/ares/ares_es.cgi",
        legacyAnswer("ares_answer_es", "1.0.0", "dtt",
                     "<dtt:V><dtt:S><dtt:dph>1</dtt:dph><dtt:p_dph>DIC=CZ27074358</dtt:p_dph></dtt:S></dtt:V>")
            .replace("ares_datatypes/v_1.0.0", "ares_datatypes/v_1.0.4"));
    EXPECT_TRUE(client.get_dic());
    EXPECT_EQ(client.lcDic, "CZ27074358");
    EXPECT_TRUE(client.c_si().empty());
}

} // namespace
} // namespace zepir
