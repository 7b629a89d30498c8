#include "platform/net/http.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/server/http_server.h"

#include <QFileInfo>

namespace zepir {
namespace {

using namespace std::chrono_literals;

TEST(Http, GetsAndPostsOverTls)
{
    HttpServer server;
    server.answer("/old", "", 302, {"Location: /new"});
    server.answer("/new", "obsah", 200, {"ETag: \"7\""});

    const HttpResponse response = *httpSend({server.url("/old")});
    EXPECT_EQ(response.body, "obsah");
    EXPECT_EQ(response.headers["etag"], "\"7\"");
    EXPECT_FALSE(response.headers.contains("location"));

    const QByteArray body("a\0b", 3);
    EXPECT_OK(httpFetch({server.url("/new"), "POST", {"Content-Type: text/xml"}, body}));
    EXPECT_EQ(server.requests().back().body, body);
    EXPECT_EQ(httpFetch({server.url("/missing")}).error().number, 404);
}

TEST(Http, AServerThatHangsOrLiesGivesAClearError)
{
    HttpServer server;
    server.answerWith("/hangs", [](Peer& peer) { peer.hang(); });
    server.answerWith("/short", [](Peer& peer) { peer.write("HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\nhalf"); });
    server.answer("/long", QByteArray(200, 'x'));
    server.answer("/loop", "", 302, {"Location: /loop"});
    server.answer("/downgrade", "", 302, {"Location: http://127.0.0.1:1/"});
    server.answer("/local", "", 302, {"Location: file:///etc/passwd"});

    const std::pair<const char*, const char*> cases[] = {
        {"/hangs", "neodpověděl včas"}, {"/short", "není úplná"},          {"/long", "příliš dlouhá"},
        {"/loop", "přesměrovává"},      {"/downgrade", "nepovolený tvar"}, {"/local", "nepovolený tvar"},
    };
    for (const auto& [path, text] : cases) {
        const auto result = httpFetch({.url = server.url(path), .connection = {.patience = 2s}, .maxBytes = 100});
        ASSERT_FALSE(result) << path;
        EXPECT_THAT(result.error().text, HasText(text)) << path;
    }
}

TEST(Http, AWaitingTransferCallsBackWhileItWaits)
{
    HttpServer server;
    server.answerWith("/hangs", [](Peer& peer) { peer.hang(); });
    int calls = 0;
    const NetConnection connection{.patience = 1500ms, .whileWaiting = [&] { ++calls; }};
    EXPECT_FALSE(httpFetch({.url = server.url("/hangs"), .connection = connection}));
    EXPECT_GT(calls, 1);
}

TEST(Http, ARedirectToAnotherServerTakesNoHeaderAndNoBody)
{
    // Plain, as both cannot be trusted at once.
    HttpServer other(HttpServer::Security::Plain);
    other.answer("/there", "tam");
    HttpServer server(HttpServer::Security::Plain);
    server.answer("/here", "zde");
    server.answer("/same", "", 307, {"Location: /here"});
    server.answer("/away", "", 302, {"Location: " + other.url("/there").toUtf8()});
    server.answer("/repost", "", 307, {"Location: " + other.url("/there").toUtf8()});
    const QByteArrayList secret{"X-Token: tajne", "Authorization: Bearer tajne"};

    EXPECT_EQ(*httpFetch({server.url("/away"), "GET", secret}), "tam");
    EXPECT_FALSE(other.requests().back().headers.contains("x-token"));
    EXPECT_FALSE(other.requests().back().headers.contains("authorization"));

    EXPECT_EQ(
        *httpFetch(
            {.url = server.url("/away"), .method = "POST", .headers = secret, .body = "tělo", .followRedirects = true}),
        "tam");
    EXPECT_EQ(other.requests().back().method, "GET");
    EXPECT_TRUE(other.requests().back().body.isEmpty());
    EXPECT_FALSE(other.requests().back().headers.contains("x-token"));

    const auto reposted = httpFetch(
        {.url = server.url("/repost"), .method = "POST", .headers = secret, .body = "tělo", .followRedirects = true});
    EXPECT_THAT(reposted.error().text, HasText("na jiný server"));
    EXPECT_EQ(other.requests().size(), 2u);

    // On the same server the request goes again as it was.
    EXPECT_EQ(
        *httpFetch(
            {.url = server.url("/same"), .method = "POST", .headers = secret, .body = "tělo", .followRedirects = true}),
        "zde");
    EXPECT_EQ(server.requests().back().body, "tělo");
    EXPECT_EQ(server.requests().back().headers.value("x-token"), "tajne");
}

TEST(Http, ADownloadGoesStraightToItsFile)
{
    TempFolder folder;
    HttpServer server;
    server.answer("/big", QByteArray(3 << 20, 'x'));
    const QString target = folder / "big.bin";
    const auto fetched = httpFetch({.url = server.url("/big"), .maxBytes = 4 << 20, .saveTo = target});
    ASSERT_OK(fetched);
    EXPECT_TRUE(fetched->isEmpty());
    EXPECT_EQ(QFileInfo(target).size(), 3 << 20);
    EXPECT_THAT(httpFetch({.url = server.url("/big"), .maxBytes = 1 << 20, .saveTo = target}).error().text,
                HasText("příliš dlouhá"));
    EXPECT_EQ(httpFetch({server.url("/big")}).valueOr("short").size(), 3 << 20)
        << "a service's answer is held whole below its cap";
}

TEST(Http, SendsNothingToAServerWithABadCertificate)
{
    HttpServer server(HttpServer::Security::UntrustedTls);
    EXPECT_THAT(httpSend({server.url("/")}).error().text, HasText("Certifikát serveru není důvěryhodný"));
    EXPECT_TRUE(server.requests().empty());
}

TEST(Http, GoesThroughTheGivenProxy)
{
    HttpServer proxy(HttpServer::Security::Plain);
    proxy.answer("http://example.test/a", "přes proxy");
    EXPECT_EQ(*httpFetch({.url = "http://example.test/a", .connection = {{.host = "127.0.0.1", .port = proxy.port()}}}),
              "přes proxy");
}

} // namespace
} // namespace zepir
