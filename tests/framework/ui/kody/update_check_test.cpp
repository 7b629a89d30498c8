#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/ui/kody/update_check.h"
#include "platform/core/codepage.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"

namespace zepir {
namespace {

QString release(const QString& version, const QString& date = "2026-02-15", const QString& product = "Zepir")
{
    return QString("<zibprodukty><Produkt>%1</Produkt><verze>%2</verze><datum>%3</datum><anotace>Vydání %2</anotace>"
                   "<url_prod>https://makers.test/%2</url_prod><url_down>file:///bin/sh</url_down></zibprodukty>")
        .arg(product, version, date);
}

class UpdateCheck : public testing::Test {
protected:
    UpdateCheck()
    {
        setInstallation("hosts/makers", server.host());
        server.answer("/download/xml/zibprodukty_schema.XSD", "<schema/>");
        oApp.oMojeAplikace->cExtNazevProduktu = "Zepir";
        oApp.oMojeAplikace->cVerzeProduktu = "2026.2.21";
    }

    void checkAgainst(const QString& releases)
    {
        server.answer("/download/xml/zibprodukty.xml", encode(QString("<list>" + releases + "</list>")));
        ui.open<dlgdejnews>();
        ui.press("OK");
    }

    FakeClock clock;
    HttpServer server;
    FakeDesktop desktop;
    Driver ui;
};

TEST_F(UpdateCheck, SaysWhyThereIsNothingToOffer)
{
    const std::pair<QString, const char*> cases[] = {
        {"", "Server neposkytl žádnou informaci"},
        {release("2027.1.1", "", "Jiný"), "Server neposkytl dostatečné informace"},
        {release("2026.2.21") + release("2025.9.9"), "Používáte nejnovější verzi programu Zepir. (2026.2.21)"},
        {"<nedokončeno", "Nepodařilo se zpracovat odpověď z Internetu."},
    };
    for (const auto& [releases, text] : cases) {
        checkAgainst(releases);
        ui.answer(text);
        EXPECT_FALSE(ui.hasWindow());
    }
    server.answer("/download/xml/zibprodukty_schema.XSD", "", 500);
    checkAgainst("");
    ui.answer("Chyba při stahování");
    ui.answer("Nepodařilo se připojení na Internet.");
}

TEST_F(UpdateCheck, ShowsTheNewerReleasesOldestFirstAndOpensOnlyWebLinks)
{
    checkAgainst(release("2026.10.0", "2026-09-01") + release("2026.2.22") + release("2026.2.5"));
    ui.answer("Zobrazit detaily nových verzí?", "Ano");
    EXPECT_EQ(ui.items("anotace"), QStringList({"Vydání 2026.2.22", "Vydání 2026.10.0"}));
    ui.choose("anotace", "Vydání 2026.10.0");
    EXPECT_EQ(ui.text("Datum uvolnění verze"), "01.09.2026");
    ui.press("url_prod");
    ui.press("url_down");
    ui.answer("Nemohu otevřít webovou adresu");
    EXPECT_EQ(desktop.opened, QStringList{"https://makers.test/2026.10.0"});
    ui.press("Konec");
}

} // namespace
} // namespace zepir
