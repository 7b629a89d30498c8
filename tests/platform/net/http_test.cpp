#include "platform/net/http.h"
#include "support/base/testing.h"
#include "support/server/http_server.h"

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
