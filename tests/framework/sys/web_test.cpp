#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "framework/sys/updates.h"
#include "framework/sys/web.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"

#include <QMessageBox>

namespace zepir {
namespace {

TEST(Web, PagesFollowTheProductAndNothingElseIsOpened)
{
    FakeDesktop desktop;
    setInstallation("hosts/makers", "makers.test");
    setInstallation("hosts/map", "map.test");
    for (const int section : {1, 9, 5}) {
        oApp.oMojeAplikace->iwebapl = section;
        sys_goweb("ZIBWEB");
    }
    sys_goweb("/bin/sh");
    sys_gobrowser("file:///bin/sh");
    sys_go_mapa_url("A & B, #1", "", "110 00 Praha 1");
    sys_go_mapa_url("Firma, s.r.o.", "Dlouhá 5", "110 00 Praha 1");
    sys_go_mapa_url("", "", "Brno-střed 2");
    EXPECT_EQ(desktop.opened, QStringList({"https://makers.test/o-nas/", "https://makers.test/nexo-zepir/o-nas/",
                                           "https://map.test/?q=A%20%26%20B%20%231%2CPraha",
                                           "https://map.test/?q=Firma%20s.r.o.%2CDlouh%C3%A1%205%2CPraha",
                                           "https://map.test/?q=Brnost%C5%99ed"}));
    // The letters stay as they are in the question; only the address that carries it to the browser encodes them.
    EXPECT_EQ(mapSearchTerm("Firma s.r.o.,Dlouhá 5,Praha"), "Firma%20s.r.o.%2CDlouhá%205%2CPraha");
}

TEST(Web, TheProxyGetsItsPasswordDeciphered)
{
    oApp.lcenckey = newSecretKey();
    ASSERT_OK(aplconfig.cZibProxyPwd.save(sys_encrypt_string("proxy-heslo")));
    EXPECT_EQ(configuredConnection().proxy.password, "proxy-heslo");
}

TEST(Web, WithoutAHostOnlyTheUsersOwnRequestSaysSo)
{
    Driver ui;
    ui.start([] { sys_show_updates(); });
    EXPECT_TRUE(ui.hasReturned());
    ui.start([] { sys_goweb("UPDATE"); });
    ui.answer("není v této instalaci nastavena");
}

TEST(Web, Downloads)
{
    HttpServer server;
    server.answer("/a/list.xml", "obsah", 200, {"ETag: W/\"7\""});
    EXPECT_EQ(sys_download(server.url("/a/list.xml")), "obsah");
    EXPECT_EQ(sys_download(server.url("/missing")), "");
    EXPECT_EQ(sys_get_etag(server.url("/a/list.xml?x=1")), "W/7");
    EXPECT_EQ(server.requests().back().target, "/a/list.xml");

    QString file = sys_wget(server.url("/a/list.xml?x=../../y"));
    EXPECT_TRUE(matchesMask(fileNameOf(file), "list_?????????.xml")) << file;
    EXPECT_EQ(*readFile(file), "obsah");

    Driver ui;
    ui.start([&] { file = sys_wget(server.url("/missing")); });
    ui.answer("Chyba při stahování souboru z Internetu.");
    EXPECT_EQ(file, "");
}

TEST(Web, DownloadsUseTheConfiguredProxy)
{
    HttpServer proxy(HttpServer::Security::Plain);
    proxy.answer("http://example.test/a", "přes proxy");
    aplconfig.cZibProxy.set(" 127.0.0.1");
    aplconfig.nZibProxyPort.set(proxy.port());
    EXPECT_EQ(sys_download("http://example.test/a"), "přes proxy");
}

TEST(UpdateNews, TheLowestNewerVersionIsOpened)
{
    const auto item = [](const QByteArray& version, const QByteArray& published = R"("2026-03-01T10:00:00Z")") {
        return R"({"productVersion":")" + version + R"(","externalUrl":"https://news.test/)" + version +
               R"(","publishedAt":)" + published + "}";
    };
    const QByteArrayList items = {item("2026.10.1"), item("2026.2.21"), item("2026.2.23"), item("2026.2.22", "null"),
                                  "7"};
    HttpServer server;
    FakeDesktop desktop;
    setInstallation("hosts/news", server.host());
    oApp.oMojeAplikace->cNazevProduktu = "ZEPIR";
    oApp.oMojeAplikace->cVerzeProduktu = "2026.2.21";
    for (const char* nonsense : {"<html>", "[]", R"({"success":false,"data":[]})", R"({"success":true,"data":5})"}) {
        server.answer("/api/news/updates", nonsense);
        EXPECT_FALSE(sys_show_updates(true)) << nonsense;
    }
    EXPECT_EQ(server.requests().back().target, "/api/news/updates?productCode=ZEPIR&version=0.0.0");

    server.answer("/api/news/updates", R"({"success":true,"data":[)" + items.join(',') + "]}");
    Driver ui;
    ui.start([] { sys_show_updates(); });
    EXPECT_EQ(dynamic_cast<QMessageBox&>(ui.window()).icon(), QMessageBox::Warning) << "the exclamation mark";
    ui.answer("Výrobce vydal další 2 aktualizace programu.");
    EXPECT_EQ(desktop.opened, QStringList{"https://news.test/2026.2.23"});
}

TEST(ProductList, EachReleaseIsReadFromItsElementsWhateverTheirCase)
{
    const QByteArray list = "<a><b><zibprodukty><ID>12 (nové)</ID><Produkt>" + QByteArray(70, 'P') +
                            "</Produkt><datum></datum><verze>2026.3.0</verze><jiny>x</jiny></zibprodukty></b>"
                            "<zibprodukty/><zibprodukty><id>7</id><DATUM>2026-02-15</DATUM></zibprodukty></a>";
    const auto releases = sys_dej_zibprods(list);
    ASSERT_OK(releases);
    ASSERT_EQ(releases->size(), 2u);
    EXPECT_EQ(releases->at(0).id, 12) << "its leading number";
    EXPECT_EQ(releases->at(0).produkt, QString(64, 'P'));
    EXPECT_EQ(releases->at(0).datum, QDate());
    EXPECT_EQ(releases->at(1).datum, QDate(2026, 2, 15));
    EXPECT_EQ(sys_dej_zibprods("ne XML").error().number, kListNotReadable);
}

} // namespace
} // namespace zepir
