#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/firms/datzdroj.h"
#include "platform/table/database.h"
#include "support/base/fake_clock.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/server/http_server.h"
#include "tables/_stats.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zepir {
namespace {

class StartTelemetry : public testing::Test {
protected:
    StartTelemetry()
    {
        setInstallation("hosts/telemetry", server.host());
        setInstallation("telemetry/secret", "0f8fad5b-d9cb-469f-a165-70867728950e");
        server.answer("/api/getBearerToken", R"({"token": "T"})");
        server.answer("/api/collect", "{}");
    }

    /// The events since the last call, by type, with their data.
    std::vector<std::pair<QString, QJsonObject>> events()
    {
        std::vector<std::pair<QString, QJsonObject>> found;
        const auto requests = server.requests();
        for (std::size_t i = seen_; i < requests.size(); ++i) {
            if (requests[i].target != "/api/collect")
                continue;
            const QJsonObject event = QJsonDocument::fromJson(requests[i].body).object();
            found.emplace_back(event["type"].toString(), event["data"].toObject());
        }
        seen_ = requests.size();
        return found;
    }
    QStringList types()
    {
        QStringList names;
        for (const auto& [type, data] : events())
            names << type;
        return names;
    }

    void setStoredVersion(const QString& version)
    {
        const auto store = zumpa::open(source + "ZIB_APPL.DBF", zumpa::Table::Application).orThrow();
        ulozverziapl(*store, oApp.oMojeAplikace->cNazevProduktu, version);
    }

    FakeClock clock;
    HttpServer server;
    Program program;
    Driver& ui = program.ui;
    const QString source = Program::dataSource();
    std::size_t seen_ = 0;
};

TEST_F(StartTelemetry, AnInstallationAVersionAndTheUsageAreReported)
{
    program.firstStart();
    const auto first = events();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].first, "install");
    EXPECT_EQ(first[1].first, "initAppUuid");
    EXPECT_EQ(first[2].first, "upgrade");
    EXPECT_TRUE(first[2].second.contains("preversion"));
    EXPECT_EQ(first[2].second["preversion"].toString("none"), "");
    program.leavePractice();
    const auto stop = events();
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_EQ(stop[0].first, "tblStats");
    const QJsonObject facts = QJsonDocument::fromJson(server.requests().back().body).object()["firinfo"].toObject();
    EXPECT_TRUE(facts["rtg"].isArray());
    EXPECT_FALSE(facts["firuuid"].toString().isEmpty());
    EXPECT_EQ(stop[0].second["karta"].toInt(-1), 0);
    EXPECT_FALSE(stop[0].second.contains("KARTA"));
    program.quit();

    // A joining station reports the data source alone.
    ASSERT_TRUE(datzdroj().regdatovyzdroj({}));
    program.launch();
    program.createDataSource();
    ui.press("O K");
    program.logIn();
    EXPECT_EQ(types(), QStringList{"datzdroj"});
    program.leavePractice();
    program.quit();

    const QString current = oApp.oMojeAplikace->cVerzeProduktu;
    const QString older = QString::number(current.section('.', 0, 0).toInt() - 1) + ".1.5";
    setStoredVersion(older);
    {
        const auto counts = Database::openOrCreate(source + "SPOLECNE/_stats.dbf", {_STATS::definition()}).orThrow();
        for (const int count : {2, 3})
            counts.append(RecordOf<_STATS>().set(_STATS::name, "Vykony").set(_STATS::count, count));
    }
    clock.advance(std::chrono::hours(24 * 8));
    program.launch();
    ui.press("O K");
    program.logIn();
    const auto later = events();
    ASSERT_GE(later.size(), 2u);
    EXPECT_EQ(later[0].first, "upgrade");
    EXPECT_EQ(later[0].second["preversion"].toString(), older);
    EXPECT_EQ(later[1].first, "formsStats");
    EXPECT_EQ(later[1].second["Vykony"].toInt(), 5);
    EXPECT_FALSE(Database::open(source + "SPOLECNE/_stats.dbf").orThrow().rows<_STATS>().exists());
    program.leavePractice();
    program.quit();

    // A lower minor part of the same year.major is an update; the first release of a data version has none before it.
    const int minor = current.section('.', 2, 2).toInt();
    if (minor == 0)
        return;
    const QString previous = current.section('.', 0, 1) + '.' + QString::number(minor - 1);
    setStoredVersion(previous);
    events();
    program.launch();
    ui.press("O K");
    program.logIn();
    const auto updated = events();
    ASSERT_FALSE(updated.empty());
    EXPECT_EQ(updated[0].first, "update");
    EXPECT_EQ(updated[0].second["preversion"].toString(), previous);
}

TEST_F(StartTelemetry, WithoutAHostNothingIsAttempted)
{
    setInstallation("hosts/telemetry", "");
    program.firstStart();
    program.leavePractice();
    program.quit();
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace zepir
