#include "walk/walk.h"

#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "support/server/http_server.h"
#include "tables/recepty.h"

namespace zepir {
namespace {

/// Puts back the backup that the day began with, and enters the practice again.
void restoreTheMorning(Walk& walk)
{
    Driver& ui = walk.ui;
    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    ui.choose("zalohy", "05.04.2025");
    ui.press("OK");
    ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    ui.answer("Pokračujte přihlášením do obnovené firmy.");
    walk.enterPractice();
}

void openPrescriptions(Walk& walk)
{
    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.page("Recepty");
}

TEST(SentDocuments, APrescriptionSentAfterTheBackupStaysSentWhenTheBackupIsRestored)
{
    // The backup of the day holds the prescription written and not yet sent.
    Walk::firstDay("general", [](Walk& walk) {
        walk.introducePractice();
        walk.addRecord("Číselníky|Léky hromadně vyráběné", {{"txtKod", "0012345"}, {"naz", "BETALOC"}});
        walk.addPatient("8001011238", "Novák Jan");
        walk.ui.page("Recepty");
        walk.ui.press("cmdNovyRecept");
        walk.ui.enter("txtKod", "0012345");
        walk.ui.enter("txtDs", "1-0-1");
        walk.ui.key(Qt::Key_Right, Qt::ControlModifier);
        walk.closeCard();
    });
    Walk walk("general", QDate(2025, 4, 5));
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    server.answer("/ZalozitPredpis", R"({"id_podani": "P7", "id_zpravy": "5c1e4a0e-1", "id_dokladu": "ABCDEF123456"})");
    openPrescriptions(walk);
    ASSERT_TRUE(walk.ui.isEnabled("cmdOdeslat"));
    walk.ui.press("cmdOdeslat");
    walk.closeCard();
    ASSERT_EQ(server.requests().size(), 1u);

    restoreTheMorning(walk);

    const auto restored = oApp.database->rows<RECEPTY>().first();
    ASSERT_TRUE(restored);
    EXPECT_TRUE((*restored)[RECEPTY::erecept]);
    EXPECT_EQ((*restored)[RECEPTY::carkod] + "|" + (*restored)[RECEPTY::id_zpravy], "ABCDEF123456|5c1e4a0e-1");
    openPrescriptions(walk);
    EXPECT_FALSE(walk.ui.isEnabled("cmdOdeslat"));
    EXPECT_EQ(walk.ui.text("carkod"), "ABCDEF123456");
    walk.closeCard();
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
} // namespace zepir
