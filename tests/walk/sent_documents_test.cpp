#include "walk/walk.h"

#include "framework/context/aplikace.h"
#include "platform/os/files.h"
#include "platform/table/database.h"
#include "practice/core/settings.h"
#include "practice/patients/karta.h"
#include "support/server/http_server.h"
#include "tables/hpn.h"
#include "tables/ockovani.h"
#include "tables/recepty.h"

#include <QLineEdit>

namespace zepir {
namespace {

/// Puts back the backup that the day began with, and enters the practice again.
void restoreTheMorning(Walk& walk, const QString& missing = {})
{
    Driver& ui = walk.ui;
    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    ui.choose("zalohy", "05.04.2025");
    ui.press("OK");
    ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    if (!missing.isEmpty())
        ui.answer(missing);
    ui.answer("Pokračujte přihlášením do obnovené firmy.");
    walk.enterPractice();
}

void openCard(Walk& walk, const QString& page)
{
    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.page(page);
}

void press(Walk& walk, const char* tool)
{
    walk.ui.start([&] { dynamic_cast<frmKarta&>(walk.ui.window()).pressButton(tool); });
}

void writePrescription(Walk& walk)
{
    walk.ui.press("cmdNovyRecept");
    walk.ui.enter("txtKod", "0012345");
    walk.ui.enter("txtDs", "1-0-1");
    walk.ui.key(Qt::Key_Right, Qt::ControlModifier);
}

/// The day whose backup holds a prescription written and not yet sent.
void firstDayWithAPrescription()
{
    Walk::firstDay("general", [](Walk& walk) {
        walk.introducePractice();
        walk.addRecord("Číselníky|Léky hromadně vyráběné", {{"txtKod", "0012345"}, {"naz", "BETALOC"}});
        walk.addPatient("8001011238", "Novák Jan");
        walk.ui.page("Recepty");
        writePrescription(walk);
        walk.closeCard();
    });
}

/// Sends it from the card, which stays open.
void sendThePrescription(Walk& walk, HttpServer& server)
{
    setInstallation("hosts/sukl", server.host());
    server.answer("/ZalozitPredpis", R"({"id_podani": "P7", "id_zpravy": "5c1e4a0e-1", "id_dokladu": "ABCDEF123456"})");
    openCard(walk, "Recepty");
    ASSERT_TRUE(walk.ui.isEnabled("cmdOdeslat"));
    walk.ui.press("cmdOdeslat");
}

TEST(SentDocuments, APrescriptionSentAfterTheBackupStaysSentWhenTheBackupIsRestored)
{
    // The backup of the day holds the prescription written and not yet sent.
    firstDayWithAPrescription();
    Walk walk("general", QDate(2025, 4, 5));
    HttpServer server;
    sendThePrescription(walk, server);
    // One that the backup never knew.
    server.answer("/ZalozitPredpis", R"({"id_podani": "P8", "id_zpravy": "5c1e4a0e-2", "id_dokladu": "GHIJKL654321"})");
    writePrescription(walk);
    walk.ui.press("cmdOdeslat");
    walk.closeCard();
    ASSERT_EQ(server.requests().size(), 2u);

    restoreTheMorning(walk, "Novák Jan (80-01-01/1238): e-recept ze dne 05.04.2025 (BETALOC), odesláno 05.04.2025");

    const auto restored = oApp.database->rows<RECEPTY>().first();
    ASSERT_TRUE(restored);
    EXPECT_TRUE((*restored)[RECEPTY::erecept]);
    EXPECT_EQ((*restored)[RECEPTY::carkod] + "|" + (*restored)[RECEPTY::id_zpravy], "ABCDEF123456|5c1e4a0e-1");
    openCard(walk, "Recepty");
    EXPECT_FALSE(walk.ui.isEnabled("cmdOdeslat"));
    EXPECT_EQ(walk.ui.text("carkod"), "ABCDEF123456");
    press(walk, "zmena");
    EXPECT_TRUE(walk.ui.find<QLineEdit>("txtDs").isReadOnly());
    walk.closeCard();
    EXPECT_EQ(oApp.database->rows<RECEPTY>().count(), 1);
    EXPECT_EQ(server.requests().size(), 2u);
}

// A note cut in half is named by the restore, beside the rows it names missing, so that the user asks the service
// before he sends again; nothing of it is believed.
TEST(SentDocuments, ANoteCutInHalfIsNamedByTheRestoreAndItsRowStaysUnsent)
{
    firstDayWithAPrescription();
    Walk walk("general", QDate(2025, 4, 5));
    HttpServer server;
    sendThePrescription(walk, server);
    walk.closeCard();
    const int id = (*oApp.database->rows<RECEPTY>().first())[RECEPTY::id];
    const QString note = oApp.sys_datapath1 + QString("ODESLANO/RECEPTY_%1_erecept.json").arg(id);
    const QByteArray whole = readFile(note).orThrow();
    ASSERT_OK(writeFile(note, whole.left(whole.size() / 2)));

    restoreTheMorning(walk, "Tyto záznamy o odeslání dokladů jsou poškozené a nelze je přečíst. Zda byly doklady "
                            "odeslány, ověřte u příslušné služby dříve, než je odešlete znovu:\r" +
                                note);
    EXPECT_FALSE((*oApp.database->rows<RECEPTY>().first())[RECEPTY::erecept]);
    EXPECT_TRUE(fileExists(note + ".nahlaseno"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(SentDocuments, ADoseSentToTheRegistryAfterTheBackupStaysSentWhenTheBackupIsRestored)
{
    Walk::firstDay("general", [](Walk& walk) {
        walk.introducePractice();
        walk.addPatient("8001011238", "Novák Jan");
        walk.ui.page("Očkování");
        walk.ui.press("cmdNoveOckovani");
        walk.ui.press("OK");
        walk.ui.enter("txtOcklatka", "0212345");
        // The vaccine is not in the list yet: it is added from the list that opens.
        walk.ui.press("pridejh");
        walk.fill({{"txtKod", "0212345"}, {"naz", "TETAVAX"}});
        walk.ui.press("uloz");
        walk.ui.enter("txtSarze", "AB123");
        walk.ui.key(Qt::Key_Right, Qt::ControlModifier);
        walk.closeCard();
    });
    Walk walk("general", QDate(2025, 4, 5));
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/ZapisOckovani", R"({"id": 4711, "cisloDavky": "D-1"})");
    openCard(walk, "Očkování");
    ASSERT_TRUE(walk.ui.isEnabled("cmdOdeslatIsin"));
    walk.ui.press("cmdOdeslatIsin");
    walk.closeCard();
    ASSERT_EQ(server.requests().size(), 1u);

    restoreTheMorning(walk);

    const auto restored = oApp.database->rows<OCKOVANI>().first();
    ASSERT_TRUE(restored);
    EXPECT_TRUE((*restored)[OCKOVANI::euzis]);
    EXPECT_EQ((*restored)[OCKOVANI::id_uzis], 4711);
    EXPECT_EQ((*restored)[OCKOVANI::cisdavky], "D-1");
    openCard(walk, "Očkování");
    EXPECT_FALSE(walk.ui.isEnabled("cmdOdeslatIsin"));
    press(walk, "zmena");
    EXPECT_TRUE(walk.ui.find<QLineEdit>("txtSarze").isReadOnly());
    walk.closeCard();
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(SentDocuments, ASickNoteFiledAfterTheBackupStaysFiledWhenTheBackupIsRestored)
{
    Walk::firstDay("general", [](Walk& walk) {
        walk.introducePractice();
        uconfig.cZibIcpe.set("12345678");
        uconfig.cZibIcz.set("87654321");
        uconfig.cZibSSZ.set("123");
        walk.addPatient("8001011238", "Novák Jan");
        walk.ui.page("Neschopenky");
        walk.ui.press("cmdNovaHpn");
        walk.ui.press("OK");
        walk.closeCard();
    });
    Walk walk("general", QDate(2025, 4, 5));
    HttpServer server;
    setInstallation("hosts/ikr", server.host());
    server.answer("/ikr/PodejRdpn1", R"({"ok": true, "hodnoty": {"idPodani": "P-77", "cas": "2025-04-05T10:01:00"}})",
                  200, {"Content-Type: application/json"});
    openCard(walk, "Neschopenky");
    walk.ui.press("cmdRdpn1");
    walk.ui.answer("Podání RDPN1 bylo přijato do IKR ČSSZ.");
    walk.closeCard();
    ASSERT_EQ(server.requests().size(), 1u);

    restoreTheMorning(walk);

    const auto restored = oApp.database->rows<HPN>().first();
    ASSERT_TRUE(restored);
    EXPECT_TRUE((*restored)[HPN::ehpn1]);
    EXPECT_EQ((*restored)[HPN::id_rdpn1], "P-77");
    EXPECT_EQ((*restored)[HPN::dat_rdpn1], DateTime(QDate(2025, 4, 5), QTime(10, 1)));
    openCard(walk, "Neschopenky");
    walk.ui.press("cmdRdpn1");
    walk.ui.answer("Toto podání již bylo do IKR ČSSZ přijato.");
    press(walk, "zmena");
    walk.ui.enter("neschod", "03.04.2025");
    walk.ui.key(Qt::Key_Right, Qt::ControlModifier);
    walk.ui.answer("bylo do IKR ČSSZ přijato a registr má její původní údaje");
    walk.ui.enter("neschod", "10.03.2025");
    walk.ui.key(Qt::Key_Right, Qt::ControlModifier);
    walk.closeCard();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ((*oApp.database->rows<HPN>().first())[HPN::neschod], QDate(2025, 3, 10));
}

} // namespace
} // namespace zepir
