#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/uniq.h"
#include "framework/ui/agenda/frmapp.h"
#include "platform/os/media.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/table/xbase.h"
#include "sibling/core/settings.h"
#include "sibling/host/product.h"
#include "sibling/transfer/davky.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/program/program.h"
#include "tables/cisico.h"
#include "tables/dzurnal.h"
#include "tables/poh1.h"

#include <QDir>
#include <QDirIterator>

namespace zepir::sibling {
namespace {

void journal(int iddavka, int pobocka, const QString& akce)
{
    oApp.database->append(RecordOf<DZURNAL>()
                              .set(DZURNAL::id, nove_id("dzurnal"))
                              .set(DZURNAL::iddavka, iddavka)
                              .set(DZURNAL::pobocka, pobocka)
                              .set(DZURNAL::akce, akce));
}

qint64 created()
{
    return oApp.database->rows<DZURNAL>().matching(DZURNAL::akce, "VYT").count();
}

TEST(BatchWizards, CreateAndReceiveThroughTheirPages)
{
    const TempFolder disk;
    Program program(hostProduct);
    program.firstStart();
    Driver& ui = program.ui;
    fconfig.cZibIco.set("12345678");
    firconfig.nZibPobocka.set(3);
    for (int sequence = 1; sequence <= 11; ++sequence)
        journal(sequence, 3, "VYT");
    oApp.database->append(RecordOf<POH1>().set(POH1::id, nove_id("POH1")).set(POH1::doklad, "250001"));

    // Storno on any page leaves no row.
    ui.menu("Servis|Vytvoření dávky...");
    EXPECT_EQ(ui.title(), "Průvodce vytvořením dávky");
    EXPECT_FALSE(ui.isEnabled("Cmdzpet"));
    ui.press("Další >");
    ui.press("Další >");
    EXPECT_THAT(ui.text("davka").toStdString(), testing::HasSubstr("POH1: 1"));
    // Back to the date and on again: the batch is exported afresh.
    ui.press("< Zpět");
    oApp.database->append(RecordOf<POH1>().set(POH1::id, nove_id("POH1")).set(POH1::doklad, "250002"));
    ui.press("Další >");
    EXPECT_THAT(ui.text("davka").toStdString(), testing::HasSubstr("POH1: 2"));
    ui.press("Storno");
    EXPECT_EQ(created(), 11);

    ui.menu("Servis|Vytvoření dávky...");
    ui.press("Další >");
    ui.picture("dlgexp2");
    ui.press("Další >");
    ui.picture("dlgexp3");
    ui.press("Další >");
    ui.enter("Zibcmb1", disk.path());
    ui.press("Další >");
    EXPECT_EQ(ui.text("Ziblbltitulek"), "Dávkový soubor (export)");
    EXPECT_EQ(ui.text("archiv"), disk / "00120003.ZIP");
    EXPECT_FALSE(ui.has("Zibcmdvyber"));
    ui.picture("dlgexp5");
    ui.press("Dokončit>");
    ui.answer("Dávka 00120003.ZIP byla vytvořena.");
    EXPECT_TRUE(QFile::exists(disk / "00120003.ZIP"));
    EXPECT_EQ(created(), 12);
    EXPECT_EQ(oApp.database->rows<DZURNAL>().inStoredOrder().last()->get<int>("iddavka"), 12);

    // The product hears how each received batch ends: one left on its second page, and one loaded.
    QStringList ends;
    batchHooks() = {.preskladneni = [&](qint64 batch) { ends << "preskladneni " + QString::number(batch); },
                    .idavx = [&](const QString& batch) { ends << "idavx " + batch; },
                    .idav99 = [&](bool received) { ends << "idav99 " + QString::number(received); }};
    firconfig.nZibPobocka.set(0);
    journal(4, 3, "PRI");
    ui.menu("Servis|Přihrání dávky...");
    ui.press("Další >");
    ui.press("Storno");
    EXPECT_EQ(ends, QStringList({"idavx 0", "idav99 1"}));
    ends.clear();

    // The head office that last received sequence 4 from branch 3 refuses branch 0.
    ui.menu("Servis|Přihrání dávky...");
    EXPECT_EQ(ui.title(), "Průvodce přijetím dávky");
    ui.press("Další >");
    ui.enter("Zibcmb1", disk.path());
    EXPECT_EQ(ui.text("txtPobocka"), "3");
    ui.picture("dlgimp2");
    ui.enter("txtPobocka", "0");
    ui.press("Další >");
    ui.answer("Z centrály nelze přihrávat na centrálu\n00050000.ZIP");
    EXPECT_EQ(ui.title(), "Průvodce přijetím dávky");
    ui.enter("txtPobocka", "3");
    ui.press("Další >");
    EXPECT_EQ(ui.text("archiv"), disk / "00050003.ZIP");
    ui.press("Další >");
    ui.answer("Archív " + disk / "00050003.ZIP" + " nenalezen.");
    ui.press("Zibcmdvyber");
    ui.choosePath(disk / "00120003.ZIP");
    ui.press("Další >");
    EXPECT_THAT(ui.text("davka").toStdString(), testing::HasSubstr("POH1"));
    ui.press("Další >");
    ui.picture("dlgimp5");
    ui.press("Další >");
    ui.press("Dokončení >");
    ui.answer("Dávka 120003 byla přihrána.");
    EXPECT_EQ(ends, QStringList({"preskladneni 120003", "idav99 1"}));
    batchHooks() = {};
    const auto received = oApp.database->rows<DZURNAL>().inStoredOrder().last();
    EXPECT_EQ((*received)[DZURNAL::akce], "PRI");
    EXPECT_EQ((*received)[DZURNAL::iddavka], 12);
    EXPECT_EQ((*received)[DZURNAL::pobocka], 3);
    EXPECT_EQ(oApp.database->rows("POH1").count(), 2) << "the invoices replaced themselves";

    ui.menu("Servis|Přehled dávek...");
    EXPECT_EQ(ui.title(), "Přehled dávek");
    EXPECT_EQ(ui.items("dzurnal").size(), 14);
    ui.picture("Dlg_Davka");
    ui.press("OK");

    // Without the right the wizards do not start.
    uziprava.lZibDavky.set(false);
    ui.start([] { menuActions().run("dlg_vytdav"); });
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    uziprava.lZibDavky.set(true);
    program.leavePractice();
    program.quit();
}

/// Every file that the folder holds, relative to it.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator all(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext())
        files << QDir(folder).relativeFilePath(all.next());
    files.sort();
    return files;
}

TEST(BatchWizards, WipeOnlyARemovableTargetAndOnlyAfterAYesThatNamesIt)
{
    const TempFolder disk;
    const QString usb = disk / "USB_DAVKY";
    const MediaStandIns media({{usb, 1 << 20}});
    Program program(hostProduct);
    program.firstStart();
    Driver& ui = program.ui;
    fconfig.cZibIco.set("12345678");
    firconfig.nZibPobocka.set(3);
    const auto create = [&](const QString& target, const QString& question, const QString& answer) {
        ui.menu("Servis|Vytvoření dávky...");
        for (int page = 1; page <= 3; ++page)
            ui.press("Další >");
        ui.enter("Zibcmb1", target);
        ui.press("Další >");
        ui.check("Zibchkvymazmedia");
        const QString batch = fileNameOf(ui.text("archiv"));
        ui.press("Dokončit>");
        if (!question.isEmpty())
            ui.answer(question, answer);
        ui.answer("Dávka " + batch + " byla vytvořena.");
    };
    for (const QString& folder : {usb, disk / "pevny"}) {
        disk.write(QDir(disk.path()).relativeFilePath(folder) + "/fotky/.skryta.jpg", "x");
        disk.write(QDir(disk.path()).relativeFilePath(folder) + "/poznamky.txt", "x");
    }
    const QString question = "Vymazat všechna data z média USB_DAVKY (" + usb + "/)?";

    create(usb, question, "Ne");
    EXPECT_EQ(filesIn(usb), QStringList({"00010003.ZIP", "fotky/.skryta.jpg", "poznamky.txt"}));
    create(usb, question, "Ano");
    EXPECT_EQ(filesIn(usb), QStringList({"00020003.ZIP"})) << "the medium holds the new batch alone";
    // A fixed disk is never asked about, nor wiped.
    create(disk / "pevny", {}, {});
    EXPECT_EQ(filesIn(disk / "pevny"), QStringList({"00030003.ZIP", "fotky/.skryta.jpg", "poznamky.txt"}));

    // The receiving side offers no wiping.
    ui.menu("Servis|Přihrání dávky...");
    ui.press("Další >");
    ui.enter("Zibcmb1", usb);
    ui.press("Další >");
    EXPECT_EQ(ui.text("Ziblbltitulek"), "Dávkový soubor (import)");
    EXPECT_FALSE(ui.has("Zibchkvymazmedia"));
    ui.press("Storno");
    program.leavePractice();
    program.quit();
}

TEST(AgendaTransfer, PartnersGoOutAndComeBackThroughTheToolbar)
{
    const TempFolder folder;
    Program program(hostProduct);
    program.firstStart();
    Driver& ui = program.ui;
    oApp.database->append(RecordOf<CISICO>()
                              .set(CISICO::id, nove_id("CISICO"))
                              .set(CISICO::ico, "27074358")
                              .set(CISICO::nazev, "Žlutý kůň"));
    ui.menu("Firma|Adresář firem");
    ui.press("export");
    ui.choosePath(folder.path());
    ui.answer("Přejete si provést export souborů?", "Ano");
    ui.answer("Export souborů dokončen.");
    ASSERT_TRUE(QFile::exists(folder / "cisico.dbf"));

    // A second export asks before it overwrites.
    ui.press("export");
    ui.choosePath(folder.path());
    ui.answer("Přejete si provést export souborů?", "Ano");
    ui.answer("Cílové místo již obsahuje soubor: CISICO. Má se přepsat?", "Ne");

    // With a selection in force only its partners go; under any other filter of the user's, all of them.
    const TempFolder chosen;
    oApp.database->append(RecordOf<CISICO>()
                              .set(CISICO::id, nove_id("CISICO"))
                              .set(CISICO::ico, "25596641")
                              .set(CISICO::nazev, "Modrý pes"));
    auto& partners = dynamic_cast<frmapp&>(ui.window());
    const int blue = oApp.database->find(CISICO::ico, "25596641")->get<int>("id");
    ui.start([&] { partners.zibsynch(SynchRequest::among({blue})); });
    const auto exportInto = [&](const TempFolder& target) {
        const bool overwrites = QFile::exists(target / "cisico.dbf");
        ui.press("export");
        ui.choosePath(target.path());
        ui.answer("Přejete si provést export souborů?", "Ano");
        if (overwrites)
            ui.answer("Cílové místo již obsahuje soubor: CISICO. Má se přepsat?", "Ano");
        ui.answer("Export souborů dokončen.");
        return XBaseTable::open(target / "cisico.dbf").orThrow();
    };
    const XBaseTable selected = exportInto(chosen);
    ASSERT_EQ(selected.rowCount(), 1);
    EXPECT_EQ(selected.value(0, selected.indexOf("ico")), Value(QString("25596641")));
    ui.start([&] { partners.zibsynch(SynchRequest::all("ico", QString("27074358"))); });
    EXPECT_EQ(exportInto(chosen).rowCount(), 2);
    oApp.database->rows("CISICO").where(CISICO::ico == "25596641").remove();

    const int id = oApp.database->find(CISICO::ico, "27074358")->get<int>("id");
    oApp.database->rows("CISICO").remove();
    ui.press("import");
    ui.choosePath(folder.path());
    ui.answer("Přejete si provést import souborů?", "Ano");
    ui.answer("Import souborů byl dokončený.");
    const auto back = oApp.database->find(CISICO::ico, "27074358");
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[CISICO::nazev], "Žlutý kůň");
    EXPECT_GT((*back)[CISICO::id], id);

    // Present partners stay by default: nothing more comes in.
    ui.press("import");
    ui.choosePath(folder.path());
    ui.answer("Přejete si provést import souborů?", "Ano");
    ui.answer("Import souborů byl dokončený.");
    EXPECT_EQ(oApp.database->rows("CISICO").count(), 1);

    // Not from the firm's own folder.
    ui.press("import");
    ui.choosePath(oApp.sys_datapath1);
    ui.answer("Nemá smysl importovat z právě zpracovávané firmy.");
    ui.closeWindow();
    program.leavePractice();
    program.quit();
}

} // namespace
} // namespace zepir::sibling
