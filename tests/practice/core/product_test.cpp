#include "platform/os/files.h"
#include "platform/zip/zip_writer.h"
#include "practice/core/app.h"
#include "practice/core/appkody.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"
#include "support/station/station.h"
#include "tables/karta.h"
#include "tables/ukoly.h"

namespace zepir {
namespace {

struct Product : testing::Test {
    void startPractice()
    {
        ui.start([] { oApp.oMojeAplikace->po_startu_firmy(); });
    }

    FakeClock clock{QDate(2025, 3, 20)};
    Station station;
    Driver ui;
};

TEST(Edition, GivesANewPracticeItsTypeAndDefaults)
{
    setInstallation("product/edition", "dental");
    app product;
    product.zmena_nazvu();
    EXPECT_EQ(product.cTitulek, "NEXO KORVI");
    EXPECT_EQ(product.liMenuGenMaska, 2);

    const auto defaults = [&](const QString& type) {
        config settings(Level::Firm);
        product.initkonfig(settings, type, "2024");
        return QStringList{settings.get(fconfig.cZibLicZepir), settings.get(fconfig.cZibOdbornost),
                           settings.get(fconfig.cZibKonfDg),   settings.get(fconfig.cZibDruhPece),
                           settings.get(fconfig.cZibRok),      settings.get(fconfig.cZibAktDR)}
            .join(u' ');
    };
    EXPECT_EQ(defaults(""), "D 014 Z012 29 2024 6.2.33");
    EXPECT_EQ(defaults("praktik"), "P 001 Z000 01 2024 6.2.33");
}

TEST_F(Product, TheDentalEditionOnAGeneralPracticeSpeaksOfThePracticesType)
{
    setInstallation("product/edition", "dental");
    for (const auto& [type, title, mask] : {std::tuple{"P", "NEXO VOLTIS", 1}, {"D", "NEXO KORVI", 2}}) {
        fconfig.cZibLicZepir.set(type);
        oApp.oMojeAplikace->zmena_nazvu();
        EXPECT_EQ(oApp.oMojeAplikace->cTitulek, title) << type;
        EXPECT_EQ(oApp.oMojeAplikace->liMenuGenMaska, mask) << type;
    }
    setInstallation("product/edition", "");
}

TEST_F(Product, AResetKeepsTheSeriesTheFoldersAndTheFrameworksSettings)
{
    for (const auto* setting :
         {&fconfig.cZibPoslAmb, &fconfig.cZibMMDir, &fconfig.cZibGuid, &fconfig.cZibIco, &fconfig.cZibFirma})
        setting->set("42");
    oApp.oMojeAplikace->initkonfig(oApp.oFConfig, "P", {});
    EXPECT_EQ(fconfig.cZibPoslAmb() + fconfig.cZibMMDir() + fconfig.cZibGuid(), "424242");
    EXPECT_EQ(fconfig.cZibIco() + fconfig.cZibFirma() + fconfig.cZibRok(), "SOUKROMÁ ORDINACE2025");
}

TEST_F(Product, RefusesAPracticeOfAnotherProductOrVersion)
{
    EXPECT_TRUE(oApp.oMojeAplikace->pre_test_firm());
    const std::tuple<const char*, const char*, const char*> cases[] = {{"JINA", "2026.2", "pomocí této aplikace."},
                                                                       {"ZEPIR", "2026.1", "programu verze 2026.1."},
                                                                       {"ZEPIR", "", "identifikaci"}};
    for (const auto& [product, version, message] : cases) {
        oApp.cAplikace = product;
        oApp.cverzedat = version;
        ui.start([] { EXPECT_FALSE(oApp.oMojeAplikace->pre_test_firm()); });
        ui.answer(message);
    }
}

TEST_F(Product, RemindsOnlyOfTheUsersOwnOpenDueTasks)
{
    auto due = RecordOf<UKOLY>().set(UKOLY::ukol, "Objednat vakcíny").set(UKOLY::komu, kSpravce);
    due.set(UKOLY::termin, QDate(2025, 3, 25)).set(UKOLY::kolikdni, 7).set(UKOLY::upozorneni, true);
    station.add(RecordOf(due).set(UKOLY::upozorneni, false));
    station.add(RecordOf(due).set(UKOLY::splneno, QDate(2025, 3, 1)));
    station.add(RecordOf(due).set(UKOLY::komu, "sestra"));
    station.add(RecordOf(due).set(UKOLY::kolikdni, 4));
    startPractice();
    EXPECT_FALSE(ui.hasWindow());

    station.add(due);
    startPractice();
    ui.answer("Připomenutí úkolů");
}

TEST_F(Product, ReplacesTheWebFormsOnlyByACompleteNewPackage)
{
    HttpServer server;
    setInstallation("hosts/makers", server.host());
    const auto offer = [&](const QByteArray& package, const QByteArray& tag) {
        server.answer("/downloads/zepirforms.zip", package, 200, {"ETag: \"" + tag + "\""});
        startPractice();
    };
    const auto packageOf = [](const QString& file) {
        const TempFolder folder;
        folder.write("forms/" + file, "page");
        writeZip(folder / "forms.zip", zipSourcesOf(folder / "forms")).orThrow();
        return folder.read("forms.zip");
    };
    const QString forms = oApp.cfUsrAplDir + "zepirforms/";

    startPractice();
    ui.answer("Nepodařilo se nalézt webové formuláře.");
    offer(packageOf("first.html"), "1");
    offer(packageOf("unwanted.html"), "1");
    offer("no archive", "2");
    ui.answer("Nepodařilo se rozbalit webové formuláře.");
    EXPECT_TRUE(fileExists(forms + "first.html"));

    offer(packageOf("second.html"), "2");
    EXPECT_TRUE(fileExists(forms + "second.html"));
    EXPECT_FALSE(fileExists(forms + "first.html"));
}

TEST_F(Product, RemovesOldPrescriptionFilesOnceADay)
{
    const auto fileOf = [](int day) {
        QFile file(oApp.sys_datapath1 + "ERECEPTY/" + QString::number(day));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(QDate(2025, 3, day).startOfDay(), QFile::FileModificationTime);
        return file.fileName();
    };
    const auto daily = [&] { ui.start([] { appkody().dbc_udalost(zibkody::Event::JEDNOU_DENNE); }); };
    const QString old = fileOf(5);
    const QString recent = fileOf(6);
    daily();
    EXPECT_FALSE(fileExists(old));
    EXPECT_TRUE(fileExists(recent));

    fileOf(5);
    daily();
    EXPECT_TRUE(fileExists(old));
}

TEST_F(Product, TheDiaryWaitsForACardThatSomeoneEdits)
{
    const QDate day(2025, 6, 1);
    station.add(RecordOf<KARTA>().set(KARTA::rod_cis, "80-01-01/1238"));
    ui.start([&] { appkody::diary_change_next_app("85-03-12/1231", day); });
    ui.answer("se nepodařilo nalézt!");

    Cursor editor = station.otherStation().cursor<KARTA>();
    ASSERT_TRUE(editor.lock());
    ui.start([&] { appkody::diary_change_next_app("80-01-01/1238", day); });
    editor.unlockAll();
    ui.answer("Přejete si počkat na uvolnění karty pacienta?", "Ano");
    EXPECT_EQ((*station.db().rows<KARTA>().first())[KARTA::objednan], day);
}

} // namespace
} // namespace zepir
