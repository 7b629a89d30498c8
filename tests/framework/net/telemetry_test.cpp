#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/net/hermes.h"
#include "support/base/fake_clock.h"
#include "support/base/testing.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"
#include "support/station/station.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zepir {
namespace {

constexpr char kSecret[] = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(TelemetryJson, KeepsOrderAndWritesValuesAsTheServiceReadsThem)
{
    EXPECT_EQ(hermes::authHash(kSecret, QDate(2025, 4, 5)),
              "5C3AF955ACA659757EF4BA90AF3746D48870592D09E1DC81259554AF3B3AC80D");
    const std::pair<std::optional<Value>, QByteArray> values[] = {
        {Value(*Decimal::parse(u"2.5")), "2.5000"},
        {Value(Decimal(12)), "12"},
        {Value(*Decimal::parse(u"-0.12345")), "-0.1235"},
        {Value(7), "7"},
        {Value(QDate()), "null"},
        {Value(QDate(2025, 4, 5)), "\"2025-04-05\""},
        {Value(DateTime(QDate(2025, 4, 5), QTime(8, 30, 1))), "\"2025-04-05T08:30:01\""},
        {Value(DateTime()), "null"},
        {Value(QString("Kůň \"a\"   ")), "\"Kůň \\\"a\\\"\""},
        {Value(true), "true"},
        {std::nullopt, "null"},
    };
    for (const auto& [value, text] : values)
        EXPECT_EQ(OrderedJson::valueText(value), text) << text.toStdString();

    OrderedJson data;
    EXPECT_EQ(hermes::insertfield(data, "", Value(1)), 0);
    EXPECT_EQ(data.toJson(), "{}");
    const QByteArray json = OrderedJson().add("z", Value(1)).add("a", OrderedJson().add("b", Value(2))).toJson();
    EXPECT_EQ(json, "{\n    \"z\": 1,\n    \"a\": {\n        \"b\": 2\n    }\n}");
}

class Telemetry : public testing::Test {
protected:
    Telemetry()
    {
        setInstallation("hosts/telemetry", server.host());
        setInstallation("telemetry/secret", kSecret);
        server.answer("/api/collect", "{}");
        oApp.oMojeAplikace->setDatum(Clock::today());
    }

    QStringList paths() const
    {
        QStringList seen;
        for (const auto& request : server.requests())
            seen << QString::fromLatin1(request.target);
        return seen;
    }

    FakeClock clock;
    Station station;
    HttpServer server;
};

TEST_F(Telemetry, AnEventCarriesItsBlocksInOrderWithTheDaysToken)
{
    const QString token = QString(80, 'a') + QString(80, 'b') + QString(40, 'c');
    server.answer("/api/getBearerToken", QString(R"({"token": "%1"})").arg(token).toLatin1());
    firconfig.cZibGuid.set("  F-1  ");
    {
        hermes client;
        EXPECT_TRUE(client.post("formsStats",
                                {{"Vykony", Value(5)}, {"", Value(1)}, {"Cena", Value(*Decimal::parse(u"2.5"))}}));
    }
    ASSERT_EQ(paths(), (QStringList{"/api/getBearerToken", "/api/collect"}));
    const auto tokenRequest = QJsonDocument::fromJson(server.requests()[0].body).object();
    EXPECT_EQ(tokenRequest.keys(), (QStringList{"appuuid", "auth"}));
    EXPECT_EQ(tokenRequest["auth"].toString(), hermes::authHash(kSecret, QDate(2025, 4, 5)));
    EXPECT_EQ(tokenRequest["appuuid"].toString(), aplconfig.cZibAppUID());
    EXPECT_EQ(aplconfig.cZib_TokenHerm1().size(), 80);
    EXPECT_EQ(aplconfig.cZib_TokenHerm2(), QString(80, 'b'));
    EXPECT_EQ(aplconfig.cZib_TokenHerm3(), QString(40, 'c'));

    const auto event = server.requests()[1];
    EXPECT_EQ(event.headers["authorization"], "Bearer " + token.toLatin1());
    EXPECT_EQ(event.headers["content-type"], "application/json");
    const QByteArray body = event.body;
    QList<qsizetype> positions;
    for (const char* member : {"\"type\"", "\"appuuid\"", "\"appinfo\"", "\"firinfo\"", "\"data\""})
        positions << body.indexOf(member);
    EXPECT_TRUE(std::ranges::is_sorted(positions) && positions.first() >= 0) << body.toStdString();
    EXPECT_THAT(body, HasText("\"firuuid\": \"F-1\""));
    // The practice has no e-shop, so no interface version.
    EXPECT_FALSE(body.contains("\"protocol\"")) << body.toStdString();
    EXPECT_THAT(body, HasText("\"data\": {\n        \"Vykony\": 5,\n        \"Cena\": 2.5000\n    }"));

    // Another start on the same day takes the stored token.
    hermes again;
    EXPECT_TRUE(again.post("tblStats", {{"", Value(1)}}));
    EXPECT_EQ(paths().count("/api/getBearerToken"), 1);
    EXPECT_THAT(server.requests().back().body, HasText("\"data\": {}"));
    EXPECT_EQ(server.requests().back().headers["authorization"], "Bearer " + token.toLatin1());
}

TEST_F(Telemetry, ASuspensionLastsToItsDayAndAnUnreachableHostSendsNothing)
{
    server.answer("/api/getBearerToken", R"({"token": "T"})");
    ASSERT_OK(suspendTelemetry(true));
    EXPECT_EQ(aplconfig.dZibSuspTelemetry(), QDate(2025, 7, 4));
    EXPECT_TRUE(telemetrySuspended());
    clock.advance(std::chrono::hours(24 * 90));
    oApp.oMojeAplikace->setDatum(Clock::today());
    EXPECT_TRUE(telemetrySuspended());
    EXPECT_TRUE(hermes().post("update", {}));
    EXPECT_TRUE(server.requests().empty());

    clock.advance(std::chrono::hours(24));
    oApp.oMojeAplikace->setDatum(Clock::today());
    EXPECT_TRUE(hermes().post("update", {}));
    EXPECT_EQ(paths(), (QStringList{"/api/getBearerToken", "/api/collect"}));

    const auto failing = [](const QString& host) {
        setInstallation("hosts/telemetry", host);
        return hermes().post("update", {});
    };
    EXPECT_FALSE(failing("nenalezeno.invalid"));
    EXPECT_FALSE(failing("127.0.0.1:1"));
    EXPECT_FALSE(failing(""));
    EXPECT_EQ(server.requests().size(), 2u);

    // Without a token no event goes.
    setInstallation("hosts/telemetry", server.host());
    aplconfig.dZib_TokenHermDat.set(QDate());
    server.answer("/api/getBearerToken", R"({"token": null})");
    EXPECT_FALSE(hermes().post("update", {}));
    EXPECT_EQ(paths().count("/api/collect"), 1);
}

} // namespace
} // namespace zepir
