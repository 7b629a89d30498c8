#include "framework/ui/kody/transfers.h"
#include "platform/net/ftp.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/os/desktop.h"
#include "support/server/ftp_server.h"
#include "support/server/http_server.h"

namespace zepir {
namespace {

constexpr char kPath[] = "/isir_cuzk_ws/IsirWsCuzkService";

QByteArray answerWith(const QByteArray& body)
{
    return R"(<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)" +
           body + "</soap:Body></soap:Envelope>";
}

TEST(Transfers, PostsReportWhatCameBackWhateverItsStatus)
{
    HttpServer server;
    server.answer("/ws/a", "<fault/>", 500);
    QString response;
    EXPECT_TRUE(http_send("https://", "127.0.0.1", "/ws/a", "<dotaz>ř</dotaz>", response, server.port()));
    EXPECT_EQ(response, "<fault/>");
    EXPECT_EQ(server.requests().at(0).body, QString("<dotaz>ř</dotaz>").toUtf8());

    EXPECT_FALSE(http_send("HTTP://", "127.0.0.1", "/ws/a", "<x/>", response, 1));
    EXPECT_EQ(response, "Došlo k chybě při komunikaci se serverem : 127.0.0.1:1");
    EXPECT_FALSE(transferErrors().lc_chilkat_xml_error.isEmpty());

    server.answer("/soap", "", 307, {"Location: /soap2"});
    server.answer("/soap2", "<ok/>");
    EXPECT_TRUE(http_soap_post("https://", "127.0.0.1", "/soap", server.port(), "urn:x", "<x/>", response));
    EXPECT_EQ(response, "<ok/>");
    EXPECT_EQ(server.requests().back().headers["soapaction"], "urn:x");
    EXPECT_EQ(server.requests().back().method, "POST");
    EXPECT_TRUE(transferErrors().lcerror.isEmpty());
    EXPECT_FALSE(http_soap_post("http://", "127.0.0.1", "/soap", 1, "urn:x", "<x/>", response));
    EXPECT_FALSE(transferErrors().lcerror.isEmpty());

    EXPECT_EQ(urltotext("P%C5%99%C3%ADli%C5%A1%20%25"), "Příliš %");
}

TEST(Transfers, TheInsolvencyRegisterAnswersForExactlyTheNumber)
{
    HttpServer server;
    setInstallation("hosts/insolvency", server.host());
    const auto ask = [](const QString& ic) {
        QString error = "nic";
        const bool found = dej_stav_insolvence(ic, error);
        return std::pair{found, error};
    };
    EXPECT_EQ(ask("  "), std::pair(false, QString("Požadované IČ je prázdné")));

    server.answer(kPath, answerWith("<ns2:getIsirWsCuzkDataResponse xmlns:ns2=\"urn:t\"><data><ic>27074358</ic></data>"
                                    "</ns2:getIsirWsCuzkDataResponse>"));
    EXPECT_EQ(ask(" 27074358 "), std::pair(true, QString("nic")));
    EXPECT_THAT(server.requests().back().body, HasText("<ic>27074358</ic><maxPocetVysledku>1</maxPocetVysledku>"
                                                       "<filtrAktualniRizeni>T</filtrAktualniRizeni>"));
    EXPECT_EQ(ask("1<2"), std::pair(false, QString("Webová služba odpověděla odlišným IČ")));
    EXPECT_THAT(server.requests().back().body, HasText("<ic>1&lt;2</ic>"));

    server.answer(kPath, answerWith("<ns2:getIsirWsCuzkDataResponse xmlns:ns2=\"urn:t\"/>"));
    EXPECT_EQ(ask("27074358"), std::pair(false, QString("nic")));
    server.answer(kPath,
                  answerWith("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Služba spí"
                             "</faultstring></soap:Fault>"),
                  500);
    EXPECT_EQ(ask("27074358"), std::pair(false, QString("Služba spí")));
    // A huge fault is cut to what a message can show, and an answer beyond any service's size is refused.
    const QByteArray huge(4 << 20, 'x');
    server.answer(kPath, answerWith("<soap:Fault><faultstring>" + huge + "</faultstring></soap:Fault>"), 500);
    EXPECT_EQ(ask("27074358").second.size(), 501);
    server.answer(kPath, answerWith("<soap:Fault><faultstring>" + huge + huge + huge + "</faultstring></soap:Fault>"));
    EXPECT_THAT(ask("27074358").second, HasText("Nastala komunikační chyba"));
    server.answer(kPath, answerWith("<jina/>"));
    EXPECT_EQ(ask("27074358"), std::pair(false, QString("Nesrozumitelná odpověď od webové služby (isir_cuzk_ws)")));
    server.answer(kPath, "nic");
    EXPECT_EQ(ask("27074358"), std::pair(false, QString("Nesrozumitelná odpověď od webové služby (isir_cuzk_ws)")));

    setInstallation("hosts/insolvency", "127.0.0.1:1");
    const auto [found, error] = ask("27074358");
    EXPECT_FALSE(found);
    EXPECT_THAT(error, HasText("Nastala komunikační chyba při odesílání HTTP POST požadavku.\r"
                               "Došlo k chybě při komunikaci se serverem : 127.0.0.1:1"));
}

TEST(Transfers, FilesGoUpIntoTheFoldersThatTheyNeed)
{
    FtpServer server;
    TempFolder folder;
    const QString first = folder.write("a.csv", "jedna");
    const QString second = folder.write("b.csv", "dva");
    const auto put = [&](const QStringList& files, const QString& remote, int encryption = 0) {
        QString error;
        const int done =
            ftp_putfile(error, files, "127.0.0.1", "eshop", "tajne", "FTP", encryption, server.port(), true, remote);
        return std::pair{done, error};
    };

    EXPECT_EQ(put({first, folder / "chybi.csv"}, "x"),
              std::pair(0, "Zdrojový soubor \"" + folder / "chybi.csv" + "\" nebyl nalezen!"));
    EXPECT_TRUE(server.commands().isEmpty());

    int calls = 0;
    QString error;
    EXPECT_EQ(ftp_putfile(error, {first, second}, "127.0.0.1", "eshop", "tajne", "", 0, server.port(), true,
                          "export\\daily/archive", [&] { ++calls; }),
              1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(server.folders(), (QSet<QString>{"/", "/export", "/export/daily", "/export/daily/archive"}));
    EXPECT_EQ(server.files().value("/export/daily/archive/b.csv"), "dva");

    EXPECT_EQ(put({first}, "/export"), std::pair(1, QString()));
    EXPECT_EQ(server.folders().size(), 4);
    EXPECT_EQ(server.files().value("/export/a.csv"), "jedna");

    const auto [stored, reason] = put({folder.write("plny.csv", "tri")}, "/export");
    EXPECT_EQ(stored, 0);
    EXPECT_TRUE(reason.startsWith("Zápis souboru \"plny.csv\" na FTP server se nezdařil!\r\n")) << reason;
    EXPECT_THAT(reason, HasText("552 Disk je plny"));

    const qsizetype before = server.commands().size();
    const auto [connected, refusal] = put({first}, "x", 1);
    EXPECT_EQ(connected, 0);
    EXPECT_TRUE(refusal.startsWith("Na FTP server se nepodařilo připojit!\r\n")) << refusal;
    EXPECT_THAT(refusal, HasText("Server odpověděl: 502 not here"));
    for (const QByteArray& command : server.commands().mid(before))
        EXPECT_FALSE(command.startsWith("PASS")) << command.toStdString();
}

} // namespace
} // namespace zepir
