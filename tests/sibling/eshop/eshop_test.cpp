#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/firms/datzdroj.h"
#include "framework/sys/passwords.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/eshop/handler.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/program/program.h"
#include "support/server/http_server.h"
#include "support/sibling/seed.h"
#include "tables/sklkarta.h"

#include <QFile>

#include <zlib.h>

namespace zepir::sibling {
namespace {

constexpr char kPath[] = "/api/update/stockitem";

QByteArray gunzipped(const QByteArray& packed)
{
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    QByteArray output(1 << 20, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    output.resize(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return output;
}

/// The seeded firm, its e-shop a loopback server with a trusted certificate.
class Eshop : public testing::Test {
protected:
    Eshop()
    {
        const QString folder = Program::dataSourceOf(app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        host.firstLogin();
        fconfig.iZib_Esh_Zpusob.set(2);
        fconfig.lZib_Esh_API_ZivSkl.set(true);
        fconfig.cZib_Esh_API_Host.set("https://127.0.0.1/");
        fconfig.iZib_Esh_API_Port.set(server.port());
        fconfig.lZib_Esh_API_TLS.set(true);
        fconfig.cZib_Esh_API_User.set("sklad");
        fconfig.cZib_Esh_API_Pass.set(sys_encrypt_string("tajne-heslo"));
        uziconfig.lZibInternet.set(true);
        opened.emplace(oApp.database->cursor<SKLKARTA>());
        cards().setBuffering(Buffering::OptimisticTable);
        cards().setOrder(SKLKARTA::tags::sklad);
    }
    ~Eshop() override
    {
        host.leavePractice();
        host.quit();
    }

    /// Moves the stock of a card by `change` in the buffer.
    void move(const QString& material, int change)
    {
        ASSERT_TRUE(cards().seek({QString("001") + material.leftJustified(15)}));
        cards().set(SKLKARTA::oznaceni, material);
        cards().set(SKLKARTA::stavpj, cards()[SKLKARTA::stavpj] + change);
    }
    /// The save as a stock document makes it; `saved` holds its result once it has ended.
    void save()
    {
        saved.reset();
        host.ui.start([this] { saved = saveWithEshop(cards(), [this] { return cards().save(); }); });
    }
    bool savedWell() const { return saved && bool(*saved); }
    Decimal stored(const QString& material) const
    {
        return oApp.database->rows<SKLKARTA>().matching(SKLKARTA::material, material).first().value()[SKLKARTA::stavpj];
    }

    HttpServer server{HttpServer::Security::Tls};
    Program host{hostProduct};
    std::optional<CursorOf<SKLKARTA>> opened;
    std::optional<Status> saved;
    CursorOf<SKLKARTA>& cards() { return *opened; }
};

TEST_F(Eshop, AnIssueSendsTheChangeGzippedWithTheAccount)
{
    server.answer(kPath, R"({"result": "OK", "message": ""})");
    fconfig.cZib_Esh_API_Verz.set(" 1.01 ");
    move("RUK-100", -3);
    save();
    ASSERT_TRUE(savedWell());
    EXPECT_EQ(stored("RUK-100"), 37);
    ASSERT_EQ(server.requests().size(), 1u);
    const HttpServer::Request sent = server.requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, kPath);
    EXPECT_EQ(sent.headers.value("content-encoding"), "gzip");
    EXPECT_EQ(sent.headers.value("content-type"), "application/json");
    EXPECT_EQ(sent.headers.value("authorization"), "Basic " + QByteArray("sklad:tajne-heslo").toBase64());
    const QByteArray body = gunzipped(sent.body);
    EXPECT_TRUE(body.startsWith("{\n    \"appinfo\": {")) << body.toStdString();
    EXPECT_TRUE(body.contains("        \"protocol\": \"1.01\",\n")) << body.toStdString();
    EXPECT_TRUE(body.contains("        {\n"
                              "            \"store\": \"001\",\n"
                              "            \"stockItem\": \"RUK-100       \",\n"
                              "            \"change\": -3.0000,\n"
                              "            \"orderAmount\": 0.0000,\n"
                              "            \"storeAmount\": 37.0000,\n"))
        << body.toStdString();
}

TEST_F(Eshop, ARefusedPostIsNamedAfterTheSaveWhichStands)
{
    server.answer(kPath, R"({"result": "ERROR", "message": "Neznámá položka"})");
    move("RUK-100", -3);
    move("DEZ-500", 2);
    save();
    host.ui.answer("Doklad je uložen, ale změny stavu těchto skladových karet se do e-shopu nepodařilo odeslat:\n"
                   "001 RUK-100\n001 DEZ-500\n\nE-shop změny odmítl: Neznámá položka");
    EXPECT_TRUE(savedWell());
    EXPECT_EQ(stored("RUK-100"), 37);
    EXPECT_EQ(stored("DEZ-500"), 27);
    QFile journal(oApp.sys_datapath1 + "zurnal.log");
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(journal.readAll().contains("ESHOP="));
}

TEST_F(Eshop, TheAccountNeverTravelsWithoutTls)
{
    server.answer(kPath, R"({"result": "OK"})");
    fconfig.lZib_Esh_API_TLS.set(false);
    move("TEP-010", -1);
    save();
    host.ui.answer("Doklad je uložen, ale změny stavu těchto skladových karet se do e-shopu nepodařilo odeslat:\n"
                   "001 TEP-010\n\nSpojení s e-shopem není šifrované (TLS), přihlašovací údaje nelze odeslat.");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(stored("TEP-010"), 4);
    // With no port the connection is TLS on 443 whatever the switch says.
    fconfig.iZib_Esh_API_Port.set(0);
    const h_sklpoh defaults(cards());
    EXPECT_EQ(defaults.liport, 443);
    EXPECT_EQ(defaults.litls, 1);
    EXPECT_EQ(defaults.lchostname, "127.0.0.1");
}

TEST_F(Eshop, CollectsTheEditedLevelsOfStoredCardsOnly)
{
    ASSERT_TRUE(cards().seek({QString("001") + QString("DEZ-500").leftJustified(15)}));
    cards().set(SKLKARTA::objpripj, 6); // ordered, the level unchanged
    cards().append(
        cards().blank().set(SKLKARTA::sklad, "001").set(SKLKARTA::material, "NOV-001").set(SKLKARTA::stavpj, 9));
    h_sklpoh poster(cards());
    ASSERT_EQ(poster.prepare(), 1);
    Cursor& rows = poster.collection();
    EXPECT_EQ(rows.get<Decimal>("zmena"), 0);
    EXPECT_EQ(rows.get<Decimal>("objpripj"), 6);
    cards().revert();

    // Nothing edited: nothing sent, and the write still happens.
    save();
    EXPECT_TRUE(savedWell());
    EXPECT_TRUE(server.requests().empty());
    // A table that is not buffered gives no rows.
    const CursorOf<SKLKARTA> plain = oApp.database->cursor<SKLKARTA>();
    EXPECT_EQ(h_sklpoh(plain).prepare(), 0);
}

TEST_F(Eshop, TheSettingsRefuseAPortWithoutTls)
{
    host.ui.menu("Nastavení|Nastavení e-shopu...");
    EXPECT_EQ(host.ui.title(), "Nastavení e-shopu");
    EXPECT_EQ(host.ui.text("txtHost"), "https://127.0.0.1/");
    EXPECT_EQ(host.ui.text("txtPass"), "tajne-heslo");
    host.ui.check("chkTLS", false);
    host.ui.picture("cfg_eshop");
    host.ui.press("OK");
    host.ui.answer("Uživatel a heslo e-shopu se posílají jen šifrovaným spojením: zapněte TLS, nebo nechte port 0.");
    EXPECT_EQ(host.ui.title(), "Nastavení e-shopu");
    host.ui.check("chkTLS");
    host.ui.press("OK");
    EXPECT_EQ(&host.ui.window(), oApp.mainWindow);
    EXPECT_TRUE(fconfig.lZib_Esh_API_TLS());
}

} // namespace
} // namespace zepir::sibling
